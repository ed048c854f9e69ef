#pragma once
// Where an output may go. An output creates a file or replaces a regular file
// that is no Firebird database (known by its header, whatever its name) and
// no database this program has open; a device, a pipe, a socket, a folder, or
// a link to any of them, is refused and left as it was.
#include <string>

#include "base/errors.h"

namespace vestrana {

// Marks the file of a database this program has opened (by file-system
// identity, so that any spelling of it, a link or a hard link is caught), and
// unmarks it when the last connection to it closes. A path that names no file
// here (a database on another machine) is ignored.
void ProtectOpenDatabase(const std::string& path);
void ReleaseOpenDatabase(const std::string& path);

// Whether the file at `path` begins with a Firebird database header.
bool IsFirebirdDatabase(const std::string& path);

// The file an output to `path` is to replace or create: `path` itself, or
// what its links lead to. Throws AppError, in Portuguese and naming `path`,
// when the output may not go there.
std::string CheckOutputTarget(const std::string& path);

// "Não foi possível gravar o arquivo <path>" with the reason for `error` (an
// errno value) and what to do about it.
AppError OutputFailure(const std::string& path, int error);

// Throws AppError when `path` exists and is not a folder (or a link to one).
void CheckOutputFolder(const std::string& path);

}  // namespace vestrana
