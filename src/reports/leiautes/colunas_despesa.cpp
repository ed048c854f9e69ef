/*
 * Lays out the expense table from one list of column pairs, so that heads and values share the
 * same positions. ColunasDespesa turns the pairs into columns, TitulosDespesa draws the heads over
 * them and LinhaDespesa prints the row values in them. The heading functions return the y below
 * what they drew, which lets callers stack one piece under another.
 */
#include "reports/leiautes/colunas_despesa.h"

#include <array>

namespace vestrana::report {

namespace {

constexpr double kInicioPares = 112;
constexpr double kLarguraPar = 43;
constexpr double kLarguraValor = 27;

// `campo` names the amount's field; the percentage's field is the same name with "_PER" added.
struct ParDespesa {
    const char* campo;
    const char* titulo1;
    const char* titulo2;
};

constexpr std::array<ParDespesa, 4> kPares{{
    {"DOTACAO", "Dotação Atualizada", "(para o Exercício)"},
    {"EMPENHADO", "Despesa Empenhada", "(até o Período)"},
    {"LIQUIDADO", "Despesa Liquidada", "(até o Período)"},
    {"PAGO", "Despesa Paga", "(até o Período)"},
}};

// Pairs start at 112, 155, 198 and 241, and the last one ends at 284.
double inicioDoPar(std::size_t par) { return kInicioPares + kLarguraPar * static_cast<double>(par); }

}  // namespace

// Skipping pairs does not move the others left: with `primeiroPar` 1 the first column still starts
// at 155, and six columns come back.
std::vector<ColunaValor> ColunasDespesa(int primeiroPar) {
    std::vector<ColunaValor> colunas;
    for (std::size_t par = static_cast<std::size_t>(primeiroPar); par < kPares.size(); ++par) {
        const double x = inicioDoPar(par);
        colunas.push_back({x, kLarguraValor, kPares[par].campo, {"Valor"}, kMascaraValor});
        // The percentage takes what the amount leaves of the pair: 43 - 27 = 16.
        colunas.push_back({x + kLarguraValor, kLarguraPar - kLarguraValor, std::string(kPares[par].campo) + "_PER",
                           {"%"}, kMascaraPercentual});
    }
    return colunas;
}

double TitulosDespesa(ElementContainer& banda, double y, double largura, int primeiroPar) {
    const TextStyle estilo = Negrito(8, Align::Center);
    // This list begins at `primeiroPar`, so the loop subtracts it when indexing: with
    // `primeiroPar` 1, pair 2 takes entries 2 and 3.
    const std::vector<ColunaValor> colunas = ColunasDespesa(primeiroPar);
    for (std::size_t par = static_cast<std::size_t>(primeiroPar); par < kPares.size(); ++par) {
        const double x = inicioDoPar(par);
        TitulosDeColuna(banda, {{x, kLarguraPar, kPares[par].titulo1, kPares[par].titulo2}}, y, estilo);
        banda.hline(x + 2, y + 2 * kAlturaTexto + 0.3, kLarguraPar - 4, 0.5);
        // "Valor" and "%" over the pair's two columns.
        const auto valor = colunas.begin() + 2 * static_cast<std::ptrdiff_t>(par - static_cast<std::size_t>(primeiroPar));
        CabecasDasColunas(banda, std::vector<ColunaValor>(valor, valor + 2), y + 2 * kAlturaTexto + 0.6,
                          Negrito(8, Align::Right));
    }
    // Two title lines and the "Valor" line, plus the small gaps: the closing rule falls at y +
    // 12.4 and the result is y + 12.8.
    const double fim = y + 3 * kAlturaTexto + 1;
    banda.hline(0, fim, largura, 0.75);
    return fim + 0.4;
}

double CabecalhoDespesa(ElementContainer& banda, double y, double largura, const std::string& titulo) {
    // From y 0 the title block ends at 5.72, the heads start at 6.12 and the result is 18.92.
    return TitulosDespesa(banda, TituloEntreRegras(banda, y, largura, titulo) + 0.4, largura);
}

void TitulosNaContinuacao(Group& quadro, double largura) {
    // The returned y serves as the band height: 0.5 + 12.8 = 13.3.
    quadro.continuation.height = TitulosDespesa(quadro.continuation, 0.5, largura);
}

Group& GrupoDespesa(BandSet& corpo, double largura) {
    Group& grupo = corpo.addGroup("GRUPO");
    grupo.keepTogether = true;
    grupo.header.height = 5;
    grupo.header.hline(0, 0.2, largura, 0.75);
    grupo.header.text({0, 0.7, largura, 4}, "GRUPO", Negrito(9, Align::Center));
    return grupo;
}

std::vector<TextElement*> LinhaDespesa(Band& detalhe) {
    detalhe.height = 4;
    detalhe.text({0, 0.2, kLarguraTituloDespesa, kAlturaTexto}, "TITULO", {.size = 8});
    // Amounts and percentages alternate in the result, so index 2 is EMPENHADO and index 3
    // EMPENHADO_PER.
    return ValoresDaLinha(detalhe, ColunasDespesa(), 0.2, {.size = 8});
}

}  // namespace vestrana::report
