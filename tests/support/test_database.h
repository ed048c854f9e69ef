#pragma once
// A fresh embedded Firebird database for one test, in its own temporary
// folder: a copy of a database built from the project's schema script (once
// per test process), open as SYSDBA (the owner of the schema objects), dropped
// with its folder when the object goes.
//
//   TestDatabase db;
//   db.exec("INSERT INTO RECTAB (CODRE, NOMRE) VALUES (?, ?)", {"1112.50.01.00", "IPTU"});
//   TEnsinoQ1::GeraQuadro(db.connection(), cds);
#include <string>
#include <vector>

#include "base/variant.h"
#include "data/firebird/connection.h"

namespace vestrana::test {

// A new empty folder in the system's temporary folder, removed with all it
// holds when the object goes.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix = "vestrana-test");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Which schema a database is made from: the project's script, or its
// variant shaped like the suite's own database (esquema_suite.h).
enum class Esquema { Projeto, Suite };
// The schema this test process runs on (VESTRANA_TEST_ESQUEMA).
Esquema EsquemaDoProcesso();

// A database with the schema and no rows at `arquivo` (which must not exist),
// and the parameters that open it as the owner of its objects.
void CriaBancoVazio(Esquema esquema, const std::string& arquivo);
fb::ConnectionParams ParametrosDoDono(const std::string& arquivo);

// How many statements of other attachments of the database update RECTAB
// (the rewrite of the revenue codes, say) and wait, on a row a test holds.
int ReescritasEmEspera(const fb::ConnectionParams& params);
bool ReescritaEmEspera(const fb::ConnectionParams& params);

class TestDatabase {
public:
    explicit TestDatabase(Esquema esquema = EsquemaDoProcesso());
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    fb::Connection& connection() { return connection_; }
    // Full path of the database file (what a configuration would name).
    const std::string& path() const { return params_.database; }
    const std::string& folder() const { return folder_.path(); }
    // The parameters the connection was opened with, to open another one.
    const fb::ConnectionParams& params() const { return params_; }

    // Runs a statement (typically an INSERT of a fixture row), committed at once.
    long long exec(const std::string& sql, const std::vector<Variant>& params = {});

private:
    // Declared in this order so that the connection closes before the folder goes.
    TemporaryFolder folder_;
    fb::ConnectionParams params_;
    fb::Connection connection_;
};

}  // namespace vestrana::test
