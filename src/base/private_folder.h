#pragma once
// A new folder only its user can open (mode 0700), under a name no one can
// guess or create first (mkdtemp), never reached through a link.
#include <string>

namespace vestrana {

// Creates `folder`/`prefix`XXXXXX and returns its path; empty when it could
// not be made (errno tells why).
std::string MakePrivateFolder(const std::string& folder, const std::string& prefix);

// The same in the system's temporary folder.
std::string MakePrivateTempFolder(const std::string& prefix);

}  // namespace vestrana
