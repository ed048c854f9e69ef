#include "data/xml_file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <filesystem>

#include "base/errors.h"
#include "data/assinaturas.h"
#include "dataset/xml_packet.h"

namespace vestrana {

const char* const kNomeXmlAssinatura = "ASSINATURA_RELATORIO_ENSINO.XML";

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefixoImportado = "_IMPORTADO_";
constexpr const char* kPrefixoInvalido = "_INVALIDO_";
constexpr const char* kCampoLayoutAtual = "CODLO";

std::string NomeDocumento(const std::string& arquivo) {
    std::string nome = fs::path(arquivo).filename().string();
    std::transform(nome.begin(), nome.end(), nome.begin(), [](unsigned char c) { return std::toupper(c); });
    return nome;
}

// A closed descriptor on every path out.
struct Descritor {
    int fd;
    ~Descritor() {
        if (fd >= 0) ::close(fd);
    }
};

// The bytes of a dropped file, or nothing when it is not a regular file the
// user owns. Opened without following a link (and without waiting on a
// pipe), then checked on what was opened, so nothing can be swapped in
// between the check and the read.
std::optional<Bytes> LeArquivoDoUsuario(const std::string& caminho) {
    const Descritor arquivo{::open(caminho.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    struct stat info {};
    if (arquivo.fd < 0 || fstat(arquivo.fd, &info) != 0) return std::nullopt;
    if (!S_ISREG(info.st_mode) || info.st_uid != geteuid()) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (ssize_t lidos; (lidos = ::read(arquivo.fd, buffer, sizeof buffer)) != 0;) {
        if (lidos < 0 && errno == EINTR) continue;
        if (lidos < 0) throw AppError("Não foi possível ler o arquivo \"" + caminho + "\".");
        bytes.append(buffer, static_cast<std::size_t>(lidos));
    }
    return Bytes{std::move(bytes)};
}

// Why a dropped document may not replace the stored one (empty when it may).
// Only the signature document has a form the module knows.
std::string DefeitoDocumento(const std::string& nome, const Bytes& conteudo) {
    if (nome != kNomeXmlAssinatura) return {};
    DataSet documento;
    try {
        LoadFromXmlPacket(documento, conteudo.data);
    } catch (const std::exception& erro) {
        return erro.what();
    }
    return TemCamposAssinatura(documento) ? std::string() : "faltam campos das assinaturas";
}

// A file that cannot be renamed stays where it is and is imported again on
// the next use; nothing else depends on the rename.
void SeparaArquivoImportado(const std::string& arquivo) {
    const fs::path caminho(arquivo);
    std::error_code ignorado;
    fs::rename(caminho, caminho.parent_path() / (kPrefixoImportado + caminho.filename().string()), ignorado);
}

// Every row is stored, whatever the filter shows.
bool TemRegistros(DataSet& cds) { return cds.active() && !cds.cloneCursor()->isEmpty(); }

void LePacote(DataSet& destino, const Bytes& conteudo, const std::string& nome) {
    try {
        LoadFromXmlPacket(destino, conteudo.data);
    } catch (const std::exception& erro) {
        throw AppError("O documento \"" + nome + "\" guardado no banco de dados não pôde ser lido: " +
                       erro.what());
    }
}

}  // namespace

bool XmlFileStore::XML_DB_EXISTE(const std::string& arquivo) {
    ImportaArquivo(arquivo);
    const auto linhas = conexao_.query("select NOMEARQUIVO from XMLFORFILES where NOMEARQUIVO = ?",
                                       {NomeDocumento(arquivo)});
    return !linhas.empty() && !linhas.rows[0][0].asString().empty();
}

bool XmlFileStore::SAVE_XML_DB(DataSet& cds, const std::string& arquivo) {
    if (!TemRegistros(cds)) return false;
    if (!GravaDocumento(NomeDocumento(arquivo), Bytes{SaveToXmlPacket(cds)})) return false;
    // A stale disk copy would otherwise be imported over what was just stored.
    SeparaArquivoImportado(arquivo);
    return true;
}

void XmlFileStore::LOAD_XML_DB(DataSet& cds, const std::string& arquivo) {
    ImportaArquivo(arquivo);
    const std::string nome = NomeDocumento(arquivo);
    const auto conteudo = LeDocumento(nome);
    if (!conteudo) return;
    DataSet documento;
    LePacote(documento, *conteudo, nome);
    // The earlier signature layout has no place for the unit: it is dropped
    // and the signatures are configured anew.
    if (nome == kNomeXmlAssinatura && !documento.hasField(kCampoLayoutAtual)) {
        conexao_.execute("delete from XMLFORFILES where NOMEARQUIVO = ?", {nome});
        cds.close();
        cds.createDataSet();
        return;
    }
    cds.copyFrom(documento);
}

void XmlFileStore::ImportaArquivo(const std::string& arquivo) {
    struct stat info {};
    if (lstat(arquivo.c_str(), &info) != 0) return;
    const auto conteudo = LeArquivoDoUsuario(arquivo);
    if (!conteudo) {
        Avisa("O arquivo \"" + arquivo + "\" não foi importado: só um arquivo comum do próprio usuário " +
              "(não um link simbólico nem um dispositivo) é importado.");
        return;
    }
    const std::string nome = NomeDocumento(arquivo);
    if (const std::string defeito = DefeitoDocumento(nome, *conteudo); !defeito.empty()) {
        const fs::path caminho(arquivo);
        const fs::path invalido = caminho.parent_path() / (kPrefixoInvalido + caminho.filename().string());
        std::error_code erro;
        fs::rename(caminho, invalido, erro);
        Avisa("O arquivo \"" + arquivo + "\" não é um documento válido e não foi importado" +
              (erro ? std::string() : "; foi renomeado para \"" + invalido.string() + "\"") +
              ". O documento guardado no banco de dados foi mantido.\n" + defeito);
        return;
    }
    // Only a committed store may set the file aside: otherwise the document
    // would never reach the database.
    if (GravaDocumento(nome, *conteudo)) SeparaArquivoImportado(arquivo);
}

void XmlFileStore::Avisa(const std::string& texto) const {
    if (avisa_) avisa_(texto);
}

std::optional<Bytes> XmlFileStore::LeDocumento(const std::string& nome) {
    const auto linhas = conexao_.query("select ARQUIVO from XMLFORFILES where NOMEARQUIVO = ?", {nome});
    if (linhas.empty()) return std::nullopt;
    return linhas.rows[0][0].asBytes();
}

bool XmlFileStore::GravaDocumento(const std::string& nome, Bytes conteudo) {
    if (!conexao_.inTransaction()) conexao_.startTransaction();
    try {
        conexao_.execute(
            "update or insert into XMLFORFILES (NOMEARQUIVO, ARQUIVO) values (?, ?) matching (NOMEARQUIVO)",
            {nome, std::move(conteudo)});
    } catch (const fb::Error&) {
        // A refused row is not the user's to fix here: the caller keeps its
        // copy (an imported file stays on disk) and the store is unchanged.
        conexao_.rollback();
        return false;
    }
    conexao_.commit();
    return true;
}

}  // namespace vestrana
