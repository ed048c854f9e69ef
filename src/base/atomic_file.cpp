#include "base/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "base/errors.h"
#include "base/output_target.h"
#include "base/private_folder.h"

namespace vestrana {

namespace fs = std::filesystem;

namespace {

AppError WriteFailure(const std::string& path, int error) { return OutputFailure(path, error); }

// What the temporary names beside a target begin with: hidden, and telling
// whose they are.
std::string HiddenPrefix(const fs::path& target) { return "." + target.filename().string() + "."; }

// The mode of the file being replaced, so that a private file stays
// private; for a new file, the mode open(O_CREAT, 0666) would give (mkstemp
// gives 0600).
mode_t ModeFor(const fs::path& path) {
    struct stat current {};
    if (stat(path.c_str(), &current) == 0 && S_ISREG(current.st_mode)) return current.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const fs::path target(CheckOutputTarget(path));
    const std::string pattern = (target.parent_path() / (HiddenPrefix(target) + "XXXXXX")).string();
    std::vector<char> temporary(pattern.c_str(), pattern.c_str() + pattern.size() + 1);
    const int fd = mkstemp(temporary.data());
    if (fd < 0) throw WriteFailure(path, errno);
    bool written = fchmod(fd, ModeFor(target)) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    try {
        // What stood at the target may have changed while the file was built.
        if (written) CheckOutputTarget(target.string());
    } catch (...) {
        ::unlink(temporary.data());
        throw;
    }
    if (written && std::rename(temporary.data(), target.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.data());
        throw WriteFailure(path, error);
    }
}

StagingFolder::StagingFolder(const std::string& target) : target_(target) {
    folder_ = MakePrivateFolder(fs::path(target).parent_path().string(), HiddenPrefix(target));
    if (folder_.empty()) throw WriteFailure(target, errno);
    file_ = (fs::path(folder_) / fs::path(target).filename()).string();
}

StagingFolder::~StagingFolder() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void StagingFolder::publish() {
    // A link is made only where no file is; the staged name then goes with
    // the folder.
    int result = ::link(file_.c_str(), target_.c_str());
    // File systems without hard links can still refuse to replace on rename.
    if (result != 0 && (errno == EPERM || errno == EOPNOTSUPP))
        result = renameat2(AT_FDCWD, file_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE);
    if (result == 0) return;
    if (errno == EEXIST) throw AppError("O arquivo " + target_ + " já existe. Informe um arquivo novo.");
    throw WriteFailure(target_, errno);
}

}  // namespace vestrana
