#pragma once
// TdmLog: the log module. The database decides how changes are audited:
// one that carries its own logging triggers (TLOG_CADCLI) writes LOG_DB rows
// itself and only needs the session context; for any other the module writes
// the rows with the insert prepared here. It also resolves the CPF logged
// for a user and lists a table's key columns for the audit text.
#include <optional>
#include <string>
#include <vector>

#include "base/environment.h"
#include "data/firebird/connection.h"

namespace vestrana {

class Tdm;

// The values of one LOG_DB row the module writes; SQL stays null.
struct ValoresLog {
    std::string usuario;
    std::optional<std::string> cpf;
    std::string acao;
    std::string tabela;
    std::string log;
};

class TdmLog {
public:
    // Prepares the insert (logEstruturaDB). The log connection opens on
    // first use, to the main connection's database with its account.
    explicit TdmLog(Tdm& dm, const Environment& ambiente = Environment::current());
    ~TdmLog();
    TdmLog(const TdmLog&) = delete;
    TdmLog& operator=(const TdmLog&) = delete;

    fb::Connection BDLog;

    // Builds the insert for the current database: with PK_LOG_DB (-1) and DB
    // when the database keeps several entities in one file. The executable's
    // path, name and version are part of the text.
    void logEstruturaDB();
    const std::string& sqlLog() const { return sqlLog_; }

    // Writes one row with the prepared insert on `conexao`, inside the
    // transaction open there (so the row commits or rolls back with the
    // change it describes). The user name is trimmed and cut to 255
    // characters, the CPF to 18, by the statement.
    void GravaLog(fb::Connection& conexao, const ValoresLog& valores);

    // True when the main connection's database logs by triggers; the test
    // runs once per database path. When true, the session context (process
    // values and the user name) is handed to the main connection and the log
    // connection is closed. False while the main connection is closed.
    bool logPorTriggers();

    // The CPF to log for a user: `cpf` itself when it holds more than dots
    // and dashes; else the CPF that SENHA keeps for the user of that name
    // (equal after trimming and upper-casing), looked up on the log
    // connection when it is open and the user changed since the last look-up.
    std::optional<std::string> getUsuarioCPF(const std::string& usuario, const std::string& cpf);

    // The entity filter of the client accessor, "" without one.
    std::string FiltraDB(const std::string& alias, const std::string& tipoFiltro);

    // Columns of the table's primary key, and of its unique constraints
    // named IXU_..., in index and position order.
    std::vector<std::string> qrPK(const std::string& tabela);
    std::vector<std::string> qrUnqIXU(const std::string& tabela);

    // Opens the log connection when it is closed and hands it the entity
    // context.
    void ConectaBDLog();

private:
    Tdm& dm_;
    const Environment& ambiente_;
    std::string sqlLog_;
    bool multiEntidade_ = false;
    std::string vUsuarioAtivo;
    std::string vUsuarioCPF;
    std::string vCamCnxDataBase;
    bool vLogPorTriggers = false;
};

}  // namespace vestrana
