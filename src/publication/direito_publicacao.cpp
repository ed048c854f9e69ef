#include "publication/direito_publicacao.h"

#include "data/BaseDados.h"

namespace vestrana {

namespace {

constexpr std::size_t kPosicaoDireitoWeb = 20;

std::string CodigoDoArgumento(std::string argumento) {
    for (std::size_t i; (i = argumento.find("%20")) != std::string::npos;) argumento.replace(i, 3, " ");
    return argumento;
}

}  // namespace

std::optional<UsuarioSenha> LeUsuarioSenha(Tdm& dm, const std::string& argumentoUsuario, const CifraTexto& cifra) {
    // The enciphered columns hold bytes of any value: compared and read as
    // octets, never through the connection's character set.
    const fb::ResultSet rs = dm.Conexao.query(
        "SELECT NOME, CAST(PERMISSAO AS VARCHAR(200) CHARACTER SET OCTETS) FROM SENHA "
        "WHERE CAST(CODIGO AS VARCHAR(60) CHARACTER SET OCTETS)=? " + dm.CADCLI->FiltraDB("", "AND"),
        {Bytes{cifra.TextToCripto(CodigoDoArgumento(argumentoUsuario))}});
    if (rs.empty()) return std::nullopt;
    return UsuarioSenha{rs.rows[0][0].asString(), cifra.CriptoToText(rs.rows[0][1].asBytes().data)};
}

std::optional<std::string> ImpedimentoPublicacao(Tdm& dm, const std::string& argumentoUsuario, const CifraTexto& cifra) {
    const fb::ResultSet entidade = dm.Conexao.query("SELECT TRANSP_WEB FROM CADCLI " + dm.CADCLI->FiltraDB("", "WHERE"));
    if (entidade.empty() || entidade.rows[0][0].asString() != "S")
        return "A entidade não publica no Portal da Transparência (CADCLI.TRANSP_WEB diferente de \"S\").";
    const auto usuario = LeUsuarioSenha(dm, argumentoUsuario, cifra);
    const std::string codigo = CodigoDoArgumento(argumentoUsuario);
    if (!usuario) return "Usuário \"" + codigo + "\" não cadastrado em SENHA.";
    if (usuario->permissao.size() < kPosicaoDireitoWeb || usuario->permissao[kPosicaoDireitoWeb - 1] != 'S')
        return "O usuário \"" + codigo +
               "\" não tem o direito \"Manutenção dos Relatórios do Portal da Transparência (WEB)\".";
    return std::nullopt;
}

bool PodePublicar(Tdm& dm, const std::string& argumentoUsuario, const CifraTexto& cifra) {
    try {
        return !ImpedimentoPublicacao(dm, argumentoUsuario, cifra);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace vestrana
