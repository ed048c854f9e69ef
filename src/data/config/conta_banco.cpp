/*
 * Builds the connection parameters from the configured account and a database path, which is made
 * absolute when it names something that exists locally. The account is filled by one loop over a
 * table of settings and their defaults.
 */
#include "data/config/conta_banco.h"

#include <filesystem>

#include "data/config/configuracao_implantacao.h"

namespace vestrana {

namespace {

struct Chave {
    ChaveImplantacao onde;
    const char* padrao;
    // The pointer to member tells the loop which field of ContaBanco the entry fills.
    std::string ContaBanco::*campo;
};

const Chave kChaves[] = {
    {{"VESTRANA_DB_USUARIO", "banco", "usuario"}, "PPPXFUP6", &ContaBanco::usuario},
    {{"VESTRANA_DB_SENHA", "banco", "senha"}, "", &ContaBanco::senha},
    {{"VESTRANA_DB_PAPEL", "banco", "papel"}, "RoleName", &ContaBanco::papel},
};

}  // namespace

ContaBanco CarregaContaBanco(const Environment& ambiente) {
    ContaBanco conta;
    // Each field falls back on its own, so the user may come from the environment and the role
    // from a file.
    for (const Chave& chave : kChaves)
        conta.*chave.campo = LeConfiguracaoImplantacao(chave.onde, ambiente).value_or(chave.padrao);
    return conta;
}

std::string CaminhoDoBanco(const std::string& database) {
    std::error_code erro;
    if (database.empty() || !std::filesystem::exists(database, erro)) return database;
    const std::filesystem::path absoluto = std::filesystem::absolute(database, erro);
    // Normalising works on the text alone: from /srv, "dados/../base.fdb" becomes "/srv/base.fdb",
    // and symbolic links are not resolved.
    return erro ? database : absoluto.lexically_normal().string();
}

fb::ConnectionParams ParametrosConexao(const std::string& database, const ContaBanco& conta) {
    fb::ConnectionParams params;
    params.database = CaminhoDoBanco(database);
    params.user = conta.usuario;
    params.password = conta.senha;
    params.role = conta.papel;
    params.charset = "WIN1252";
    return params;
}

}  // namespace vestrana
