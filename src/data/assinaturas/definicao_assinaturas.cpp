/*
 * Keeps three signature slots per entity as one record of a stored document, and can fill a slot
 * from the role columns of TABEMPRESA. Reads and writes use different copies: Armazenadas looks in
 * the data module's dataset, which Carrega fills, while Altera changes the dataset the store hands
 * to its callback and then calls Carrega so that the two agree. Armazenadas does not load anything
 * itself, so the dataset must be loaded and unfiltered beforehand. Grava is an Altera whose change
 * replaces all three slots.
 */
#include "data/assinaturas/definicao_assinaturas.h"

#include "base/funcoes.h"
#include "data/BaseDados.h"
#include "data/assinaturas/documento_assinaturas.h"
#include "data/assinaturas/valida_assinaturas.h"

namespace vestrana {

namespace {

// Indexed both by LadoAssinatura and by the position in AssinaturasEntidade, so the order must
// follow the enum values 0, 1 and 2.
const char* const kLados[] = {"ESQUERDA", "CENTRO", "DIREITA"};

// The position is the tipo stored in each slot and also the index into sufixos in ColunasDoPapel.
// The two lists must keep the same order and length, and moving an entry would change the role
// that stored records stand for.
const std::vector<std::string> kPapeis = {
    "", "AUTORIDADE", "CONTADOR", "TESOUREIRO", "AUTORIZADOR DE DESPESA", "SECRETÁRIO DE FINANÇAS",
};

// The entity-table columns of each role: "NOME_", "CARGO_" and "CPF_"
// followed by the suffix; the accountant's role title is "CARGO_CONTADOR".
struct ColunasPapel {
    std::string nome;
    std::string cargo;
    std::string cpf;
};

// Role 2 gives NOME_CONT, CARGO_CONTADOR and CPF_CONT; role 3 gives NOME_TESOU, CARGO_TESOU and
// CPF_TESOU. The index is not checked here: DoCadastro lets only 1 to 5 through.
ColunasPapel ColunasDoPapel(int tipo) {
    static const char* const sufixos[] = {"", "AUTORID", "CONT", "TESOU", "ORDENA", "FINAN"};
    const std::string sufixo = sufixos[tipo];
    return {"NOME_" + sufixo, "CARGO_" + sufixo + (sufixo == "CONT" ? "ADOR" : ""), "CPF_" + sufixo};
}

// Blank for the unit: this module never signs by unit.
constexpr const char* kUnidade = "";

// Makes the entity's record current; false when it has none.
bool Localiza(DataSet& cds, const std::string& codEmp) {
    // CODLO is stored empty, which the document keeps as an absent value.
    for (cds.first(); !cds.eof(); cds.next())
        if (cds.value("COD_EMPRESA").asString() == codEmp && cds.value("CODLO").asString() == kUnidade) return true;
    // The cursor has run past the last record, so a caller must not read a current record after
    // false.
    return false;
}

// The slots of the current record.
AssinaturasEntidade LeRegistro(const DataSet& cds) {
    AssinaturasEntidade assinaturas;
    for (int i = 0; i < 3; ++i) {
        const std::string lado = kLados[i];
        // The values follow the declaration order of SlotAssinatura, which this positional
        // initialisation depends on.
        assinaturas[i] = {cds.value("FAZ_" + lado).asBool(), cds.value("NOME_" + lado).asString(),
                          cds.value("CARGO_" + lado).asString(), cds.value("CPF_" + lado).asString(),
                          cds.value("TIPO_" + lado).asInt()};
    }
    return assinaturas;
}

// Expects the dataset to be in edit or append state already, and leaves the post to the caller.
void EscreveRegistro(DataSet& cds, const std::string& codEmp, const AssinaturasEntidade& assinaturas) {
    cds.fieldByName("COD_EMPRESA").setValue(codEmp);
    cds.fieldByName("CODLO").setValue(kUnidade);
    for (int i = 0; i < 3; ++i) {
        const std::string lado = kLados[i];
        cds.fieldByName("FAZ_" + lado).setValue(assinaturas[i].mostra);
        cds.fieldByName("NOME_" + lado).setValue(assinaturas[i].nome);
        cds.fieldByName("CARGO_" + lado).setValue(assinaturas[i].cargo);
        cds.fieldByName("CPF_" + lado).setValue(assinaturas[i].cpf);
        cds.fieldByName("TIPO_" + lado).setValue(assinaturas[i].tipo);
    }
}

}  // namespace

const char* SufixoLado(LadoAssinatura lado) { return kLados[static_cast<int>(lado)]; }

const std::vector<std::string>& PapeisAssinatura() { return kPapeis; }

DefinicaoAssinaturas::DefinicaoAssinaturas(Tdm& dm) : dm_(dm) {}

std::string DefinicaoAssinaturas::caminhoDocumento() const { return CaminhoXmlAssinatura(dm_.pastaDocumentos()); }

std::vector<std::string> DefinicaoAssinaturas::ListaEntidades() {
    const fb::ResultSet rs = dm_.Conexao.query("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA");
    std::vector<std::string> itens;
    if (rs.empty()) return itens;
    // Code 0 stands for the consolidated accounts and is added by hand, not read from the table.
    // CodigoDoItem splits these texts at " - ", so the separator must stay the same in both
    // places.
    itens.push_back("0 - CONSOLIDADO");
    for (const auto& linha : rs.rows) itens.push_back(linha[0].asString() + " - " + linha[1].asString());
    return itens;
}

// "010 - NOME" gives "10". An item without the separator is taken whole, since find then returns
// npos.
std::string DefinicaoAssinaturas::CodigoDoItem(const std::string& item) {
    // The whole code before the separator: entity 100 is not entity 10.
    return ZerosEsquerda(Apara(item.substr(0, item.find(" - "))), 1);
}

void DefinicaoAssinaturas::Carrega() {
    DataSet& cds = dm_.CdsAssinatura;
    // VerificaAssinatura leaves this dataset filtered to one entity; with that filter still on,
    // Localiza would miss the records of the others.
    cds.setFiltered(false);
    cds.setFilter("");
    cds.close();
    if (!dm_.XML_DB_EXISTE(caminhoDocumento())) CriaAssinaturaVazia(cds);
    dm_.LOAD_XML_DB(cds, caminhoDocumento());
    // Localiza walks the records, which needs an open dataset even if the load left it closed.
    if (!cds.active()) cds.open();
}

AssinaturasEntidade DefinicaoAssinaturas::Armazenadas(const std::string& codEmp, bool* gravada) {
    const bool achou = Localiza(dm_.CdsAssinatura, codEmp);
    if (gravada) *gravada = achou;
    return achou ? LeRegistro(dm_.CdsAssinatura) : AssinaturasEntidade{};
}

std::optional<SlotAssinatura> DefinicaoAssinaturas::DoCadastro(const std::string& codEmp, int tipo) {
    // Index 0 is the blank role; the upper bound also protects the lookup in sufixos.
    if (tipo <= 0 || tipo >= static_cast<int>(kPapeis.size())) return std::nullopt;
    const fb::ResultSet rs = dm_.Conexao.query("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?", {codEmp});
    if (rs.empty()) return std::nullopt;
    const ColunasPapel colunas = ColunasDoPapel(tipo);
    return SlotAssinatura{true, rs.value(0, colunas.nome).asString(), rs.value(0, colunas.cargo).asString(),
                          rs.value(0, colunas.cpf).asString(), tipo};
}

bool DefinicaoAssinaturas::Grava(const std::string& codEmp, const AssinaturasEntidade& assinaturas) {
    // Altera checks the slots again, but doing it here refuses a bad value before the document is
    // locked and read.
    ConfereAssinaturas(codEmp, assinaturas);
    return Altera(codEmp, [&](AssinaturasEntidade& armazenadas) { armazenadas = assinaturas; });
}

bool DefinicaoAssinaturas::Altera(const std::string& codEmp,
                                  const std::function<void(AssinaturasEntidade&)>& altera) {
    const bool gravou = dm_.AlteraDocumentoXml(caminhoDocumento(), CriaAssinaturaVazia, [&](DataSet& documento) {
        // Searches the document just read under the lock, not CdsAssinatura, which may be older
        // than what others have saved since.
        const bool existe = Localiza(documento, codEmp);
        AssinaturasEntidade assinaturas = existe ? LeRegistro(documento) : AssinaturasEntidade{};
        altera(assinaturas);
        // Checked after altera has run and before edit or append, so a refused value throws while
        // the record is still untouched.
        ConfereAssinaturas(codEmp, assinaturas);
        if (existe) {
            // Localiza left the cursor on the entity's record, and that is the one overwritten.
            documento.edit();
        } else {
            documento.append();
        }
        EscreveRegistro(documento, codEmp, assinaturas);
        documento.post();
    });
    // What the form shows next is what is stored now, others' changes too.
    Carrega();
    // The reload above also happens when the store answered false, but an exception from the
    // change skips it.
    return gravou;
}

}  // namespace vestrana
