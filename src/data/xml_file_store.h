#pragma once
// Named XML documents kept in the database (table XMLFORFILES): a document
// is a dataset's XML data packet stored under the upper-cased file name of a
// path. A file found on disk at that path is imported first: stored under its
// name and, once the store committed, renamed to "_IMPORTADO_" + its name in
// the same folder so it is not imported again. Only a regular file of the
// user's own is imported (never through a symbolic link, never a device). A
// dropped signature document that is not a data packet with the signature
// fields is renamed to "_INVALIDO_" + its name and reported; the stored
// document stays.
//
// Each store runs in a transaction of its own (joining one already open on
// the connection): committed when the database accepts the row, rolled back
// without a message when it refuses it. Other database errors propagate.
#include <functional>
#include <optional>
#include <string>

#include "base/variant.h"
#include "data/firebird/connection.h"
#include "dataset/dataset.h"

namespace vestrana {

// The signature document; a stored copy without the field CODLO is of an
// earlier layout and is discarded when loaded.
extern const char* const kNomeXmlAssinatura;

// Tells the user about a dropped file that was not imported (Portuguese).
using AvisoImportacao = std::function<void(const std::string&)>;

class XmlFileStore {
public:
    explicit XmlFileStore(fb::Connection& conexao, AvisoImportacao avisa = {})
        : conexao_(conexao), avisa_(std::move(avisa)) {}

    // Imports a disk file at `arquivo`, then tells whether a document of its
    // name is stored.
    bool XML_DB_EXISTE(const std::string& arquivo);

    // Stores the dataset (all its rows) as the document of `arquivo`'s name;
    // a dataset without rows stores nothing. After a successful store a disk
    // file at `arquivo` is set aside as if imported. True when stored.
    bool SAVE_XML_DB(DataSet& cds, const std::string& arquivo);

    // Imports a disk file at `arquivo`, then replaces the structure and rows
    // of `cds` with the stored document; `cds` is left as it was when there
    // is none. A stored document that is not a data packet throws AppError
    // and changes nothing.
    void LOAD_XML_DB(DataSet& cds, const std::string& arquivo);

private:
    void ImportaArquivo(const std::string& arquivo);
    void Avisa(const std::string& texto) const;
    std::optional<Bytes> LeDocumento(const std::string& nome);
    bool GravaDocumento(const std::string& nome, Bytes conteudo);

    fb::Connection& conexao_;
    AvisoImportacao avisa_;
};

}  // namespace vestrana
