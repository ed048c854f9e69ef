#include "base/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "base/errors.h"

namespace vestrana {

namespace fs = std::filesystem;

namespace {

AppError FalhaGravacao(const std::string& path, int erro) {
    return AppError("Não foi possível gravar o arquivo " + path + ".\n" + std::strerror(erro));
}

// A hidden name in the target's folder, for mkstemp and mkdtemp.
std::vector<char> TemplateBeside(const std::string& target) {
    const fs::path alvo(target);
    const std::string modelo =
        (alvo.parent_path() / ("." + alvo.filename().string() + ".XXXXXX")).string();
    return std::vector<char>(modelo.c_str(), modelo.c_str() + modelo.size() + 1);
}

// The mode a file made by open(O_CREAT, 0666) would get; mkstemp gives 0600.
mode_t ModoPadrao() {
    const mode_t mascara = umask(0);
    umask(mascara);
    return 0666 & ~mascara;
}

bool GravaTudo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t gravados = ::write(fd, bytes.data(), bytes.size());
        if (gravados < 0 && errno == EINTR) continue;
        if (gravados < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(gravados));
    }
    return true;
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::vector<char> temporario = TemplateBeside(path);
    const int fd = mkstemp(temporario.data());
    if (fd < 0) throw FalhaGravacao(path, errno);
    int erro = 0;
    if (fchmod(fd, ModoPadrao()) != 0 || !GravaTudo(fd, bytes) || fsync(fd) != 0) erro = errno;
    if (::close(fd) != 0 && erro == 0) erro = errno;
    if (erro == 0 && std::rename(temporario.data(), path.c_str()) != 0) erro = errno;
    if (erro != 0) {
        ::unlink(temporario.data());
        throw FalhaGravacao(path, erro);
    }
}

StagingFolder::StagingFolder(const std::string& target) : target_(target) {
    std::vector<char> modelo = TemplateBeside(target);
    if (!mkdtemp(modelo.data())) throw FalhaGravacao(target, errno);
    folder_ = modelo.data();
    file_ = (fs::path(folder_) / fs::path(target).filename()).string();
}

StagingFolder::~StagingFolder() {
    std::error_code ignorado;
    fs::remove_all(folder_, ignorado);
}

void StagingFolder::publish() {
    // A link is made only where no file is; the staged name then goes with
    // the folder.
    int resultado = ::link(file_.c_str(), target_.c_str());
    // File systems without hard links can still refuse to replace on rename.
    if (resultado != 0 && (errno == EPERM || errno == EOPNOTSUPP))
        resultado = renameat2(AT_FDCWD, file_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE);
    if (resultado == 0) return;
    if (errno == EEXIST) throw AppError("O arquivo " + target_ + " já existe. Informe um arquivo novo.");
    throw FalhaGravacao(target_, errno);
}

}  // namespace vestrana
