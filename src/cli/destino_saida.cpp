#include "cli/destino_saida.h"

#include <filesystem>

#include "base/errors.h"

namespace vestrana::cli {

void RecusaSaidaSobreBanco(const std::string& saida, const std::string& banco) {
    std::error_code erro;
    if (!std::filesystem::equivalent(saida, banco, erro) || erro) return;
    throw AppError("O arquivo de saída " + saida + " é o banco de dados " + banco +
                   ". Informe outro arquivo de saída; nada foi gravado.");
}

}  // namespace vestrana::cli
