#pragma once
// Named XML documents kept in the database (table XMLFORFILES): a document
// is a dataset's XML data packet stored under the upper-cased file name of a
// path. A file found on disk at that path is imported first: stored under its
// name and, once the store committed, renamed to "_IMPORTADO_" + its name in
// the same folder so it is not imported again. Only a regular file of the
// user's own is imported (never through a symbolic link, never a device).
// A dropped signature document is imported whole, in either layout the suite
// writes (the earlier one brought to the current layout), and stored as the
// well-formed XML 1.0 packet of what it holds. One that is not a data packet
// with the signature fields, or whose values XML 1.0 cannot carry, is renamed
// to "_INVALIDO_" + its name ("_INVALIDO_2_" + its name, and so on, when an
// earlier rejected file holds that name) and reported; the stored document
// stays.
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

// The signature document; a stored copy without the fields CODLO and TIPO_
// is of the earlier layout and is read in the current one, never deleted.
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
    // and changes nothing, in `cds` and in the database.
    void LOAD_XML_DB(DataSet& cds, const std::string& arquivo);

    // Changes the stored document of `arquivo`'s name as one step, so that
    // writers of different records at the same moment all keep their
    // changes. A dropped file is imported first. Then, in one transaction,
    // the document's row is locked (made, when there is none, which holds it
    // the same way), the document read again under the lock (`vazio` gives
    // the structure when none is stored), handed to `altera` and written
    // back. A writer that still collides with another is retried; after a
    // few tries it throws AppError telling that someone saved at the same
    // moment. Any failure rolls back: the document is whole, old or new.
    // False when the database refused the document (nothing changed).
    // Needs a connection without an open transaction.
    bool AlteraDocumento(const std::string& arquivo, const std::function<void(DataSet&)>& vazio,
                         const std::function<void(DataSet&)>& altera);

private:
    void ImportaArquivo(const std::string& arquivo);
    // One try of ImportaArquivo, in the transaction it opens.
    void ImportaSobTrava(const std::string& arquivo, const std::string& nome);
    // Opens a transaction and locks the document's row (made when there is
    // none); its stored content, if any.
    std::optional<Bytes> TravaDocumento(const std::string& nome);
    void Avisa(const std::string& texto) const;
    std::optional<Bytes> LeDocumento(const std::string& nome);
    bool GravaDocumento(const std::string& nome, Bytes conteudo);
    // One try of AlteraDocumento, in the transaction it opens.
    void AlteraSobTrava(const std::string& nome, const std::function<void(DataSet&)>& vazio,
                        const std::function<void(DataSet&)>& altera);
    void Desfaz();

    fb::Connection& conexao_;
    AvisoImportacao avisa_;
};

}  // namespace vestrana
