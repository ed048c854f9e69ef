#pragma once
// Where a command's output may go, checked before the command opens or
// writes anything: never the database the command is to read, in any of its
// spellings, and never what the output rule refuses (base/output_target.h).
#include <string>

namespace vestrana::cli {

// The name with which an output goes to standard output.
inline constexpr const char* kSaidaPadrao = "-";

// Throws AppError when the file output `saida` may not go there, or is the
// same file as `banco` (by file-system identity, so another spelling, a link
// or a hard link is caught too). A database on another machine, or an
// output not there yet, is never the same file.
void ConfereDestinoSaida(const std::string& saida, const std::string& banco);

}  // namespace vestrana::cli
