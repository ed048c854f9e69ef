#pragma once
// A connection to a Firebird database through the client library's OO API:
// an embedded database file ("/path/DB.FDB") or a server ("host:path",
// "host/port:path"). Texts cross the boundary as UTF-8 and are stored in the
// connection's character set (WIN1252).
//
// Statements run in automatic-commit mode (each in its own read-committed
// transaction, committed when it completes) unless the caller started an
// explicit transaction, which they then join until commit or rollback.
// Parameters are positional ("?"). NUMERIC/DECIMAL columns are read as exact
// Currency values (four decimals) when their scale allows, else as doubles.
//
// A connection must outlive the statements it prepares: a PreparedStatement
// keeps a plain pointer into its connection.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/variant.h"
#include "data/firebird/connection_params.h"
#include "data/firebird/error.h"
#include "data/firebird/result_set.h"
#include "data/firebird/row_view.h"

namespace vestrana::fb {

class PreparedStatement;

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void open(const ConnectionParams& params);
    // Creates a new database file (dialect 3, default character set WIN1252).
    static void createDatabase(const ConnectionParams& params, int pageSize = 16384);
    // Closes the connection; an open explicit transaction is committed first
    // (rolled back once the process's work, or its task's, was cancelled:
    // cancellation.h, canceller.h).
    void close();
    bool isOpen() const;
    // Closes a connection the engine reported lost: such an attachment can
    // neither end its transaction nor detach, so both are only freed, without
    // a word.
    void drop();
    // drop(), then opens the connection again with the same parameters.
    void reopen();
    const ConnectionParams& params() const;

    void startTransaction();
    // Starts the explicit transaction once it holds a protected-write
    // reservation on each of `tables` (and a shared-write one on each of
    // `sharedTables`): until it ends, another such reservation of those
    // tables waits to start. The way to serialise writers that no row lock
    // can (two inserts of the same logical row). The transaction is of
    // consistency isolation, the only one whose reservations the engine
    // honours: it sees the database as it stood once its reservations were
    // granted. Throws when a transaction is already open.
    void startTransactionReserving(const std::vector<std::string>& tables,
                                   const std::vector<std::string>& sharedTables = {});
    // Starts an explicit read-only transaction once it holds a protected-read
    // reservation on each of `tables`: until it ends no other transaction
    // writes to them (a writer waits for it), and it waits, up to
    // `lockTimeoutSeconds`, for one that has written to them and not ended
    // (then throws the engine's lock time-out). Of consistency isolation, as
    // the engine honours reservations in that one only.
    void startReadOnlyReserving(const std::vector<std::string>& tables, unsigned lockTimeoutSeconds);
    // Starts an explicit read-only snapshot transaction: every statement in
    // it sees the database as it stood when it started, whatever others
    // commit meanwhile. Throws when a transaction is already open.
    void startReadOnlySnapshot();
    void commit();
    void rollback();
    bool inTransaction() const;

    ResultSet query(const std::string& sql, const std::vector<Variant>& params = {});
    // Runs a statement that returns no rows; the number of rows it touched.
    long long execute(const std::string& sql, const std::vector<Variant>& params = {});
    std::unique_ptr<PreparedStatement> prepare(const std::string& sql);
    // Runs a select and hands each fetched row to `visit` without keeping
    // it: for reading many rows that the caller reduces as they come.
    void scan(const std::string& sql, const std::vector<Variant>& params,
              const std::function<void(const RowView&)>& visit);

    // The server's version text, through the services interface.
    std::string serverVersion();

    // Statements run on this connection since it was made (for measurements).
    long long statementCount() const;

private:
    friend class PreparedStatement;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A statement prepared once and run many times with new parameters, each
// run in the connection's explicit transaction or in one of its own.
class PreparedStatement {
public:
    ~PreparedStatement();
    ResultSet query(const std::vector<Variant>& params = {});
    long long execute(const std::vector<Variant>& params = {});

private:
    friend class Connection;
    struct Impl;
    explicit PreparedStatement(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace vestrana::fb
