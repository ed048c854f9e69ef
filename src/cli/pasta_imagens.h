#pragma once
// A folder of page images holds exactly the pages of the print just made:
// a shorter print into a used folder removes the pages it did not make.
#include <cstddef>
#include <string>

namespace vestrana::cli {

// Removes <pasta>/<nomeBase>-N.png for every N above `paginas`; any other
// file in the folder is left alone.
void RemovePaginasExcedentes(const std::string& pasta, const std::string& nomeBase, std::size_t paginas);

// "1 página", "3 páginas".
std::string QuantasPaginas(std::size_t paginas);

}  // namespace vestrana::cli
