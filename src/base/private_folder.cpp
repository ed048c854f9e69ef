/*
 * Builds a name template and lets mkdtemp fill it in and create the folder; failures come back as
 * an empty string.
 */
#include "base/private_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <vector>

namespace vestrana {

std::string MakePrivateFolder(const std::string& folder, const std::string& prefix) {
    const std::string pattern = (std::filesystem::path(folder) / (prefix + "XXXXXX")).string();
    // mkdtemp overwrites the X's in place, so it needs a writable copy, including the terminating
    // null.
    std::vector<char> name(pattern.c_str(), pattern.c_str() + pattern.size() + 1);
    return mkdtemp(name.data()) ? std::string(name.data()) : std::string();
}

std::string MakePrivateTempFolder(const std::string& prefix) {
    // With an error code, a missing temporary folder gives an empty result instead of an
    // exception.
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    return error ? std::string() : MakePrivateFolder(temporary.string(), prefix);
}

}  // namespace vestrana
