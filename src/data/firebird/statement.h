#pragma once
// A statement prepared on a connection, with the metadata of its messages.
#include <functional>
#include <string>
#include <vector>

#include <firebird/Interface.h>

#include "data/firebird/connection_impl.h"
#include "data/firebird/row_view.h"

namespace vestrana::fb {

struct PreparedStatement::Impl {
    explicit Impl(Connection::Impl& owner) : connection(&owner) {}
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Prepares `sql` (UTF-8) and learns its columns.
    void prepare(Firebird::ITransaction* transaction, const std::string& sql);
    // Runs the statement with `params`; the rows it returns, and through
    // `affected` (when given) the number of rows it touched.
    ResultSet run(Firebird::ITransaction* transaction, const std::vector<Variant>& params, long long* affected);
    // Runs a select with `params` and hands each row to `visit` in place.
    void scan(Firebird::ITransaction* transaction, const std::vector<Variant>& params,
              const std::function<void(const RowView&)>& visit);

    Connection::Impl* connection;  // outlives the statement (connection.h)

private:
    Variant readColumn(Firebird::ITransaction* transaction, const unsigned char* row, unsigned index);
    std::vector<Variant> readRow(Firebird::ITransaction* transaction, const unsigned char* row);

    Firebird::IStatement* statement_ = nullptr;
    Firebird::IMessageMetadata* inputMeta_ = nullptr;
    Firebird::IMessageMetadata* outputMeta_ = nullptr;
    unsigned type_ = 0;
    std::vector<Column> columns_;
};

}  // namespace vestrana::fb
