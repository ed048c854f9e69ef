#pragma once
// Where a failure that reached the top of a user action goes: the
// application's exception handler, which translates it into the messages the
// user can act on (a cancellation the user was already told of shows
// nothing) and reconnects a lost connection of the data module it is given.
#include <exception>

#include "base/ui.h"

namespace vestrana {

class Tdm;

// Before the data module exists: nothing to reconnect.
void TrataExcecao(Ui& ui, std::exception_ptr erro);
// The messages on `dm`'s Ui, naming its connection, which a lost connection
// reopens.
void TrataExcecao(Tdm& dm, std::exception_ptr erro);

}  // namespace vestrana
