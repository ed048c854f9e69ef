#pragma once
// The demo entity's report signatures, stored as the signature document.
#include <string>

#include "data/firebird/connection.h"

namespace vestrana::demo {

// `pastaBanco` is the folder of the demo database, where a signature file
// dropped on disk would be picked up.
void WriteSignatures(fb::Connection& connection, const std::string& pastaBanco);

}  // namespace vestrana::demo
