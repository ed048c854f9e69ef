/*
 * Groups prepared inserts into transactions: the constructor opens the first, insert commits and
 * reopens at each multiple of the batch size, and finish must close the last.
 */
#include "demo/batch_insert.h"

namespace vestrana::demo {

BatchInsert::BatchInsert(fb::Connection& connection, const std::string& sql, long long batch, Committed committed)
    : connection_(connection), statement_(connection.prepare(sql)), batch_(batch), committed_(std::move(committed)) {
    connection_.startTransaction();
}

void BatchInsert::insert(const std::vector<Variant>& values) {
    statement_->execute(values);
    // With a batch of 50000, row 120000 leaves 20000 rows for finish.
    if (++rows_ % batch_ == 0) {
        commit();
        connection_.startTransaction();
    }
}

long long BatchInsert::finish() {
    // A full last batch was committed and reported already.
    if (rows_ % batch_ != 0) commit();
    else connection_.commit();
    return rows_;
}

void BatchInsert::commit() {
    connection_.commit();
    if (committed_) committed_(rows_);
}

}  // namespace vestrana::demo
