/*
 * Fills a single signature record for entity 1 and stores it as an XML document through the
 * connection, under the path CaminhoXmlAssinatura derives from the database folder. The table of
 * signers drives the loop: each signer's side becomes the suffix of the five fields that receive
 * the data, so three signers share one record.
 */
#include "demo/demo_signatures.h"

#include "data/assinaturas/documento_assinaturas.h"
#include "data/xml_file_store.h"
#include "dataset/dataset.h"

namespace vestrana::demo {

namespace {

struct Signatario {
    // Field name suffix: ESQUERDA fills NOME_ESQUERDA, CPF_ESQUERDA and so on, so it must match
    // the dataset's columns exactly.
    const char* lado;
    const char* nome;
    const char* cargo;
    const char* cpf;
    int tipo;
};

// The mayor, the accountant and the education secretary of entity 1.
const Signatario kSignatarios[] = {
    {"ESQUERDA", "HELENA MARTINS DE OLIVEIRA", "PREFEITA MUNICIPAL", "321.654.987-00", 1},
    {"CENTRO", "RAFAEL SOUZA ARAÚJO", "CONTADOR CRC 1SP234567/O-8", "456.789.123-11", 2},
    {"DIREITA", "CLÁUDIA REGINA FONSECA", "SECRETÁRIA MUNICIPAL DE EDUCAÇÃO", "789.123.456-22", 4},
};

}  // namespace

void WriteSignatures(fb::Connection& connection, const std::string& pastaBanco) {
    DataSet assinaturas("CdsAssinatura");
    CriaAssinaturaVazia(assinaturas);
    assinaturas.append();
    assinaturas.fieldByName("COD_EMPRESA").setValue("1");
    for (const Signatario& s : kSignatarios) {
        // A std::string, since a literal and a const char* cannot be joined with +.
        const std::string lado = s.lado;
        assinaturas.fieldByName("FAZ_" + lado).setValue(true);
        assinaturas.fieldByName("NOME_" + lado).setValue(s.nome);
        assinaturas.fieldByName("CARGO_" + lado).setValue(s.cargo);
        assinaturas.fieldByName("CPF_" + lado).setValue(s.cpf);
        assinaturas.fieldByName("TIPO_" + lado).setValue(s.tipo);
    }
    // Posted once, after the loop, because the signers are columns of one record and not rows.
    assinaturas.post();
    XmlFileStore(connection).SAVE_XML_DB(assinaturas, CaminhoXmlAssinatura(pastaBanco));
}

}  // namespace vestrana::demo
