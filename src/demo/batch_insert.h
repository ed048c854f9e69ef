#pragma once
// One prepared INSERT run for many rows in transactions of a bounded size:
// a large load neither commits each row nor holds one huge transaction.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/firebird/connection.h"

namespace vestrana::demo {

// The rows the demo's loads commit at a time.
inline constexpr long long kBatch = 50000;

class BatchInsert {
public:
    // Called after each commit with the rows inserted so far.
    using Committed = std::function<void(long long rows)>;

    BatchInsert(fb::Connection& connection, const std::string& sql, long long batch, Committed committed = {});
    void insert(const std::vector<Variant>& values);
    // Commits the last rows; returns how many rows were inserted in all.
    long long finish();

private:
    void commit();

    fb::Connection& connection_;
    std::unique_ptr<fb::PreparedStatement> statement_;
    long long batch_;
    Committed committed_;
    long long rows_ = 0;
};

}  // namespace vestrana::demo
