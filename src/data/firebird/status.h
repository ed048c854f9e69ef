#pragma once
// The client library's entry point and its status vectors. Every API call of
// this folder goes through call(), which turns the engine's failure into our
// Error. Only the files of the Firebird layer include this header.
#include <firebird/Interface.h>

#include "data/firebird/error.h"

namespace vestrana::fb {

Firebird::IMaster* master();

// The engine's status as our Error: its text (UTF-8), vector and SQL code.
Error toError(Firebird::IStatus* status);

// An error of ours that has no engine status behind it.
Error clientError(std::string message);

// Runs an API call with a throwing status and turns the engine's failure
// into our Error.
template <typename F>
auto call(F&& f) {
    Firebird::ThrowStatusWrapper status(master()->getStatus());
    struct Dispose {
        Firebird::ThrowStatusWrapper& s;
        ~Dispose() { s.dispose(); }
    } dispose{status};
    try {
        return f(&status);
    } catch (const Firebird::FbException& e) {
        throw toError(e.getStatus());
    }
}

}  // namespace vestrana::fb
