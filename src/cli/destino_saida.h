#pragma once
// An output file must never be the database the command reads: writing it
// would destroy the database the command still has open.
#include <string>

namespace vestrana::cli {

// Throws AppError when `saida` is the same file as `banco` (by file-system
// identity, so another spelling, a link or a hard link is caught too). A
// database on a server, or an output not there yet, is never the same file.
void RecusaSaidaSobreBanco(const std::string& saida, const std::string& banco);

}  // namespace vestrana::cli
