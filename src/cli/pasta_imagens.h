#pragma once
// A print into a folder of page images writes pagina-1.png to pagina-N.png.
// Pages of an earlier, longer print are not this run's files: they are left
// where they are and named in a warning.
#include <cstddef>
#include <string>

namespace vestrana::cli {

// Tells on standard error which <pasta>/<nomeBase>-N.png, N above `paginas`,
// the folder still holds; deletes nothing.
void AvisaPaginasAnteriores(const std::string& pasta, const std::string& nomeBase, std::size_t paginas);

// "1 página", "3 páginas".
std::string QuantasPaginas(std::size_t paginas);

}  // namespace vestrana::cli
