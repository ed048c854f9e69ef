#include "cli/pasta_imagens.h"

#include <filesystem>
#include <regex>

#include "base/texto_decimal.h"

namespace vestrana::cli {

void RemovePaginasExcedentes(const std::string& pasta, const std::string& nomeBase, std::size_t paginas) {
    namespace fs = std::filesystem;
    // The names the image exporter writes: no sign, no leading zero.
    const std::regex pagina(nomeBase + "-([1-9][0-9]{0,8})\\.png");
    for (const fs::directory_entry& arquivo : fs::directory_iterator(pasta)) {
        std::smatch numero;
        const std::string nome = arquivo.path().filename().string();
        if (!std::regex_match(nome, numero, pagina) || static_cast<std::size_t>(*LeInteiro(numero[1].str())) <= paginas) continue;
        if (arquivo.is_symlink() || arquivo.is_regular_file()) fs::remove(arquivo.path());
    }
}

std::string QuantasPaginas(std::size_t paginas) {
    return std::to_string(paginas) + (paginas == 1 ? " página" : " páginas");
}

}  // namespace vestrana::cli
