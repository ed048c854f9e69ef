#pragma once
// TLogDB: hands the session context to a database that keeps its own log by
// triggers. Each value goes through the procedure SET_CONTEXTO and stays in
// the database session of that connection; free log texts go through ADDLOG.
// Every value is sent as a bound parameter, so quotes and other characters
// arrive as they are.
//
//   TLogDB::GetInstance(&conexao)->iniciaLog().logNomeUsuarioTAVO("MARIA");
#include <memory>
#include <string>

#include "base/environment.h"
#include "data/firebird/connection.h"

namespace vestrana {

// The action words of the suite's log; the word sent is the value's name.
enum class TAcaoLogDB {
    INCLUIU, ALTEROU, EXCLUIU, EXECUTOU, ENTROU, SAIU, SQL, ERRO, MSG, BACKUP,
    IMPLANTA, REIMPL, ACESSO, TERMO, AUTORIZA, LAYOUT, INCORPDE, DESINCDE, DESINCLE, TABDEF,
};
const char* NomeAcaoLog(TAcaoLogDB acao);

// The eight process values iniciaLog sends, worked out from the machine.
struct ValoresSessaoLog {
    std::string web;            // "S" for a library or a program run from a network share
    std::string processoCaminho;
    std::string processoNome;
    std::string processoVersao;
    std::string computador;     // "NAME (10.0.0.5)", or whichever of the two is known
    std::string tipoConexao;    // key "Tipo" of section "TAVO" of tavo.ini, "TERMINAL" by default
    std::string usuarioSO;
    std::string servidorFB;     // the server's version text
};
ValoresSessaoLog LeValoresSessaoLog(fb::Connection& conexao, const Environment& ambiente);

// The computer as the log shows it: name (at most 16 characters) and
// address, trimmed.
std::string TextoComputador(const std::string& nome, const std::string& enderecoIPv4);

class ILogDB {
public:
    virtual ~ILogDB() = default;
    virtual ILogDB& iniciaLog() = 0;
    virtual ILogDB& logLigado() = 0;
    virtual ILogDB& logDesligado() = 0;
    virtual ILogDB& logNomeUsuarioTAVO(const std::string& nomeUsuario) = 0;
    virtual ILogDB& logCpfUsuarioTAVO(const std::string& cpfUsuario) = 0;
    // Adds the trimmed name to the ";"-separated list and sends the list.
    virtual ILogDB& addTabelaIgnoraLog(const std::string& tabela) = 0;
    // A blank text sends nothing. An empty table is sent as NULL.
    virtual ILogDB& addTextoLog(const std::string& texto, int db) = 0;
    virtual ILogDB& addTextoLog(const std::string& texto, TAcaoLogDB acao, int db) = 0;
    virtual ILogDB& addTextoLog(const std::string& texto, TAcaoLogDB acao, const std::string& tabela, int db) = 0;
};

class TLogDB final : public ILogDB {
public:
    // Throws AppError "Obrigado informar a conexão!!!" without a connection.
    // A closed connection is opened and given the process values; an open
    // one is used as it is (call iniciaLog for the process values).
    static std::shared_ptr<ILogDB> GetInstance(fb::Connection* conexao,
                                               const Environment& ambiente = Environment::current());

    ILogDB& iniciaLog() override;
    ILogDB& logLigado() override;
    ILogDB& logDesligado() override;
    ILogDB& logNomeUsuarioTAVO(const std::string& nomeUsuario) override;
    ILogDB& logCpfUsuarioTAVO(const std::string& cpfUsuario) override;
    ILogDB& addTabelaIgnoraLog(const std::string& tabela) override;
    ILogDB& addTextoLog(const std::string& texto, int db) override;
    ILogDB& addTextoLog(const std::string& texto, TAcaoLogDB acao, int db) override;
    ILogDB& addTextoLog(const std::string& texto, TAcaoLogDB acao, const std::string& tabela, int db) override;

private:
    // Instances come from GetInstance only.
    TLogDB(fb::Connection& conexao, const Environment& ambiente) : FConexaoFD(conexao), ambiente_(ambiente) {}
    void defineContexto(const std::string& nome, const std::string& valor);
    void enviaTexto(const std::string& texto, const Variant& acao, const Variant& tabela, int db);

    fb::Connection& FConexaoFD;
    const Environment& ambiente_;
    std::string F_SESSION_EXCEPT_TABLES;
};

}  // namespace vestrana
