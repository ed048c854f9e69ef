#include "data/xml_file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "base/errors.h"
#include "base/texto_utf8.h"
#include "data/assinaturas/documento_assinaturas.h"
#include "data/firebird/write_conflict.h"
#include "dataset/xml_packet.h"

namespace vestrana {

const char* const kNomeXmlAssinatura = "ASSINATURA_RELATORIO_ENSINO.XML";

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefixoImportado = "_IMPORTADO_";
constexpr const char* kPrefixoInvalido = "_INVALIDO_";
// Writers of one document queue on its row lock; a collision is a rare race
// at the moment one commits, so a few tries are plenty.
constexpr int kTentativasAlteracao = 8;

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

// The first value of the document that XML 1.0 cannot carry, named by
// record and field; empty when there is none.
std::string DefeitoValores(DataSet& documento) {
    std::string defeito;
    int registro = 0;
    documento.forEach([&](DataSet& linha) {
        ++registro;
        for (const FieldDef& campo : linha.fieldDefs()) {
            if (!defeito.empty() || campo.type != FieldType::String) continue;
            if (const auto problema = DefeitoTextoXml(linha.value(campo.name).asString()))
                defeito = "o campo " + campo.name + " do registro " + std::to_string(registro) +
                          (linha.hasField("COD_EMPRESA") ? " (entidade " + linha.value("COD_EMPRESA").asString() + ")"
                                                         : std::string()) +
                          " " + *problema;
        }
    });
    return defeito;
}

// The signature document a dropped file holds, in the current layout, or
// why it may not replace the stored one.
struct DocumentoLido {
    DataSet documento;
    std::string defeito;
};

void LeAssinaturaSolta(DocumentoLido& lido, const Bytes& conteudo) {
    try {
        LoadFromXmlPacket(lido.documento, conteudo.data);
    } catch (const std::exception& erro) {
        lido.defeito = erro.what();
        return;
    }
    if (!TemCamposAssinatura(lido.documento)) {
        lido.defeito = "faltam campos das assinaturas";
        return;
    }
    lido.defeito = DefeitoValores(lido.documento);
    AtualizaLayoutAssinatura(lido.documento);
}

// A rejected file takes the first "_INVALIDO_" name no earlier rejected file
// holds; never renamed over one. Empty when it could not be renamed.
std::string SeparaArquivoInvalido(const fs::path& caminho) {
    const std::string nome = caminho.filename().string();
    for (int numero = 1; numero < 1000; ++numero) {
        const std::string prefixo =
            numero == 1 ? std::string(kPrefixoInvalido) : kPrefixoInvalido + std::to_string(numero) + "_";
        const fs::path destino = caminho.parent_path() / (prefixo + nome);
        if (renameat2(AT_FDCWD, caminho.c_str(), AT_FDCWD, destino.c_str(), RENAME_NOREPLACE) == 0)
            return destino.string();
        if (errno != EEXIST) return {};
    }
    return {};
}

// A short pause before trying again, different for each writer, so that
// colliding writers do not collide again.
void EsperaAntesDeTentar(int tentativa) {
    thread_local std::minstd_rand sorteio(std::random_device{}());
    std::uniform_int_distribution<int> milissegundos(5, 20 * tentativa);
    std::this_thread::sleep_for(std::chrono::milliseconds(milissegundos(sorteio)));
}

// A file that cannot be renamed stays where it is and is imported again on
// the next use; nothing else depends on the rename. The new name, or ""
// when it stayed.
std::string SeparaArquivoImportado(const std::string& arquivo) {
    const fs::path caminho(arquivo);
    const fs::path destino = caminho.parent_path() / (kPrefixoImportado + caminho.filename().string());
    std::error_code erro;
    fs::rename(caminho, destino, erro);
    return erro ? std::string() : destino.string();
}

// Every row is stored, whatever the filter shows.
bool TemRegistros(DataSet& cds) { return cds.active() && !cds.cloneCursor()->isEmpty(); }

// The stored document; the signature document always in the current layout.
void LePacote(DataSet& destino, const Bytes& conteudo, const std::string& nome) {
    try {
        LoadFromXmlPacket(destino, conteudo.data);
    } catch (const std::exception& erro) {
        throw AppError("O documento \"" + nome + "\" guardado no banco de dados não pôde ser lido e foi mantido "
                       "como está. Grave-o de novo pela janela que o edita ou coloque um documento válido na pasta "
                       "de dados.\n" + erro.what());
    }
    if (nome == kNomeXmlAssinatura) AtualizaLayoutAssinatura(destino);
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
    cds.copyFrom(documento);
}

bool XmlFileStore::AlteraDocumento(const std::string& arquivo, const std::function<void(DataSet&)>& vazio,
                                   const std::function<void(DataSet&)>& altera) {
    ImportaArquivo(arquivo);
    const std::string nome = NomeDocumento(arquivo);
    for (int tentativa = 1;; ++tentativa) {
        try {
            AlteraSobTrava(nome, vazio, altera);
            return true;
        } catch (const fb::Error& erro) {
            Desfaz();
            const bool colisao = fb::isWriteConflict(erro) || fb::isDuplicateKey(erro);
            if (!colisao) return false;
            if (tentativa == kTentativasAlteracao)
                throw AppError("Outra estação gravou o documento \"" + nome + "\" neste mesmo momento e a "
                               "gravação não foi feita; nada foi alterado. Tente gravar novamente.");
            EsperaAntesDeTentar(tentativa);
        } catch (...) {
            Desfaz();
            throw;
        }
    }
}

std::optional<Bytes> XmlFileStore::TravaDocumento(const std::string& nome) {
    conexao_.startTransaction();
    // The lock makes every other writer of the document wait here until
    // this transaction ends, and then read what it stored.
    const auto atual =
        conexao_.query("select ARQUIVO from XMLFORFILES where NOMEARQUIVO = ? with lock", {nome});
    if (atual.empty()) {
        // A new row holds its key the same way: a second writer waits on it
        // and then collides, and tries again on the stored row.
        conexao_.execute("insert into XMLFORFILES (NOMEARQUIVO) values (?)", {nome});
        return std::nullopt;
    }
    if (atual.rows[0][0].isNull()) return std::nullopt;
    return atual.rows[0][0].asBytes();
}

void XmlFileStore::AlteraSobTrava(const std::string& nome, const std::function<void(DataSet&)>& vazio,
                                  const std::function<void(DataSet&)>& altera) {
    const std::optional<Bytes> atual = TravaDocumento(nome);
    DataSet documento;
    if (atual) LePacote(documento, *atual, nome);
    else vazio(documento);
    altera(documento);
    if (const std::string defeito = DefeitoValores(documento); !defeito.empty())
        throw AppError("O documento \"" + nome + "\" não foi gravado: " + defeito +
                       ". Corrija esse valor e grave de novo.");
    conexao_.execute("update XMLFORFILES set ARQUIVO = ? where NOMEARQUIVO = ?",
                     {Bytes{SaveToXmlPacket(documento)}, nome});
    conexao_.commit();
}

void XmlFileStore::Desfaz() {
    try {
        conexao_.rollback();
    } catch (const fb::Error&) {
        // The transaction ended with the failure that ends this change.
    }
}

void XmlFileStore::ImportaArquivo(const std::string& arquivo) {
    struct stat info {};
    if (lstat(arquivo.c_str(), &info) != 0) return;
    // Under the document's lock, like every change of it: a workstation that
    // altered the document after another imported the file never sees its
    // change replaced by a second import of the same file.
    const std::string nome = NomeDocumento(arquivo);
    for (int tentativa = 1; tentativa <= kTentativasAlteracao; ++tentativa) {
        try {
            ImportaSobTrava(arquivo, nome);
            return;
        } catch (const fb::Error& erro) {
            Desfaz();
            // A refused store leaves the file to be imported by a later use.
            if (!fb::isWriteConflict(erro) && !fb::isDuplicateKey(erro)) return;
            EsperaAntesDeTentar(tentativa);
        } catch (...) {
            Desfaz();
            throw;
        }
    }
}

void XmlFileStore::ImportaSobTrava(const std::string& arquivo, const std::string& nome) {
    TravaDocumento(nome);
    // Read again under the lock: the workstation that held it may have
    // imported the file and set it aside meanwhile.
    struct stat info {};
    if (lstat(arquivo.c_str(), &info) != 0) {
        Desfaz();
        return;
    }
    const auto conteudo = LeArquivoDoUsuario(arquivo);
    if (!conteudo) {
        Desfaz();
        Avisa("O arquivo \"" + arquivo + "\" não foi importado: só um arquivo comum do próprio usuário " +
              "(não um link simbólico nem um dispositivo) é importado.");
        return;
    }
    Bytes armazenado = *conteudo;
    // Only the signature document has a form the module knows.
    if (nome == kNomeXmlAssinatura) {
        DocumentoLido lido;
        LeAssinaturaSolta(lido, *conteudo);
        if (!lido.defeito.empty()) {
            Desfaz();
            const std::string invalido = SeparaArquivoInvalido(arquivo);
            Avisa("O arquivo \"" + arquivo + "\" não é um documento de assinaturas válido e não foi importado" +
                  (invalido.empty() ? std::string() : "; foi renomeado para \"" + invalido + "\"") +
                  ". As assinaturas guardadas no banco de dados foram mantidas.\n" + lido.defeito);
            return;
        }
        armazenado = Bytes{SaveToXmlPacket(lido.documento)};
    }
    conexao_.execute("update XMLFORFILES set ARQUIVO = ? where NOMEARQUIVO = ?", {std::move(armazenado), nome});
    // Set aside before the lock is released, so that the next holder finds
    // no file; put back when the store does not commit.
    const std::string separado = SeparaArquivoImportado(arquivo);
    try {
        conexao_.commit();
    } catch (...) {
        if (!separado.empty()) renameat2(AT_FDCWD, separado.c_str(), AT_FDCWD, arquivo.c_str(), RENAME_NOREPLACE);
        throw;
    }
}

void XmlFileStore::Avisa(const std::string& texto) const {
    if (avisa_) avisa_(texto);
}

std::optional<Bytes> XmlFileStore::LeDocumento(const std::string& nome) {
    // Read in a snapshot: a read-committed read can find the document's blob
    // already collected when another workstation replaced it meanwhile.
    const bool propria = !conexao_.inTransaction();
    if (propria) conexao_.startReadOnlySnapshot();
    fb::ResultSet linhas;
    try {
        linhas = conexao_.query("select ARQUIVO from XMLFORFILES where NOMEARQUIVO = ?", {nome});
    } catch (...) {
        if (propria) Desfaz();
        throw;
    }
    if (propria) conexao_.commit();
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
