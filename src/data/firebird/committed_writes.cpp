/*
 * Keeps one process-wide atomic count, so connections on different threads can add to it without a
 * lock.
 */
#include "data/firebird/committed_writes.h"

#include <atomic>

namespace vestrana::fb {

namespace {

std::atomic<long long>& counter() {
    static std::atomic<long long> committed{0};
    return committed;
}

}  // namespace

void noteCommittedWrite() { ++counter(); }

long long committedWrites() { return counter().load(); }

}  // namespace vestrana::fb
