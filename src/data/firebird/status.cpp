/*
 * Fetches the engine's master interface once and builds the layer's Error objects, either from an
 * engine status or from a text alone, which then gets an empty vector and SQL code 0.
 */
#include "data/firebird/status.h"

#include <ibase.h>

#include "base/win1252.h"
#include "data/firebird/embedded_mode.h"

namespace vestrana::fb {

Firebird::IMaster* master() {
    // The comma operator makes UseSharedEmbeddedEngine() run before the first fetch of the master
    // interface; being static, the pair runs once.
    static Firebird::IMaster* instance = (UseSharedEmbeddedEngine(), Firebird::fb_get_master_interface());
    return instance;
}

Error toError(Firebird::IStatus* status) {
    std::vector<std::intptr_t> vector;
    const std::intptr_t* errors = status->getErrors();
    for (std::size_t i = 0; errors && errors[i] != isc_arg_end;) {
        const auto kind = errors[i];
        // A counted string takes three slots (kind, length, pointer), the other arguments two; a
        // fixed step of two would read a pointer as the next kind.
        const std::size_t width = (kind == isc_arg_cstring) ? 3 : 2;
        for (std::size_t k = 0; k < width; ++k) vector.push_back(errors[i + k]);
        i += width;
    }
    vector.push_back(isc_arg_end);
    char buffer[2048] = {};
    master()->getUtilInterface()->formatStatus(buffer, sizeof buffer - 1, status);
    const int sqlCode = isc_sqlcode(const_cast<ISC_STATUS*>(reinterpret_cast<const ISC_STATUS*>(errors)));
    return Error(Win1252ToUtf8(buffer), std::move(vector), sqlCode);
}

Error clientError(std::string message) { return Error(std::move(message), {isc_arg_end}, 0); }

}  // namespace vestrana::fb
