#include "base/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "base/errors.h"
#include "base/private_folder.h"

namespace vestrana {

namespace fs = std::filesystem;

namespace {

// Why the system refused the file, and what to do about it.
std::string Reason(int error) {
    switch (error) {
        case ENOENT: return ": a pasta não existe. Crie a pasta ou informe outro caminho.";
        case ENOTDIR: return ": parte do caminho não é uma pasta. Verifique o caminho informado.";
        case EACCES:
        case EPERM: return ": sem permissão de gravação na pasta. Escolha uma pasta em que você possa gravar.";
        case EROFS: return ": a pasta fica num disco somente leitura. Escolha outra pasta.";
        case EISDIR: return ": já existe uma pasta com esse nome. Informe outro nome de arquivo.";
        case ENAMETOOLONG: return ": o nome é longo demais. Informe um caminho mais curto.";
        case ENOSPC:
        case EDQUOT: return ": não há espaço no disco. Libere espaço e tente novamente.";
        default: return ".";
    }
}

AppError WriteFailure(const std::string& path, int error) {
    return AppError("Não foi possível gravar o arquivo " + path + Reason(error));
}

// What the temporary names beside a target begin with: hidden, and telling
// whose they are.
std::string HiddenPrefix(const fs::path& target) { return "." + target.filename().string() + "."; }

// The mode of the file being replaced, so that a private file stays
// private; for a new file, the mode open(O_CREAT, 0666) would give (mkstemp
// gives 0600).
mode_t ModeFor(const std::string& path) {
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
    const fs::path target(path);
    const std::string pattern = (target.parent_path() / (HiddenPrefix(target) + "XXXXXX")).string();
    std::vector<char> temporary(pattern.c_str(), pattern.c_str() + pattern.size() + 1);
    const int fd = mkstemp(temporary.data());
    if (fd < 0) throw WriteFailure(path, errno);
    bool written = fchmod(fd, ModeFor(path)) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && std::rename(temporary.data(), path.c_str()) != 0) {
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
