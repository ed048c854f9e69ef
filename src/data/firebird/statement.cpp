/*
 * Prepares a statement, binds its parameters, runs it and turns the engine's message buffers into
 * values. prepare() has to succeed first: it fills the metadata and column list that run() and
 * scan() read. The public query() and execute() hand run() to the connection, which supplies the
 * explicit transaction or one of its own; binding, execution and blob reads share that
 * transaction. run() collects decoded rows, while scan() shows each row in the fetch buffer.
 */
#include "data/firebird/statement.h"

#include <cstring>

#include "base/win1252.h"
#include "data/firebird/blob.h"
#include "data/firebird/committed_writes.h"
#include "data/firebird/connection_params.h"
#include "data/firebird/parameter_binding.h"
#include "data/firebird/type_mapping.h"

using namespace Firebird;

namespace vestrana::fb {

// Copes with a prepare() that failed halfway, as each pointer stays null until it is set. A
// successful free() also gives up the interface, so release() is called only when free() fails;
// the exception stops here because a destructor must not throw.
PreparedStatement::Impl::~Impl() {
    if (inputMeta_) inputMeta_->release();
    if (outputMeta_) outputMeta_->release();
    if (statement_) {
        try {
            call([&](ThrowStatusWrapper* st) { statement_->free(st); });
        } catch (...) {
            statement_->release();
        }
    }
}

void PreparedStatement::Impl::prepare(ITransaction* transaction, const std::string& sql) {
    call([&](ThrowStatusWrapper* st) {
        const std::string encoded = Utf8ToWin1252(sql);
        // A length of 0 tells the engine that the text ends at its null byte. Prefetching brings
        // the metadata read below along with the prepare.
        statement_ = connection->attachment()->prepare(st, transaction, 0, encoded.c_str(), kDialect,
                                                       IStatement::PREPARE_PREFETCH_METADATA);
        type_ = statement_->getType(st);
        inputMeta_ = statement_->getInputMetadata(st);
        outputMeta_ = statement_->getOutputMetadata(st);
        const unsigned count = outputMeta_->getCount(st);
        for (unsigned i = 0; i < count; ++i) {
            Column c;
            c.name = Win1252ToUtf8(outputMeta_->getAlias(st, i));
            c.field = outputMeta_->getField(st, i);
            c.relation = outputMeta_->getRelation(st, i);
            c.scale = outputMeta_->getScale(st, i);
            // The lowest bit of a type code is its nullable flag: 497 is a nullable 496, and both
            // must map to one kind.
            c.kind = kindOf(outputMeta_->getType(st, i) & ~1u, c.scale, outputMeta_->getSubType(st, i));
            c.length = static_cast<int>(outputMeta_->getLength(st, i));
            c.nullable = outputMeta_->isNullable(st, i);
            columns_.push_back(std::move(c));
        }
        return 0;
    });
}

Variant PreparedStatement::Impl::readColumn(ITransaction* transaction, const unsigned char* row, unsigned index) {
    return call([&](ThrowStatusWrapper* st) -> Variant {
        // The null flag is checked first because the field's bytes mean nothing when it is set.
        if (*reinterpret_cast<const short*>(row + outputMeta_->getNullOffset(st, index))) return Variant();
        const unsigned char* field = row + outputMeta_->getOffset(st, index);
        const unsigned type = outputMeta_->getType(st, index) & ~1u;
        const unsigned charset = outputMeta_->getCharSet(st, index);
        // For a blob the row holds just an 8-byte id; the contents are fetched through the
        // attachment, in the transaction that read the row.
        if (type == SQL_BLOB) {
            ISC_QUAD id;
            std::memcpy(&id, field, sizeof id);
            const bool text = outputMeta_->getSubType(st, index) == 1 && charset != kCharsetOctets;
            return readBlob(connection->attachment(), transaction, &id, text);
        }
        return readFieldValue(field, type, outputMeta_->getScale(st, index), outputMeta_->getLength(st, index),
                              charset);
    });
}

std::vector<Variant> PreparedStatement::Impl::readRow(ITransaction* transaction, const unsigned char* row) {
    std::vector<Variant> values;
    values.reserve(columns_.size());
    for (unsigned i = 0; i < columns_.size(); ++i) values.push_back(readColumn(transaction, row, i));
    return values;
}

ResultSet PreparedStatement::Impl::run(ITransaction* transaction, const std::vector<Variant>& params,
                                       long long* affected) {
    connection->countStatement();
    InputMessage input = bindParameters(connection->attachment(), transaction, inputMeta_, params);

    ResultSet result;
    // Set before running, so a select without rows still describes its columns.
    result.columns = columns_;
    call([&](ThrowStatusWrapper* st) {
        std::vector<unsigned char> row(outputMeta_->getMessageLength(st));
        if (type_ == isc_info_sql_stmt_select || type_ == isc_info_sql_stmt_select_for_upd) {
            IResultSet* cursor = statement_->openCursor(st, transaction, input.metadata(), input.data(), outputMeta_, 0);
            try {
                // Each fetch overwrites the same buffer, so a row is decoded before the next one
                // is fetched.
                while (cursor->fetchNext(st, row.data()) == IStatus::RESULT_OK)
                    result.rows.push_back(readRow(transaction, row.data()));
                cursor->close(st);
            } catch (...) {
                // A successful close() has already given up the cursor; release() is for a fetch,
                // decode or close that threw.
                cursor->release();
                throw;
            }
        } else {
            // A statement without a cursor can still return one row, as INSERT ... RETURNING does;
            // with no output columns the engine gets null for both metadata and buffer.
            const bool hasOutput = !columns_.empty();
            statement_->execute(st, transaction, input.metadata(), input.data(), hasOutput ? outputMeta_ : nullptr,
                                hasOutput ? row.data() : nullptr);
            if (hasOutput) result.rows.push_back(readRow(transaction, row.data()));
        }
        if (affected) *affected = static_cast<long long>(statement_->getAffectedRecords(st));
        return 0;
    });
    return result;
}

void PreparedStatement::Impl::scan(ITransaction* transaction, const std::vector<Variant>& params,
                                   const std::function<void(const RowView&)>& visit) {
    connection->countStatement();
    InputMessage input = bindParameters(connection->attachment(), transaction, inputMeta_, params);
    call([&](ThrowStatusWrapper* st) {
        std::vector<FieldLayout> fields;
        for (unsigned i = 0; i < columns_.size(); ++i)
            fields.push_back({outputMeta_->getOffset(st, i), outputMeta_->getNullOffset(st, i),
                              outputMeta_->getType(st, i) & ~1u, outputMeta_->getScale(st, i),
                              outputMeta_->getLength(st, i), outputMeta_->getCharSet(st, i)});
        std::vector<unsigned char> row(outputMeta_->getMessageLength(st));
        IResultSet* cursor = statement_->openCursor(st, transaction, input.metadata(), input.data(), outputMeta_, 0);
        try {
            // One view serves the whole scan: it refers to the layout and to the buffer, which
            // must not be resized while the loop runs. A view kept by the visitor would show a
            // later row.
            const RowView view(fields, row.data());
            while (cursor->fetchNext(st, row.data()) == IStatus::RESULT_OK) visit(view);
            cursor->close(st);
        } catch (...) {
            cursor->release();
            throw;
        }
        return 0;
    });
}

PreparedStatement::PreparedStatement(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is complete, since unique_ptr needs the full type to delete it.
PreparedStatement::~PreparedStatement() = default;

ResultSet PreparedStatement::query(const std::vector<Variant>& params) {
    return impl_->connection->inTransaction(
        [&](ITransaction* transaction) { return impl_->run(transaction, params, nullptr); });
}

long long PreparedStatement::execute(const std::vector<Variant>& params) {
    long long affected = 0;
    impl_->connection->inTransaction(
        [&](ITransaction* transaction) { return impl_->run(transaction, params, &affected); });
    // A statement that changed rows; committed already when it ran in a
    // transaction of its own.
    if (affected <= 0) return affected;
    // Inside an explicit transaction the change can still be rolled back, so it is only flagged on
    // the connection.
    if (impl_->connection->explicitTransaction) impl_->connection->explicitTransactionWrote = true;
    else noteCommittedWrite();
    return affected;
}

}  // namespace vestrana::fb
