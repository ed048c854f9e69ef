/*
 * Walks the status vector as a run of kind-and-value entries to pull out its ISC codes, which
 * iscCode and hasCode collect afresh on each call.
 */
#include "data/firebird/error.h"

#include <ibase.h>

namespace vestrana::fb {

Error::Error(std::string message, std::vector<std::intptr_t> statusVector, int sqlCode)
    : std::runtime_error(std::move(message)), statusVector_(std::move(statusVector)), sqlCode_(sqlCode) {}

std::vector<std::intptr_t> Error::iscCodes() const {
    std::vector<std::intptr_t> codes;
    const auto& v = statusVector_;
    // Stops at isc_arg_end or when no value can follow: {isc_arg_gds, code, isc_arg_end} gives one
    // code, an empty vector none.
    for (std::size_t i = 0; i + 1 < v.size() && v[i] != isc_arg_end;) {
        const auto kind = v[i];
        if (kind == isc_arg_gds) codes.push_back(v[i + 1]);
        // isc_arg_cstring carries a length and a pointer; every other kind one value.
        i += (kind == isc_arg_cstring) ? 3 : 2;
    }
    return codes;
}

std::intptr_t Error::iscCode() const {
    const auto codes = iscCodes();
    return codes.empty() ? 0 : codes.front();
}

bool Error::hasCode(std::intptr_t code) const {
    for (auto c : iscCodes())
        if (c == code) return true;
    return false;
}

}  // namespace vestrana::fb
