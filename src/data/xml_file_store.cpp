#include "data/xml_file_store.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/errors.h"
#include "dataset/xml_packet.h"

namespace vestrana {

const char* const kNomeXmlAssinatura = "ASSINATURA_RELATORIO_ENSINO.XML";

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefixoImportado = "_IMPORTADO_";
constexpr const char* kCampoLayoutAtual = "CODLO";

std::string NomeDocumento(const std::string& arquivo) {
    std::string nome = fs::path(arquivo).filename().string();
    std::transform(nome.begin(), nome.end(), nome.begin(), [](unsigned char c) { return std::toupper(c); });
    return nome;
}

Bytes LeArquivo(const fs::path& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    if (!entrada) throw AppError("Não foi possível ler o arquivo \"" + caminho.string() + "\".");
    return Bytes{std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>())};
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
    std::error_code erro;
    if (!fs::is_regular_file(arquivo, erro)) return;
    // Only a committed store may set the file aside: otherwise the document
    // would never reach the database.
    if (GravaDocumento(NomeDocumento(arquivo), LeArquivo(arquivo))) SeparaArquivoImportado(arquivo);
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
