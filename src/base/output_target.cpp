/*
 * Decides whether an output may go to a path, and words the refusals. CheckOutputTarget resolves
 * links first, then judges the file found by its kind, by the registry of open databases and by
 * its header, in that order. The registry is shared by the whole process under a mutex and counts
 * connections by device and inode, so each ProtectOpenDatabase pairs with one ReleaseOpenDatabase
 * made while the path still names the same file. The checks only look: they create and change no
 * file.
 */
#include "base/output_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

#include "base/errors.h"

namespace vestrana {

namespace fs = std::filesystem;

namespace {

using Identity = std::pair<dev_t, ino_t>;

// An entry exists only while its count is above zero, so being in the map is enough to mean open.
struct OpenDatabases {
    std::mutex mutex;
    std::map<Identity, int> connections;
};

OpenDatabases& openDatabases() {
    static OpenDatabases registry;
    return registry;
}

// False for an empty path or one that stat cannot reach, with `identity` left as it was.
bool IdentityOf(const std::string& path, Identity& identity) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return false;
    identity = {info.st_dev, info.st_ino};
    return true;
}

// Takes the stat its caller already made, so the file's kind and its identity are judged from the
// same look at it.
bool IsOpenDatabase(const struct stat& info) {
    OpenDatabases& registry = openDatabases();
    const std::lock_guard lock(registry.mutex);
    return registry.connections.count({info.st_dev, info.st_ino}) != 0;
}

// What a file that is not a regular file is, as the user is told.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "uma pasta";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "um dispositivo do sistema";
    if (S_ISFIFO(mode)) return "um pipe nomeado (FIFO)";
    if (S_ISSOCK(mode)) return "um socket";
    return "um arquivo especial";
}

// Why the system refused the file, and what to do about it.
std::string Reason(int error) {
    // Each text finishes the sentence OutputFailure begins, hence the leading colon, or the bare
    // full stop for an error with no advice.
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

AppError Refusal(const std::string& path, const std::string& what) {
    return AppError("O destino " + path + " é " + what +
                    ", e não um arquivo comum que possa ser substituído. Informe outro arquivo; nada foi gravado nele.");
}

}  // namespace

AppError OutputFailure(const std::string& path, int error) {
    return AppError("Não foi possível gravar o arquivo " + path + Reason(error));
}

void ProtectOpenDatabase(const std::string& path) {
    Identity identity;
    if (!IdentityOf(path, identity)) return;
    OpenDatabases& registry = openDatabases();
    const std::lock_guard lock(registry.mutex);
    // A file not yet in the map starts from zero, so its first connection counts 1.
    ++registry.connections[identity];
}

void ReleaseOpenDatabase(const std::string& path) {
    Identity identity;
    if (!IdentityOf(path, identity)) return;
    OpenDatabases& registry = openDatabases();
    const std::lock_guard lock(registry.mutex);
    const auto found = registry.connections.find(identity);
    // With two connections to one file, the first release leaves 1 and the file stays protected;
    // the second reaches 0 and erases the entry.
    if (found != registry.connections.end() && --found->second == 0) registry.connections.erase(found);
}

bool IsFirebirdDatabase(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    // The header page: its page type 1, the page size (a power of two from
    // 1 KB to 64 KB) at byte 16 and the on-disk structure version, with the
    // Firebird flag 0x8000, at byte 18, both little-endian.
    std::array<unsigned char, 20> header{};
    const ssize_t got = ::pread(fd, header.data(), header.size(), 0);
    ::close(fd);
    // A file shorter than 20 bytes gives a short read and counts as no database.
    if (got != static_cast<ssize_t>(header.size()) || header[0] != 1) return false;
    const unsigned pageSize = header[16] | (header[17] << 8U);
    const unsigned ods = header[18] | (header[19] << 8U);
    const bool powerOfTwo = pageSize >= 1024 && (pageSize & (pageSize - 1)) == 0;
    // A 64 KB page size does not fit in 16 bits and reads as 0, hence the second case. Bytes 0x00
    // 0x20 give 8192, a power of two; bytes 0x0D 0x80 give 0x800D, the flag with version 13.
    return (powerOfTwo || pageSize == 0) && (ods & 0x8000U) != 0 && (ods & 0x7FFFU) >= 10 && (ods & 0x7FFFU) < 100;
}

std::string CheckOutputTarget(const std::string& path) {
    if (path.empty()) throw AppError("Informe o nome do arquivo de saída.");
    std::error_code error;
    // A link is followed, so that the file it leads to is replaced and the
    // link stays; a link that leads nowhere creates the file it names.
    const fs::path target = fs::weakly_canonical(fs::absolute(path), error);
    if (error) throw OutputFailure(path, error.value());
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) {
        // Nothing is there to replace. A missing parent folder gives ENOENT too, so it passes
        // here.
        if (errno == ENOENT) return target.string();
        throw OutputFailure(path, errno);
    }
    // The kind is tested before the header is read, so that no device or pipe gets opened.
    if (!S_ISREG(info.st_mode)) throw Refusal(path, KindOf(info.st_mode));
    if (IsOpenDatabase(info))
        throw AppError("O destino " + path +
                       " é o banco de dados aberto por este programa. Informe outro arquivo; nada foi gravado nele.");
    // IsFirebirdDatabase answers false for a file it cannot open; without this test an unreadable
    // database would pass as an ordinary file.
    if (::access(target.c_str(), R_OK) != 0)
        throw AppError("O destino " + path +
                       " já existe e não pode ser lido para conferir que não é um banco de dados. Informe outro "
                       "arquivo; nada foi gravado nele.");
    if (IsFirebirdDatabase(target.string()))
        throw AppError("O destino " + path +
                       " é um banco de dados Firebird. Informe outro arquivo; nada foi gravado nele.");
    return target.string();
}

void CheckOutputFolder(const std::string& path) {
    struct stat info {};
    // A path that stat cannot reach passes, so a folder yet to be created is no objection.
    if (::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return;
    if (S_ISREG(info.st_mode))
        throw AppError("O destino " + path + " é um arquivo, e não uma pasta. Informe uma pasta; nada foi gravado.");
    throw AppError("O destino " + path + " é " + KindOf(info.st_mode) +
                   ", e não uma pasta. Informe uma pasta; nada foi gravado.");
}

}  // namespace vestrana
