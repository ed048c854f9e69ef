#include "data/config/conta_banco.h"

#include "data/config/configuracao_implantacao.h"

namespace vestrana {

namespace {

struct Chave {
    ChaveImplantacao onde;
    const char* padrao;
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
    for (const Chave& chave : kChaves)
        conta.*chave.campo = LeConfiguracaoImplantacao(chave.onde, ambiente).value_or(chave.padrao);
    return conta;
}

fb::ConnectionParams ParametrosConexao(const std::string& database, const ContaBanco& conta) {
    fb::ConnectionParams params;
    params.database = database;
    params.user = conta.usuario;
    params.password = conta.senha;
    params.role = conta.papel;
    params.charset = "WIN1252";
    return params;
}

}  // namespace vestrana
