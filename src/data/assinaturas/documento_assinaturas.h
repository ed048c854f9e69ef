#pragma once
// The report signatures: up to three blocks (left, centre, right) per entity,
// kept in the stored document kNomeXmlAssinatura as a dataset of one record
// per entity (COD_EMPRESA without leading zeros, "0" the consolidated entry).
#include <string>
#include <vector>

#include "data/xml_file_store.h"
#include "dataset/dataset.h"

namespace vestrana {

// The signature dataset's fields, in the order the stored document lists them.
const std::vector<FieldDef>& CamposAssinatura();

// Whether a document has the signature fields of the current layout or of
// the earlier one (without TIPO_ and CODLO).
bool TemCamposAssinatura(const DataSet& documento);

// Gives `cds` the signature fields and opens it without records.
void CriaAssinaturaVazia(DataSet& cds);

// Brings a document of the earlier layout to the current one, every record
// kept: the fields it lacks are added, TIPO_ with 0 (no role) and CODLO
// empty. A document of the current layout is left as it is.
void AtualizaLayoutAssinatura(DataSet& documento);

// Where the signature document is picked up from disk: the data folder
// followed by the document name.
std::string CaminhoXmlAssinatura(const std::string& pastaDocumentos);

// Loads the signature document into `cdsAssinatura` and filters it to the
// entity `codEmp` (leading zeros ignored). True when the dataset is open and
// filtered, whether or not the entity has a record; false for a blank code.
// A code that is not a number throws ConversionError.
bool VerificaAssinatura(XmlFileStore& store, DataSet& cdsAssinatura, const std::string& pastaDocumentos,
                        const std::string& codEmp);

// Which signature blocks a report shows: the FAZ_ flags of the first record
// the dataset shows (none when it shows no record).
struct RegioesAssinatura {
    bool esquerda = false;
    bool centro = false;
    bool direita = false;
    bool alguma() const { return esquerda || centro || direita; }
    bool operator==(const RegioesAssinatura&) const = default;
};
RegioesAssinatura RegioesVisiveis(DataSet& cdsAssinatura);

}  // namespace vestrana
