#include "data/config/conta_banco.h"

#include "data/config/arquivo_ini.h"

namespace vestrana {

std::string PastaConfiguracaoUsuario(const Environment& ambiente) {
    for (const char* nome : {"APPDATA", "XDG_CONFIG_HOME"}) {
        const auto valor = ambiente.variable(nome);
        if (valor && !valor->empty()) return *valor + (valor->back() == '/' ? "" : "/");
    }
    return ambiente.variable("HOME").value_or("") + "/.config/";
}

namespace {

struct Chave {
    const char* variavel;
    const char* chaveIni;
    const char* padrao;
    std::string ContaBanco::*campo;
};

const Chave kChaves[] = {
    {"VESTRANA_DB_USUARIO", "usuario", "PPPXFUP6", &ContaBanco::usuario},
    {"VESTRANA_DB_SENHA", "senha", "", &ContaBanco::senha},
    {"VESTRANA_DB_PAPEL", "papel", "RoleName", &ContaBanco::papel},
};

}  // namespace

std::string LeAjuste(const Environment& ambiente, const std::string& variavel, const std::string& secao,
                     const std::string& chave, const std::string& padrao) {
    if (const auto valor = ambiente.variable(variavel)) return *valor;
    const ArquivoIni doUsuario(PastaConfiguracaoUsuario(ambiente) + "Vorantis/vestrana.conf");
    if (const std::string valor = doUsuario.le(secao, chave); !valor.empty()) return valor;
    return ArquivoIni("/etc/vestrana/vestrana.conf").le(secao, chave, padrao);
}

ContaBanco CarregaContaBanco(const Environment& ambiente) {
    ContaBanco conta;
    for (const Chave& chave : kChaves)
        conta.*chave.campo = LeAjuste(ambiente, chave.variavel, "banco", chave.chaveIni, chave.padrao);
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
