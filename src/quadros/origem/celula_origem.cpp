/*
 * Moves amounts between dataset cells and origin trees. Writing stores the value and, while
 * recording is on, attaches the origin as the cell's note. Reading wraps that note in a new node
 * describing the row, so a tree can be followed from one quadro's cell into the cells it was
 * computed from. With recording off, only the values move.
 */
#include "quadros/origem/celula_origem.h"

#include "base/display_mask.h"

namespace vestrana {

namespace {

// Fields that tell a quadro's rows apart, in the order they are shown.
const char* const kCamposIdentificadores[] = {"QUADRO", "SEQ",      "ORDEM", "UG",    "FUNCAO", "SUBFUNCAO",
                                              "FONGRUPO", "VINGRUPO", "VINCODIGO", "CODRE", "RECEITA", "CATEC",
                                              "CONTA"};

void anota(DataSet& cds, const std::string& campo, const Montante& montante) {
    if (RegistroOrigens::ligado()) cds.fieldByName(campo).setNote(OrigemOuConstante(montante));
}

}  // namespace

void GravaMontante(DataSet& cds, const std::string& campo, const Montante& montante) {
    cds.fieldByName(campo).setValue(montante.valor);
    anota(cds, campo, montante);
}

void GravaMontanteFormatado(DataSet& cds, const std::string& campo, const std::string& mascara,
                            const Montante& montante) {
    // The cell gets the masked text, while the origin is taken from the unmasked amount.
    cds.fieldByName(campo).setValue(FormatFloat(mascara, montante.valor));
    anota(cds, campo, montante);
}

Montante MontanteDaCelula(DataSet& cds, const std::string& campo) {
    const Field celula = cds.fieldByName(campo);
    const double valor = celula.asFloat();
    if (!RegistroOrigens::ligado()) return valor;
    auto n = std::make_shared<NoOrigem>();
    n->operacao = Operacao::Leitura;
    n->valor = valor;
    n->descricao = DescreveCelula(cds, campo);
    const auto* anotada = dynamic_cast<const NoOrigem*>(celula.note().get());
    // A cell with no note, or with a note of another type, gets a constant as its part, so a
    // reading node has exactly one part, as Recalcula expects. The cast pointer shares ownership,
    // which keeps the origin alive after the dataset is gone.
    n->partes.push_back(anotada ? std::static_pointer_cast<const NoOrigem>(celula.note())
                                : Constante(valor, "valor sem origem registrada").origem);
    return {valor, n};
}

std::string DescreveCelula(DataSet& cds, const std::string& campo) {
    std::string texto;
    for (const char* nome : kCamposIdentificadores) {
        // Quadros have different columns, so a field is looked up only once known to exist. Null
        // and empty ones are left out.
        if (!cds.hasField(nome) || cds.fieldByName(nome).isNull()) continue;
        const std::string valor = cds.fieldByName(nome).asString();
        if (valor.empty()) continue;
        texto += (texto.empty() ? "" : ", ") + std::string(nome) + " " + valor;
    }
    texto += (texto.empty() ? "" : ", ") + campo;
    if (cds.hasField("TITULO") && !cds.fieldByName("TITULO").asString().empty())
        texto += ": " + cds.fieldByName("TITULO").asString();
    return texto;
}

}  // namespace vestrana
