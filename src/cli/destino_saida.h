#pragma once
// An output file must never be the database the command reads: writing it
// would destroy the database the command still has open.
#include <string>

namespace vestrana::cli {

// The file on this machine that the database name stands for: the path
// itself, or, for a server running on this machine ("localhost:/srv/x.fdb",
// "127.0.0.1/3050:/srv/x.fdb", its own host name), the server's path; ""
// for a server elsewhere.
std::string ArquivoDoBancoNestaMaquina(const std::string& banco);

// Throws AppError when `saida` is the same file as `banco` (by file-system
// identity, so another spelling, a link or a hard link is caught too). A
// database on another machine, or an output not there yet, is never the
// same file.
void RecusaSaidaSobreBanco(const std::string& saida, const std::string& banco);

}  // namespace vestrana::cli
