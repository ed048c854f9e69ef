#pragma once
// Where a failure that reached the top of a user action is shown: a
// cancellation the user was already told of shows nothing, anything else
// shows its message.
#include <exception>

#include "base/ui.h"

namespace vestrana {

void TrataExcecao(Ui& ui, std::exception_ptr erro);

}  // namespace vestrana
