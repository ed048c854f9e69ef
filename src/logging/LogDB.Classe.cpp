/*
 * Gathers facts about the running process and its computer and sends them to a database session,
 * along with the user's name and CPF, the log switch and free texts. iniciaLog reads the process
 * values through LeValoresSessaoLog and sends them one by one; the other calls each add to the
 * same session. Context values all pass through defineContexto and texts through enviaTexto. An
 * instance keeps references to the connection and the environment, so both must outlive it, and
 * its methods return the instance so that calls can be chained.
 */
#include "logging/LogDB.Classe.h"

#include <netdb.h>
#include <arpa/inet.h>
#include <netinet/in.h>

#include <filesystem>

#include "base/errors.h"
#include "base/funcoes.h"
#include "data/config/arquivo_ini.h"
#include "data/config/localiza_arquivo_ini.h"

namespace vestrana {

namespace {

// Indexed by the value of TAcaoLogDB, so the order must match the enum: MSG has value 8 and is the
// ninth word here. A new action needs its word at the same place.
const char* const kNomesAcao[] = {
    "INCLUIU", "ALTEROU", "EXCLUIU",  "EXECUTOU", "ENTROU", "SAIU",     "SQL",      "ERRO",     "MSG",      "BACKUP",
    "IMPLANTA", "REIMPL", "ACESSO", "TERMO",    "AUTORIZA", "LAYOUT", "INCORPDE", "DESINCDE", "DESINCLE", "TABDEF",
};

constexpr std::size_t kLarguraNomeComputador = 16;
// The user name buffer of the design holds 19 characters and its end mark.
constexpr std::size_t kLarguraUsuarioSO = 19;

// The last IPv4 address the host-name lookup lists for the computer, or "".
std::string EnderecoIPv4(const std::string& computador) {
    addrinfo dica{};
    // Asking for IPv4 alone is what makes the cast to sockaddr_in below valid. The socket type
    // keeps the lookup from listing an address once per type.
    dica.ai_family = AF_INET;
    dica.ai_socktype = SOCK_STREAM;
    addrinfo* lista = nullptr;
    // A failed lookup returns before the loop and leaves no list to free; the log then shows the
    // name alone.
    if (computador.empty() || getaddrinfo(computador.c_str(), nullptr, &dica, &lista) != 0) return {};
    std::string endereco;
    for (const addrinfo* item = lista; item; item = item->ai_next) {
        char texto[INET_ADDRSTRLEN] = {};
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(item->ai_addr);
        if (inet_ntop(AF_INET, &ipv4->sin_addr, texto, sizeof texto)) endereco = texto;
    }
    freeaddrinfo(lista);
    return endereco;
}

std::string TipoConexaoConfigurado(const Environment& ambiente) {
    const std::string pasta = LocalizaArquivoIni("tavo.ini", ambiente);
    return ArquivoIni(ArquivoSemCaixa(pasta, "tavo.ini")).le("TAVO", "Tipo", "TERMINAL");
}

// "S" when ".DLL" appears in the name in any letter case, or two backslashes in a row appear
// anywhere in the path: \\srv\apps\x.exe gives "S", C:\apps\x.exe gives "N". The blank put in
// front changes neither search.
std::string FlagWeb(const std::string& caminho, const std::string& nome) {
    const bool biblioteca = Maiusculas(" " + nome).find(".DLL") != std::string::npos;
    const bool compartilhamento = (" " + caminho).find("\\\\") != std::string::npos;
    return biblioteca || compartilhamento ? "S" : "N";
}

}  // namespace

const char* NomeAcaoLog(TAcaoLogDB acao) { return kNomesAcao[static_cast<int>(acao)]; }

std::string TextoComputador(const std::string& nome, const std::string& enderecoIPv4) {
    const std::string computador = Apara(nome.substr(0, kLarguraNomeComputador));
    const std::string endereco = Apara(enderecoIPv4);
    if (!computador.empty() && !endereco.empty()) return computador + " (" + endereco + ")";
    return computador.empty() ? endereco : computador;
}

ValoresSessaoLog LeValoresSessaoLog(fb::Connection& conexao, const Environment& ambiente) {
    ValoresSessaoLog valores;
    valores.processoCaminho = ambiente.executablePath();
    valores.processoNome = std::filesystem::path(valores.processoCaminho).filename().string();
    valores.web = FlagWeb(valores.processoCaminho, valores.processoNome);
    valores.processoVersao = VersaoArquivo();
    valores.computador = TextoComputador(ambiente.computerName(), EnderecoIPv4(ambiente.computerName()));
    valores.tipoConexao = TipoConexaoConfigurado(ambiente);
    const std::string usuario = ambiente.userName();
    // A name that is too long is replaced, not cut: 19 bytes are kept as they are, 20 give
    // "Unknown".
    valores.usuarioSO = usuario.empty() || usuario.size() > kLarguraUsuarioSO ? "Unknown" : usuario;
    valores.servidorFB = conexao.serverVersion();
    return valores;
}

// Each call makes a new instance in spite of the name, so its list of ignored tables starts empty.
// The constructor is private, which rules out std::make_shared.
std::shared_ptr<ILogDB> TLogDB::GetInstance(fb::Connection* conexao, const Environment& ambiente) {
    if (!conexao) throw AppError("Obrigado informar a conexão!!!");
    std::shared_ptr<TLogDB> instancia(new TLogDB(*conexao, ambiente));
    if (!conexao->isOpen()) {
        conexao->open(conexao->params());
        instancia->iniciaLog();
    }
    return instancia;
}

// The name becomes part of the statement text, so pass only constants, as the calls below do; the
// value is bound and may hold anything.
void TLogDB::defineContexto(const std::string& nome, const std::string& valor) {
    FConexaoFD.execute("EXECUTE PROCEDURE SET_CONTEXTO('" + nome + "', ?);", {Apara(valor)});
}

ILogDB& TLogDB::iniciaLog() {
    // Everything is read before the first value is sent, so a failure while reading leaves the
    // session's context as it was.
    const ValoresSessaoLog v = LeValoresSessaoLog(FConexaoFD, ambiente_);
    defineContexto("SESSION_WEB", v.web);
    defineContexto("SESSION_PROCESSO_CAM", v.processoCaminho);
    defineContexto("SESSION_PROCESSO_NOME", v.processoNome);
    defineContexto("SESSION_PROCESSO_VRS", v.processoVersao);
    defineContexto("SESSION_COMPUTADOR", v.computador);
    defineContexto("SESSION_TIPOCNX", v.tipoConexao);
    defineContexto("SESSION_USER_SO", v.usuarioSO);
    defineContexto("SESSION_CONECTADO_FB", v.servidorFB);
    return *this;
}

ILogDB& TLogDB::logLigado() {
    defineContexto("SESSION_LOG", "S");
    return *this;
}

ILogDB& TLogDB::logDesligado() {
    defineContexto("SESSION_LOG", "N");
    return *this;
}

ILogDB& TLogDB::logNomeUsuarioTAVO(const std::string& nomeUsuario) {
    defineContexto("SESSION_USER", nomeUsuario);
    return *this;
}

ILogDB& TLogDB::logCpfUsuarioTAVO(const std::string& cpfUsuario) {
    defineContexto("SESSION_CPF", cpfUsuario);
    return *this;
}

// The procedure gets the whole list each time: "CLIENTES" and then " PEDIDOS " sends "CLIENTES"
// first and "CLIENTES;PEDIDOS" next. A name added twice is listed twice.
ILogDB& TLogDB::addTabelaIgnoraLog(const std::string& tabela) {
    if (!F_SESSION_EXCEPT_TABLES.empty()) F_SESSION_EXCEPT_TABLES += ";";
    F_SESSION_EXCEPT_TABLES += Apara(tabela);
    defineContexto("SESSION_EXCEPT_TABLES", F_SESSION_EXCEPT_TABLES);
    return *this;
}

// Common end of the addTextoLog overloads. Action and table are Variants so that a missing one can
// travel as NULL, and a blank text returns before the database is touched.
void TLogDB::enviaTexto(const std::string& texto, const Variant& acao, const Variant& tabela, int db) {
    const std::string aparado = Apara(texto);
    if (aparado.empty()) return;
    FConexaoFD.execute("EXECUTE PROCEDURE ADDLOG(?, ?, ?, ?);", {aparado, acao, tabela, db});
}

ILogDB& TLogDB::addTextoLog(const std::string& texto, int db) {
    enviaTexto(texto, "MSG", Variant(), db);
    return *this;
}

ILogDB& TLogDB::addTextoLog(const std::string& texto, TAcaoLogDB acao, int db) {
    enviaTexto(texto, NomeAcaoLog(acao), Variant(), db);
    return *this;
}

ILogDB& TLogDB::addTextoLog(const std::string& texto, TAcaoLogDB acao, const std::string& tabela, int db) {
    // Upper-cased and trimmed first, so a table name made of blanks also ends up as NULL.
    const std::string nomeTabela = Maiusculas(Apara(tabela));
    enviaTexto(texto, NomeAcaoLog(acao), nomeTabela.empty() ? Variant() : Variant(nomeTabela), db);
    return *this;
}

}  // namespace vestrana
