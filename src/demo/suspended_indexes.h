#pragma once
// Switches a table's own indexes off for a bulk load and rebuilds them once
// at the end, which costs less than keeping them up to date row by row.
// Indexes of keys and constraints stay on.
#include <string>
#include <vector>

#include "data/firebird/connection.h"

namespace vestrana::demo {

class SuspendedIndexes {
public:
    SuspendedIndexes(fb::Connection& connection, const std::string& table);
    // Rebuilds the indexes; on an error the indexes stay off (the caller
    // drops the unfinished database).
    void restore();

private:
    fb::Connection& connection_;
    std::vector<std::string> names_;
};

}  // namespace vestrana::demo
