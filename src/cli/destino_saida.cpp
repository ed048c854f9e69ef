/*
 * Refuses an output path that is the database itself and passes other file paths to the general
 * output rule.
 */
#include "cli/destino_saida.h"

#include <filesystem>

#include "base/errors.h"
#include "base/output_target.h"
#include "data/firebird/connection_params.h"

namespace vestrana::cli {

void ConfereDestinoSaida(const std::string& saida, const std::string& banco) {
    if (saida == kSaidaPadrao) return;
    const std::string arquivo = fb::fileOnThisMachine(banco);
    std::error_code erro;
    // This overload of equivalent reports through erro instead of throwing; a comparison that
    // fails counts as a different file.
    if (arquivo.empty() || !std::filesystem::equivalent(saida, arquivo, erro) || erro) {
        CheckOutputTarget(saida);
        return;
    }
    throw AppError("O arquivo de saída " + saida + " é o banco de dados " + banco +
                   ". Informe outro arquivo de saída; nada foi gravado.");
}

}  // namespace vestrana::cli
