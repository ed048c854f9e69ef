/*
 * Resolves the database and the documents folder from the command's option, where an empty text
 * means the configured one.
 */
#include "cli/banco_informado.h"

#include <filesystem>

#include "cli/opcoes_periodo.h"
#include "data/config/retorna_caminho.h"

namespace vestrana::cli {

fb::ConnectionParams ConfereBanco(const std::string& bancoInformado) {
    OpcoesPeriodo opcoes;
    opcoes.db = bancoInformado;
    auto conexao = opcoes.abreBanco();
    // Taken before the connection is closed.
    fb::ConnectionParams params = conexao->params();
    conexao->close();
    return params;
}

std::string PastaDocumentos(const std::string& bancoInformado) {
    if (bancoInformado.empty()) return RetornaCaminho("D");
    // Made absolute first, since a bare file name has no parent folder; it then yields the current
    // one.
    return std::filesystem::absolute(bancoInformado).parent_path().string() + "/";
}

}  // namespace vestrana::cli
