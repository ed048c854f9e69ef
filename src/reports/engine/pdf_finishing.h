#pragma once
// The PDF writer of Qt fills Title and Creator in the document information
// but has no Author; this adds it by an incremental update, the standard way
// of changing a finished PDF without rewriting it.
#include <string>

namespace vestrana::report {

// Appends to `pdf` a new version of its information dictionary carrying
// Author. Throws AppError when the file has no trailer it can read.
std::string withAuthor(std::string pdf, const std::string& author);

}  // namespace vestrana::report
