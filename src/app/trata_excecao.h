#pragma once
// Where a failure that reached the top of a user action goes: the
// application's exception handler, which translates it into the messages the
// user can act on (a cancellation the user was already told of shows
// nothing) and reconnects a lost main connection.
#include <exception>

#include "base/ui.h"

namespace vestrana {

void TrataExcecao(Ui& ui, std::exception_ptr erro);

}  // namespace vestrana
