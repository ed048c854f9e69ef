/*
 * Turns a computed projection into datasets and Portuguese sentences, without computing any amount
 * itself. One column list drives both the field definitions and the values of the projection rows,
 * while the premise row pairs each minimum with a field and a source text by position. The
 * sentences take the unit from the projection, so amounts in thousands are marked as such.
 */
#include "quadros/projecao_tabela.h"

#include <fmt/format.h>

#include "base/display_mask.h"
#include "quadros/origem/celula_origem.h"
#include "quadros/quadro_dataset.h"

namespace vestrana {

namespace {

// Where each minimum's forecast comes from, in the order of MinimosLegais.
const char* const kFontesDaPrevisao[] = {
    "receita de impostos (Quadro 1, total das receitas)",
    "FUNDEB exceto VAAR (Quadro 5, I a VI, IX e X)",
    "FUNDEB (Quadro 5, I a X)",
};
// Read by the index of a minimum, like kFontesDaPrevisao: a minimum added or moved in the
// projection needs the same change in both arrays, or an amount is labelled with another's source
// or the index runs past the end.
const char* const kCamposPremissa[] = {"PREVISAO_IMPOSTOS", "PREVISAO_FUNDEB_SEM_VAAR", "PREVISAO_FUNDEB"};

// "R$ 1.234,56", or "R$ 1.234,56 mil" in the unit R$ 1.000.
std::string reais(const Montante& valor, int grUnidIndex) {
    // Only the suffix depends on the unit; the amount is printed as it stands, already in that
    // unit.
    return "R$ " + FormatFloat("#,0.00;-#,0.00", valor.valor) + (grUnidIndex == 0 ? "" : " mil");
}

// The g format drops trailing zeros: 25.0 reads "25 %" and 12.5 would read "12.5 %".
std::string percentualMinimo(const ProjecaoMinimo& minimo) { return fmt::format("{:g} %", minimo.minimo->percentual); }

}  // namespace

const std::vector<ColunaProjecao>& ColunasProjecao() {
    using P = ProjecaoMinimo;
    // Each entry holds a pointer to a member of ProjecaoMinimo, so a new amount column needs only
    // a line here to be defined and filled.
    static const std::vector<ColunaProjecao> colunas{
        {"ARRECADADO", "Arrecadado\naté a data", &P::arrecadado},
        {"PREVISTO", "Previsão\natualizada", &P::previsto},
        {"A_ARRECADAR", "A arrecadar\naté 31/12", &P::aArrecadar},
        {"BASE_ANUAL", "Base do ano", &P::baseAnual},
        {"MINIMO_ANUAL", "Mínimo do ano", &P::minimoAnual},
        {"APLICADO", "Aplicado\n(liquidado)", &P::aplicado},
        {"FALTA", "Falta liquidar\naté 31/12", &P::falta},
        {"POR_MES", "Por mês", &P::porMes},
    };
    return colunas;
}

std::string NotaDaProjecao(const ProjecaoMinimo& minimo) {
    return minimo.arrecadadoAcimaDoPrevisto()
               ? "Receita arrecadada acima da previsão atualizada: a base do ano é o arrecadado."
               : "";
}

std::string PremissaDaProjecao(const ProjecaoExercicio& projecao) {
    std::string texto = "Supõe que a receita prevista seja arrecadada como orçada; previsões atualizadas usadas:";
    for (std::size_t i = 0; i < projecao.minimos.size(); ++i)
        texto += std::string(i ? ";" : "") + " " + kFontesDaPrevisao[i] + " " +
                 reais(projecao.minimos[i].previsto, projecao.grUnidIndex);
    return texto + ".";
}

std::string FraseDaProjecao(const ProjecaoMinimo& minimo, const ProjecaoExercicio& projecao) {
    const std::string inicio = "Para atingir " + percentualMinimo(minimo) + " até 31/12 ";
    // ProjetaMinimo sets the missing amount to 0 once the minimum is met, so this case must come
    // before the sentences that quote an amount.
    if (minimo.falta.valor <= 0)
        return inicio + "nada mais falta liquidar: o aplicado já alcança o mínimo sobre a receita prevista.";
    const std::string falta = "faltam " + reais(minimo.falta, projecao.grUnidIndex);
    // With no month left the monthly amount equals the whole missing amount, so only one is
    // quoted. With 300,00 missing and 3 months left, the last sentence gives 100,00 per month.
    if (projecao.mesesRestantes == 0) return inicio + falta + ", de uma vez: não resta mês inteiro no exercício.";
    return inicio + falta + ", cerca de " + reais(minimo.porMes, projecao.grUnidIndex) + " por mês.";
}

void PreencheDataSetProjecao(const ProjecaoExercicio& projecao, DataSet& cds) {
    std::vector<FieldDef> campos{
        {"ORDEM", FieldType::Integer}, {"MINIMO", FieldType::Integer}, {"TITULO", FieldType::String, 60}};
    for (const ColunaProjecao& coluna : ColunasProjecao()) campos.push_back({coluna.campo, FieldType::Double});
    campos.push_back({"MESES", FieldType::Integer});
    campos.push_back({"NOTA", FieldType::String, 100});
    PreparaDataSet(cds, campos);
    int ordem = 0;
    for (const ProjecaoMinimo& minimo : projecao.minimos) {
        cds.append();
        cds.fieldByName("ORDEM").setValue(++ordem);
        // The cast cuts any decimals; this whole number is the key an origin request uses to find
        // the row, as in MINIMO=25.
        cds.fieldByName("MINIMO").setValue(static_cast<int>(minimo.minimo->percentual));
        cds.fieldByName("TITULO").setValue(minimo.minimo->nome);
        // GravaMontante takes the whole Montante and not just its number, which lets the cell keep
        // its origin.
        for (const ColunaProjecao& coluna : ColunasProjecao()) GravaMontante(cds, coluna.campo, minimo.*coluna.valor);
        cds.fieldByName("MESES").setValue(projecao.mesesRestantes);
        cds.fieldByName("NOTA").setValue(NotaDaProjecao(minimo));
        cds.post();
    }
    FinalizaDataSet(cds, "");
}

void PreencheDataSetPremissa(const ProjecaoExercicio& projecao, DataSet& cds) {
    std::vector<FieldDef> campos;
    for (const char* campo : kCamposPremissa) campos.push_back({campo, FieldType::Double});
    campos.push_back({"PREMISSA", FieldType::String, 400});
    PreparaDataSet(cds, campos);
    cds.append();
    // Fills one field per minimum in the single row appended above, before the post that ends it.
    for (std::size_t i = 0; i < projecao.minimos.size(); ++i)
        GravaMontante(cds, kCamposPremissa[i], projecao.minimos[i].previsto);
    cds.fieldByName("PREMISSA").setValue(PremissaDaProjecao(projecao));
    cds.post();
    FinalizaDataSet(cds, "");
}

}  // namespace vestrana
