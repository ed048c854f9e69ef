#include "publication/direito_publicacao.h"

#include <algorithm>

#include "data/BaseDados.h"

namespace vestrana {

namespace {

constexpr std::size_t kPosicaoDireitoWeb = 20;
// SENHA.CODIGO holds at most this many bytes of enciphered code.
constexpr std::size_t kLarguraCodigo = 60;

std::string CodigoDoArgumento(std::string argumento) {
    for (std::size_t i; (i = argumento.find("%20")) != std::string::npos;) argumento.replace(i, 3, " ");
    return argumento;
}

}  // namespace

std::optional<UsuarioSenha> LeUsuarioSenha(Tdm& dm, const std::string& argumentoUsuario, const CifraTexto& cifra) {
    const std::string cifrado = cifra.TextToCripto(CodigoDoArgumento(argumentoUsuario));
    // No stored code is longer than the column.
    if (cifrado.size() > kLarguraCodigo) return std::nullopt;
    // The enciphered columns hold bytes of any value: compared and read as
    // octets, never through the connection's character set.
    const fb::ResultSet rs = dm.Conexao.query(
        "SELECT NOME, CAST(PERMISSAO AS VARCHAR(200) CHARACTER SET OCTETS), "
        "CAST(CODIGO AS VARCHAR(60) CHARACTER SET OCTETS) FROM SENHA "
        "WHERE CAST(CODIGO AS VARCHAR(60) CHARACTER SET OCTETS)=? " + dm.CADCLI->FiltraDB("", "AND"),
        {Bytes{cifrado}});
    // The engine pads the shorter of two compared values, so a code with
    // bytes beyond a user's would match that user: only the same bytes do.
    for (const auto& linha : rs.rows)
        if (linha[2].asBytes().data == cifrado)
            return UsuarioSenha{linha[0].asString(), cifra.CriptoToText(linha[1].asBytes().data)};
    return std::nullopt;
}

namespace {

DireitoPublicacao Impedido(std::string motivo) { return {std::nullopt, std::move(motivo)}; }

// Whether some user's code reads as a code under this key: none does when
// the key is not the one the suite enciphered SENHA with.
bool ChaveDecifraSenha(Tdm& dm, const CifraTexto& cifra) {
    const fb::ResultSet rs = dm.Conexao.query("SELECT CAST(CODIGO AS VARCHAR(60) CHARACTER SET OCTETS) FROM SENHA");
    if (rs.empty()) return true;
    for (const auto& linha : rs.rows) {
        const std::string codigo = cifra.CriptoToText(linha[0].asBytes().data);
        const bool legivel = !codigo.empty() && std::all_of(codigo.begin(), codigo.end(), [](unsigned char c) {
            return c >= 0x20 && c < 0x7F;
        });
        if (legivel) return true;
    }
    return false;
}

DireitoPublicacao Verifica(Tdm& dm, const std::string& argumentoUsuario, const CifraTexto& cifra) {
    const fb::ResultSet entidade = dm.Conexao.query("SELECT TRANSP_WEB FROM CADCLI " + dm.CADCLI->FiltraDB("", "WHERE"));
    if (entidade.empty() || entidade.rows[0][0].asString() != "S")
        return Impedido("A entidade não publica no Portal da Transparência (CADCLI.TRANSP_WEB diferente de \"S\").");
    const std::string codigo = CodigoDoArgumento(argumentoUsuario);
    if (codigo.size() > kLarguraCodigo)
        return Impedido("O código do usuário informado tem " + std::to_string(codigo.size()) + " bytes, mais do que os " +
                        std::to_string(kLarguraCodigo) +
                        " que SENHA guarda; nenhum usuário tem esse código. Informe o código do usuário como está "
                        "cadastrado.");
    auto usuario = LeUsuarioSenha(dm, argumentoUsuario, cifra);
    if (!usuario && !ChaveDecifraSenha(dm, cifra))
        return Impedido("Nenhum código de usuário de SENHA se decifra com a chave de cifra configurada: ela não é a "
                        "chave com que a suíte gravou os usuários. Configure a chave de cifra da suíte.");
    if (!usuario) return Impedido("Usuário \"" + codigo + "\" não cadastrado em SENHA.");
    if (usuario->permissao.size() < kPosicaoDireitoWeb || usuario->permissao[kPosicaoDireitoWeb - 1] != 'S')
        return Impedido("O usuário \"" + codigo +
                        "\" não tem o direito \"Manutenção dos Relatórios do Portal da Transparência (WEB)\".");
    return {std::move(usuario), {}};
}

}  // namespace

DireitoPublicacao VerificaDireitoPublicacao(Tdm& dm, const std::string& argumentoUsuario, const CifraTexto& cifra) {
    try {
        return Verifica(dm, argumentoUsuario, cifra);
    } catch (const std::exception& erro) {
        return Impedido(std::string("Não foi possível verificar o direito de publicar do usuário.\n") + erro.what());
    }
}

}  // namespace vestrana
