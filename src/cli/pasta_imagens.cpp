/*
 * Scans the output folder for numbered page images beyond the count just printed and names them in
 * a single warning on standard error; with none left over it stays silent.
 */
#include "cli/pasta_imagens.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <regex>

#include "base/texto_decimal.h"

namespace vestrana::cli {

void AvisaPaginasAnteriores(const std::string& pasta, const std::string& nomeBase, std::size_t paginas) {
    namespace fs = std::filesystem;
    // The names the image exporter writes: no sign, no leading zero.
    const std::regex pagina(nomeBase + "-([1-9][0-9]{0,8})\\.png");
    // Keyed by number because directory order is unspecified and names would sort page 10 before
    // page 9.
    std::map<unsigned long, std::string> anteriores;
    for (const fs::directory_entry& arquivo : fs::directory_iterator(pasta)) {
        std::smatch numero;
        const std::string nome = arquivo.path().filename().string();
        if (!std::regex_match(nome, numero, pagina)) continue;
        // The pattern lets through one to nine digits, so the value is at most 999999999 and fits
        // an unsigned long.
        const auto numeroDaPagina = static_cast<unsigned long>(*LeInteiro(numero[1].str()));
        if (numeroDaPagina > paginas) anteriores.emplace(numeroDaPagina, nome);
    }
    if (anteriores.empty()) return;
    std::string nomes;
    for (const auto& [numero, nome] : anteriores) nomes += (nomes.empty() ? "" : ", ") + nome;
    std::cerr << "Aviso: a pasta " << pasta << " guarda ainda " << nomes
              << ", que esta impressão não gravou; não foram apagados.\n";
}

std::string QuantasPaginas(std::size_t paginas) {
    return std::to_string(paginas) + (paginas == 1 ? " página" : " páginas");
}

}  // namespace vestrana::cli
