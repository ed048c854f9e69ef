// Every total line of the quadros beside the sum of the lines it totals.
#include <cmath>
#include <utility>
#include <vector>

#include "quadros/conferencia/coerencia_quadros.h"

namespace vestrana {

// Shown instead of the success message as soon as an item has one difference.
// ConfereRepeticoesDoResumo uses the same text, since there too both sides of a comparison come
// from one computation over one reading of the journal.
const char* const kFalhaDoModulo =
    "Diferença nos números do próprio módulo, não do diário: não assine; informe o suporte com esta conferência.";

namespace {

// A part of a total: the rows that pass `filtro`, times `fator`, in the
// total's column or in `coluna` when given, of the total's dataset or of
// `dataSet` when given.
struct Parcela {
    // Must not be null: SomaDoQuadro reads its first character to decide whether to apply a
    // selection.
    const char* filtro;
    // -1 takes a deduction off the sum; a fraction such as 0.7 turns the part into a share of the
    // rows it selects.
    double fator = 1;
    // Null keeps the column under check. Quadro 4 names other columns here, so SALDO is compared
    // with SALDO_ANT + ENTRADAS - SAIDAS: 100 + 50 - 30 must print as 120.
    const char* coluna = nullptr;
    // Replaces the dataset but not the quadro: the minimum in cdsQ6B is 25 % of rows that stand in
    // cdsQ6A, both of Quadro 6.
    const char* dataSet = nullptr;
};

// How far a total may stand from the sum of its parts: nothing but the
// float's noise when the parts are the rounded amounts the total was made
// of; one rounding when the total is a share of them; a cent or two when the
// statement adds unrounded parts and rounds once.
constexpr double kExato = 0.001;
// Rounding to cents moves an amount by at most 0.005; the rest is room for float noise. 25 % of
// 100.02 is 25.005, so 25.00 and 25.01 both pass, while 25.02 is 0.015 away and is reported.
constexpr double kUmArredondamento = 0.0051;
// Two cents plus the same room for noise; a total three cents off is reported.
constexpr double kPartesNaoArredondadas = 0.0201;

// One total and its parts, compared once for each column of the table it belongs to.
struct LinhaDeTotal {
    const char* rotulo;
    const char* filtroTotal;
    std::vector<Parcela> parcelas;
    // The largest difference still accepted, the limit itself included.
    double tolerancia = kExato;
};

struct TotaisDoQuadro {
    // A table that continues another shares its item in the result, so it must directly follow it,
    // and the first table of the list needs a title of its own.
    const char* titulo;
    const char* quadro;
    const char* dataSet;
    // Every line is checked in every column here: the 11 lines of Quadro 1 in 3 columns make 33
    // comparisons.
    std::vector<const char*> colunas;
    std::vector<LinhaDeTotal> linhas;
};

const char* const kDeducoesFundeb = "(ORDEM >= 10) AND (ORDEM <= 32)";

// Built on the first call and kept, so the reference stays valid. The order of the tables is the
// order of the items in the result.
const std::vector<TotaisDoQuadro>& totaisDosQuadros() {
    static const std::vector<TotaisDoQuadro> tabela{
        {"Quadro 1: totais das receitas e deduções", "1", "cdsQ1", {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO"},
         {
             {"Próprios (2 = 3 + 10 + 20)", "SEQ = 2", {{"SEQ = 3"}, {"SEQ = 10"}, {"SEQ = 20"}}},
             {"Impostos (3)", "SEQ = 3", {{"SEQ = 4"}}},
             {"Dívida ativa (10)", "SEQ = 10", {{"SEQ = 11"}}},
             {"Juros e multas (20)", "SEQ = 20", {{"SEQ = 21"}}},
             {"Transferências (30 = 31 + 40)", "SEQ = 30", {{"SEQ = 31"}, {"SEQ = 40"}}},
             {"Federais (31)", "SEQ = 31", {{"SEQ = 32"}}},
             {"Estaduais (40)", "SEQ = 40", {{"SEQ = 41"}}},
             {"Total de receitas (50 = 2 + 30)", "SEQ = 50", {{"SEQ = 2"}, {"SEQ = 30"}}},
             {"Reduções de transferências (61 = 62 + 70)", "SEQ = 61", {{"SEQ = 62"}, {"SEQ = 70"}}},
             {"Deduções federais (62)", "SEQ = 62", {{"SEQ = 63"}}},
             {"Deduções estaduais (70)", "SEQ = 70", {{"SEQ = 71"}}},
         }},
        {"Quadro 4: saldo atual = saldo anterior + entradas - saídas", "4", "cdsQ4", {"SALDO"},
         {{"Todas as contas", "", {{"", 1, "SALDO_ANT"}, {"", 1, "ENTRADAS"}, {"", -1, "SAIDAS"}}}}},
        {"Quadro 5: receitas sem VAAR, mínimo de 70 % e despesas líquidas", "5", "cdsQ5A", {"VALOR1", "VALOR2"},
         {
             {"Receitas FUNDEB, exceto VAAR", "ORDEM = 9 AND SUBGRUPO = 'APLICAÇÕES'",
              {{"SUBGRUPO = 'RECEITAS' AND ORDEM <> 7 AND ORDEM <> 8"}},
              kPartesNaoArredondadas},
             {"Profissionais (70 %)", "ORDEM = 10 AND SUBGRUPO = 'APLICAÇÕES'",
              {{"ORDEM = 9 AND SUBGRUPO = 'APLICAÇÕES'", 0.7}},
              kPartesNaoArredondadas},
         }},
        {"", "5", "cdsQ5C", {"EMPENHADO", "LIQUIDADO", "PAGO"},
         {
             {"Total líquido (40)", "ORDEM = 40", {{"ORDEM = 1"}, {kDeducoesFundeb, -1}}},
             {"Profissionais, exceto VAAR, líquido (41)", "ORDEM = 41",
              {{"ORDEM = 2"}, {"(ORDEM >= 10) AND (ORDEM <= 12)", -1}}},
             {"Profissionais, VAAR, líquido (42)", "ORDEM = 42",
              {{"ORDEM = 3"}, {"(ORDEM >= 20) AND (ORDEM <= 22)", -1}}},
             {"Outras, líquido (43)", "ORDEM = 43", {{"ORDEM = 4"}, {"(ORDEM >= 30) AND (ORDEM <= 32)", -1}}},
         }},
        {"Quadro 5.1: despesas líquidas", "5.1", "cdsQ51B", {"EMPENHADO", "LIQUIDADO", "PAGO"},
         {
             {"Total líquido (30)", "ORDEM = 30", {{"ORDEM = 1"}, {"(ORDEM >= 10) AND (ORDEM <= 21)", -1}}},
             {"Magistério líquido (31)", "ORDEM = 31", {{"ORDEM = 2"}, {"(ORDEM = 10) OR (ORDEM = 11)", -1}}},
             {"Outras, líquido (32)", "ORDEM = 32", {{"ORDEM = 3"}, {"(ORDEM = 20) OR (ORDEM = 21)", -1}}},
         }},
        {"Quadro 6: mínimo de 25 % e despesas líquidas", "6", "cdsQ6B", {"VALOR1", "VALOR2"},
         {{"Aplicação mínima (25 %)", "ORDEM = 1", {{"SUBGRUPO = 'RECEITAS'", 0.25, nullptr, "cdsQ6A"}},
           kPartesNaoArredondadas}}},
        {"", "6", "cdsQ6C", {"EMPENHADO", "LIQUIDADO", "PAGO"},
         {
             {"Ensino fundamental líquido (30)", "ORDEM = 30", {{"ORDEM = 1"}, {"ORDEM = 10", -1}}},
             {"Educação infantil líquida (31)", "ORDEM = 31", {{"ORDEM = 2"}, {"ORDEM = 20", -1}}},
             {"Retenção ao FUNDEB líquida (32)", "ORDEM = 32", {{"ORDEM = 3"}, {"ORDEM = 25", -1}}},
         }},
    };
    return tabela;
}

// Quadro 8's totals and minimums, on its figures: a total, and the figures
// it adds up, each times its factor.
struct TotalDoResumo {
    // Opens the detail line of a difference, so it should let the reader find the line on the
    // printed quadro.
    const char* rotulo;
    FiguraResumo total;
    std::vector<std::pair<FiguraResumo, double>> parcelas;
    double tolerancia = kExato;
};

std::vector<std::pair<FiguraResumo, double>> receitasFundeb(double fator, bool comVAAR) {
    std::vector<std::pair<FiguraResumo, double>> parcelas;
    for (int ordem = 1; ordem <= 10; ++ordem)
        if (comVAAR || (ordem != 7 && ordem != 8)) parcelas.emplace_back(FiguraFundeb(ordem), fator);
    return parcelas;
}

// The 25 % minimum starts from the printed tax revenue, which has its own line above it, whereas
// the FUNDEB minimums go back to the single revenues and not to the printed FUNDEB total. A wrong
// FUNDEB total therefore does not by itself make its minimums differ.
const std::vector<TotalDoResumo>& totaisDoResumo() {
    static const std::vector<TotalDoResumo> tabela{
        {"Total da Receita de Impostos (3 = 1 + 2)",
         FiguraResumo::ReceitaImpostos,
         {{FiguraResumo::ImpostosProprios, 1}, {FiguraResumo::Transferencias, 1}}},
        {"Aplicação mínima de 25 %", FiguraResumo::MinimoEnsino, {{FiguraResumo::ReceitaImpostos, 0.25}},
         kUmArredondamento},
        {"Total do FUNDEB (20)", FiguraResumo::FundebTotal, receitasFundeb(1, true)},
        {"Magistério, mínimo de 70 %", FiguraResumo::MinimoProfissionais, receitasFundeb(0.7, false),
         kUmArredondamento},
        {"Aplicação total, mínimo de 90 %", FiguraResumo::MinimoFundeb, receitasFundeb(0.9, true),
         kUmArredondamento},
        {"Total do FUNDEF (32 = 30 + 31)",
         FiguraResumo::FundefTotal,
         {{FiguraResumo::FundefSaldo, 1}, {FiguraResumo::FundefAplicacoes, 1}}},
        {"Total de Rec.Vinculados (52 = 50 + 51)",
         FiguraResumo::VinculadosTotal,
         {{FiguraResumo::VinculadosRecebidos, 1}, {FiguraResumo::VinculadosSaldo, 1}}},
    };
    return tabela;
}

// The total lines of one dataset, counted in `comparados`; differences go to `item`.
void confere(QuadrosConferidos& quadros, const TotaisDoQuadro& totais, ItemConferencia& item, int& comparados) {
    for (const LinhaDeTotal& linha : totais.linhas) {
        for (const char* coluna : totais.colunas) {
            const SelecaoQuadro total{totais.quadro, totais.dataSet, linha.filtroTotal, coluna};
            double soma = 0;
            for (const Parcela& parcela : linha.parcelas) {
                // The column stored in this selection is not necessarily the one summed: the call
                // below passes the column explicitly, and that argument wins.
                const SelecaoQuadro parte{totais.quadro, parcela.dataSet ? parcela.dataSet : totais.dataSet,
                                          parcela.filtro, coluna};
                soma += parcela.fator * SomaDoQuadro(quadros, parte, parcela.coluna ? parcela.coluna : coluna);
            }
            // When no row passes the filter the sum is 0, so a missing total line shows up as a
            // difference unless its parts also come to about 0.
            const double impresso = SomaDoQuadro(quadros, total);
            // Counted before the comparison, so matching and differing totals both enter the
            // count.
            ++comparados;
            if (std::fabs(impresso - soma) <= linha.tolerancia) continue;
            // Nothing sets this back, so one difference marks the whole item even if all later
            // lines match.
            item.situacao = Situacao::Atencao;
            // Exactly one detail for each difference: fecha takes the number of details as the
            // number of differences, so any other text added here would falsify the count.
            item.detalhes.push_back(std::string(linha.rotulo) + " (" + coluna + "): impresso " + TextoReais(impresso) +
                                    ", soma das linhas " + TextoReais(soma));
        }
    }
}

// The counts and the message of an item whose totals are compared.
void fecha(ItemConferencia& item, int comparados) {
    // Assigned, not appended, because fecha runs again on the same item when a further table
    // continues it; the later call replaces the counts with the accumulated ones.
    item.valores = {{"Totais conferidos", static_cast<double>(comparados), FormaValor::Quantidade},
                    {"Diferentes", static_cast<double>(item.detalhes.size()), FormaValor::Quantidade}};
    item.mensagem = item.detalhes.empty() ? "Cada total é a soma das suas linhas." : kFalhaDoModulo;
}

// Works on Quadro 8's figures directly, without datasets or filters. Each total is a single
// amount, so the number compared is simply the size of the table.
ItemConferencia confereResumo(const FigurasResumo& figuras) {
    ItemConferencia item{"Coerência dos quadros", "Quadro 8: totais e mínimos do resumo"};
    for (const TotalDoResumo& linha : totaisDoResumo()) {
        double soma = 0;
        for (const auto& [figura, fator] : linha.parcelas) soma += fator * figuras[figura].valor;
        const double impresso = figuras[linha.total].valor;
        if (std::fabs(impresso - soma) <= linha.tolerancia) continue;
        item.situacao = Situacao::Atencao;
        item.detalhes.push_back(std::string(linha.rotulo) + ": impresso " + TextoReais(impresso) +
                                ", soma das linhas " + TextoReais(soma));
    }
    fecha(item, static_cast<int>(totaisDoResumo().size()));
    return item;
}

}  // namespace

// Gives one item for each titled table, in table order, and Quadro 8's item last.
std::vector<ItemConferencia> ConfereLinhasDeTotal(QuadrosConferidos& quadros) {
    std::vector<ItemConferencia> itens;
    // Lives outside the loop so that a continuing table adds to the count: 4 comparisons followed
    // by 12 in an untitled table end as 16.
    int comparados = 0;
    for (const TotaisDoQuadro& totais : totaisDosQuadros()) {
        // A table without a title continues the quadro of the one before it.
        if (*totais.titulo != '\0') {
            itens.emplace_back("Coerência dos quadros", totais.titulo);
            comparados = 0;
        }
        // Taken anew in each round, after the possible emplace_back, which may move the items and
        // would leave an older reference dangling.
        ItemConferencia& item = itens.back();
        confere(quadros, totais, item, comparados);
        // Closed after every table, since the loop does not look ahead to see whether the next one
        // continues this item.
        fecha(item, comparados);
    }
    itens.push_back(confereResumo(quadros.figurasResumo()));
    return itens;
}

}  // namespace vestrana
