// vestrana-cli quadros: the catalogue, one quadro a line: its number, its
// title and the datasets it fills, separated by tabs, so that scripts read
// the list of quadros from the program instead of keeping one.
#include <iostream>

#include "cli/commands.h"
#include "cli/executa_comando.h"
#include "quadros/catalogo_quadros.h"

namespace vestrana::cli {

void registerQuadrosCommand(CLI::App& app) {
    CLI::App* comando = app.add_subcommand(
        "quadros", "Lista o catálogo: número, título e datasets de cada quadro, separados por tabulação");
    DefineExecucao(*comando, [](Ui&) {
        for (const QuadroDefinicao& quadro : CatalogoQuadros()) {
            std::cout << quadro.numero << '\t' << quadro.titulo << '\t';
            for (std::size_t i = 0; i < quadro.dataSets.size(); ++i) std::cout << (i ? "," : "") << quadro.dataSets[i];
            std::cout << '\n';
        }
    });
}

}  // namespace vestrana::cli
