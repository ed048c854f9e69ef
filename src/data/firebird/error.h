#pragma once
// A failure reported by the Firebird engine: its message and its status
// vector of ISC codes (the first code tells what went wrong).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace vestrana::fb {

class Error : public std::runtime_error {
public:
    Error(std::string message, std::vector<std::intptr_t> statusVector, int sqlCode);

    // The status vector as the engine gave it (isc_arg_gds, code, ... isc_arg_end).
    const std::vector<std::intptr_t>& statusVector() const { return statusVector_; }
    // Every ISC code of the vector, in order.
    std::vector<std::intptr_t> iscCodes() const;
    // The first ISC code (0 when there is none).
    std::intptr_t iscCode() const;
    int sqlCode() const { return sqlCode_; }
    bool hasCode(std::intptr_t code) const;

private:
    std::vector<std::intptr_t> statusVector_;
    int sqlCode_;
};

}  // namespace vestrana::fb
