/*
 * Builds database locations from the [TAVO] section of TAVO.INI and tests whether a database
 * answers there. RetornaCaminho turns a path-kind code into a folder, TestaConexaoBase adds a file
 * name to it and attempts a real connection, and ConfiguraConexao uses both for the main
 * connection. Nothing is cached: ConfiguraConexao causes three reads of the configuration file,
 * one of its own and one for each folder it needs.
 */
#include "data/config/retorna_caminho.h"

#include <algorithm>
#include <cctype>

#include "base/errors.h"
#include "base/funcoes.h"
#include "base/texto_decimal.h"
#include "data/config/arquivo_ini.h"
#include "data/config/conta_banco.h"
#include "data/config/localiza_arquivo_ini.h"

namespace vestrana {

const char* const kMensagemBaseNaoEncontrada = "Base de Dados do sistema não encontrada !!! O Sistema será finalizado.";
const char* const kTituloBaseNaoEncontrada = "Erro na Base de Dados";

namespace {

int anoNumerico(const std::string& ano) {
    const std::optional<long long> valor = LeInteiro(ano);
    // The range also keeps the cast to int below from overflowing.
    if (!valor || *valor < 0 || *valor > 9999)
        throw ConversionError("'" + ano + "' não é um ano válido (chave \"ano\" da seção [TAVO] do TAVO.INI)");
    return static_cast<int>(*valor);
}

}  // namespace

std::string RetornaCaminho(const std::string& codigoInformado, const Environment& ambiente) {
    const ArquivoIni ini = AbreArquivoTavoIni(ambiente);
    const std::string ano = ini.le("TAVO", "ano");
    const std::string servidor = ini.le("TAVO", "Servidor");
    const std::string raiz = ini.le("TAVO", "Caminho_Base_Dados");
    // A local database lives on this Linux machine; a server's paths follow
    // its operating system.
    const std::string sep = (servidor.empty() || ini.le("TAVO", "SO_Servidor", "WINDOWS") == "LINUX") ? "/" : "\\";
    const std::string codigo = Maiusculas(codigoInformado);

    const auto pastaBase = [&](const std::string& anoPasta) {
        // No separator is put before "ARQ", so Caminho_Base_Dados must end with its own: "/dados/"
        // and year 2005 give "/dados/ARQ2005/".
        const std::string pasta = raiz + "ARQ" + anoPasta + sep;
        return servidor.empty() ? pasta : servidor + ":" + pasta;
    };
    if (codigo == "B") return pastaBase(ano);
    if (codigo.rfind("BA", 0) == 0) {
        const std::string anos = codigo.substr(2);
        const int recuo = anos.empty() ? 1 : anoNumerico(anos);
        // With year 2005, "BA" gives the ARQ2004 folder and "BA3" gives ARQ2002.
        return pastaBase(std::to_string(anoNumerico(ano) - recuo));
    }
    if (codigo == "D") {
        if (servidor.empty()) return pastaBase(ano);
        return ini.le("TAVO", "Diretorio_Servidor") + "ARQ" + ano + "/";
    }
    throw AppError("Tipo de caminho desconhecido: " + codigoInformado);
}

bool TestaConexaoBase(const std::string& nomeArquivo, const std::string& tipo, const Environment& ambiente) {
    std::string tipoBase = Maiusculas(tipo);
    const auto d = tipoBase.find('D');
    if (d != std::string::npos) tipoBase[d] = 'B';
    // Outside the try, so an unknown kind or a bad year throws, while a failure to load the
    // account or to connect returns false.
    const std::string caminho = RetornaCaminho(tipoBase, ambiente) + nomeArquivo;
    try {
        fb::Connection teste;
        teste.open(ParametrosConexao(caminho, CarregaContaBanco(ambiente)));
        teste.close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

ConexaoConfigurada ConfiguraConexao(const Environment& ambiente) {
    const ArquivoIni ini = AbreArquivoTavoIni(ambiente);
    const std::string ano = ini.le("TAVO", "ano", "2005");
    anoNumerico(ano);  // a year that is not a number names no database: say so plainly
    const std::string arquivo = "TAVO" + ano + ".FDB";
    ConexaoConfigurada conexao;
    conexao.alcancavel = TestaConexaoBase(arquivo, "D", ambiente);
    conexao.database = RetornaCaminho("B", ambiente) + arquivo;
    return conexao;
}

}  // namespace vestrana
