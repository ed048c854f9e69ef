/*
 * Derives everything from one table of field definitions: the empty signature dataset, the layout
 * checks and the upgrade from the earlier layout. VerificaAssinatura opens the dataset if needed,
 * loads the stored document into it and filters it to one entity. RegioesVisiveis then reads the
 * block flags from the first record that filter lets through.
 */
#include "data/assinaturas/documento_assinaturas.h"

#include <algorithm>
#include <filesystem>

#include "base/funcoes.h"

namespace vestrana {

namespace {

// A field added here reaches the dataset's creation, both layout checks and the conversion. If the
// earlier layout lacks it, SoDoLayoutAtual must recognise it too, or documents of that layout fail
// TemCamposAssinatura.
const std::vector<FieldDef> kCamposAssinatura = {
    {"COD_EMPRESA", FieldType::String, 6},     {"FAZ_ESQUERDA", FieldType::Boolean},
    {"NOME_ESQUERDA", FieldType::String, 200}, {"CARGO_ESQUERDA", FieldType::String, 200},
    {"CPF_ESQUERDA", FieldType::String, 20},   {"FAZ_CENTRO", FieldType::Boolean},
    {"NOME_CENTRO", FieldType::String, 200},   {"CARGO_CENTRO", FieldType::String, 200},
    {"CPF_CENTRO", FieldType::String, 20},     {"NOME_DIREITA", FieldType::String, 200},
    {"CARGO_DIREITA", FieldType::String, 200}, {"CPF_DIREITA", FieldType::String, 20},
    {"TIPO_ESQUERDA", FieldType::Integer},     {"TIPO_CENTRO", FieldType::Integer},
    {"TIPO_DIREITA", FieldType::Integer},      {"FAZ_DIREITA", FieldType::Boolean},
    {"CODLO", FieldType::String, 6},
};

// Fields the earlier layout did not have.
bool SoDoLayoutAtual(const std::string& campo) { return campo == "CODLO" || campo.rfind("TIPO_", 0) == 0; }

}  // namespace

const std::vector<FieldDef>& CamposAssinatura() { return kCamposAssinatura; }

bool TemCamposAssinatura(const DataSet& documento) {
    return std::all_of(kCamposAssinatura.begin(), kCamposAssinatura.end(), [&](const FieldDef& campo) {
        return SoDoLayoutAtual(campo.name) || documento.hasField(campo.name);
    });
}

void CriaAssinaturaVazia(DataSet& cds) {
    // Closing and clearing come first so that a dataset already in use does not keep its old
    // definitions beside the new ones.
    cds.close();
    cds.clearFieldDefs();
    for (const FieldDef& campo : kCamposAssinatura) cds.addFieldDef(campo.name, campo.type, campo.size, campo.required);
    cds.createDataSet();
}

void AtualizaLayoutAssinatura(DataSet& documento) {
    // Stricter than TemCamposAssinatura: here a missing CODLO or TIPO_ field also counts, since it
    // is what calls for the conversion.
    const bool atual = std::all_of(kCamposAssinatura.begin(), kCamposAssinatura.end(),
                                   [&](const FieldDef& campo) { return documento.hasField(campo.name); });
    if (atual) return;
    DataSet convertido;
    CriaAssinaturaVazia(convertido);
    convertido.appendAllFrom(documento);
    convertido.forEach([](DataSet& registro) {
        registro.edit();
        for (const FieldDef& campo : kCamposAssinatura) {
            // Only null values of the newer fields are filled. A document that has TIPO_CENTRO = 2
            // but no CODLO keeps the 2 and gains just the empty CODLO.
            if (!SoDoLayoutAtual(campo.name) || !registro.fieldByName(campo.name).isNull()) continue;
            registro.fieldByName(campo.name).setValue(campo.type == FieldType::Integer ? Variant(0) : Variant(""));
        }
        registro.post();
    });
    // The records are completed in a separate dataset, and documento is overwritten only once all
    // of them are done.
    documento.copyFrom(convertido);
}

std::string CaminhoXmlAssinatura(const std::string& pastaDocumentos) {
    return (std::filesystem::path(pastaDocumentos) / kNomeXmlAssinatura).string();
}

bool VerificaAssinatura(XmlFileStore& store, DataSet& cdsAssinatura, const std::string& pastaDocumentos,
                        const std::string& codEmp) {
    // Without a stored document the dataset stays as it is, so a first use
    // needs it open with the signature fields.
    if (!cdsAssinatura.active()) CriaAssinaturaVazia(cdsAssinatura);
    // The load comes before the code check, so a blank codEmp returns false with the document
    // loaded and no filter set by this call.
    store.LOAD_XML_DB(cdsAssinatura, CaminhoXmlAssinatura(pastaDocumentos));
    if (TextoEmBranco(codEmp)) return false;
    // Codes are stored without leading zeros: "0002" is the entity "2".
    const std::string codigo = ZerosEsquerda(codEmp, 1);
    cdsAssinatura.setFilter(" COD_EMPRESA = '" + codigo + "'");
    cdsAssinatura.setFiltered(true);
    return true;
}

RegioesAssinatura RegioesVisiveis(DataSet& cdsAssinatura) {
    if (!cdsAssinatura.active()) return {};
    // This moves the caller's cursor to the first record the filter shows.
    cdsAssinatura.first();
    if (cdsAssinatura.eof()) return {};
    // The values fill RegioesAssinatura by position, so they must stay in its order: esquerda,
    // centro, direita.
    return {cdsAssinatura.fieldByName("FAZ_ESQUERDA").asBoolean(), cdsAssinatura.fieldByName("FAZ_CENTRO").asBoolean(),
            cdsAssinatura.fieldByName("FAZ_DIREITA").asBoolean()};
}

}  // namespace vestrana
