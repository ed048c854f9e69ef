// The figures Quadro 8 repeats, each beside the figure of its source quadro.
#include <cmath>
#include <string>

#include "quadros/UClasseEnsinoQuadro1.h"
#include "quadros/UClasseEnsinoQuadro9.h"
#include "quadros/conferencia/coerencia_quadros.h"

namespace vestrana {

namespace {

// Upper half: one amount each.
struct RepeticaoFigura {
    const char* rotulo;
    FiguraResumo figura;
    // Names its own column, unlike the sources of the lower half, because each figure here is one
    // amount.
    SelecaoQuadro fonte;
};

// Revenues 9 and 10 also need the subgroup in their filter: cdsQ5A uses the same ORDEM numbers for
// lines under APLICAÇÕES, and without it the sum would add the revenue and the application line
// together. Revenues 1 to 8 are selected by ORDEM alone.
const std::vector<RepeticaoFigura>& valoresDoResumo() {
    static const std::vector<RepeticaoFigura> tabela{
        {"Impostos Próprios", FiguraResumo::ImpostosProprios, {"1", "cdsQ1", kLinhaQ1Proprios, "ACUMULADO"}},
        {"Transferências Constitucionais", FiguraResumo::Transferencias, {"1", "cdsQ1", kLinhaQ1Transferencias, "ACUMULADO"}},
        {"Total da Receita de Impostos", FiguraResumo::ReceitaImpostos, {"1", "cdsQ1", kLinhaQ1TotalReceitas, "ACUMULADO"}},
        {"FUNDEB (I)", FiguraResumo::Fundeb1, {"5", "cdsQ5A", "ORDEM = 1", "VALOR2"}},
        {"FUNDEB (II)", FiguraResumo::Fundeb2, {"5", "cdsQ5A", "ORDEM = 2", "VALOR2"}},
        {"FUNDEB (III)", FiguraResumo::Fundeb3, {"5", "cdsQ5A", "ORDEM = 3", "VALOR2"}},
        {"FUNDEB (IV)", FiguraResumo::Fundeb4, {"5", "cdsQ5A", "ORDEM = 4", "VALOR2"}},
        {"FUNDEB (V)", FiguraResumo::Fundeb5, {"5", "cdsQ5A", "ORDEM = 5", "VALOR2"}},
        {"FUNDEB (VI)", FiguraResumo::Fundeb6, {"5", "cdsQ5A", "ORDEM = 6", "VALOR2"}},
        {"FUNDEB (VII)", FiguraResumo::Fundeb7, {"5", "cdsQ5A", "ORDEM = 7", "VALOR2"}},
        {"FUNDEB (VIII)", FiguraResumo::Fundeb8, {"5", "cdsQ5A", "ORDEM = 8", "VALOR2"}},
        {"FUNDEB (IX)", FiguraResumo::Fundeb9, {"5", "cdsQ5A", "ORDEM = 9 AND SUBGRUPO = 'RECEITAS'", "VALOR2"}},
        {"FUNDEB (X)", FiguraResumo::Fundeb10, {"5", "cdsQ5A", "ORDEM = 10 AND SUBGRUPO = 'RECEITAS'", "VALOR2"}},
        {"FUNDEF: Saldo de Exer.Anteriores", FiguraResumo::FundefSaldo, {"5.1", "cdsQ51A", "ORDEM = 1", "VALOR"}},
        {"FUNDEF: Aplicações Financeiras", FiguraResumo::FundefAplicacoes, {"5.1", "cdsQ51A", "ORDEM = 2", "VALOR"}},
        {"Total do FUNDEF", FiguraResumo::FundefTotal, {"5.1", "cdsQ51A", "ORDEM = 3", "VALOR"}},
    };
    return tabela;
}

// Lower half: the committed, liquidated and paid amounts of each row.
struct RepeticaoAplicacao {
    const char* rotulo;
    AplicacaoResumo aplicacao;
    // Its `coluna` is not read: the comparison passes each name of kColunasAplicacao instead, so
    // this selection must not go to the SomaDoQuadro that takes no column.
    SelecaoQuadro fonte;
};

// Own resources are the one row here without a single source line: Quadro 8 shows one amount where
// Quadro 6 has three net lines, so the filter takes 30, 31 and 32 and their sum is compared. With
// net lines of 500, 200 and 100, Quadro 8 must show 800.
const std::vector<RepeticaoAplicacao>& aplicacoesDoResumo() {
    static const std::vector<RepeticaoAplicacao> tabela{
        {"Recursos Próprios - Ed. Básica", AplicacaoResumo::RecursosProprios,
         {"6", "cdsQ6C", "(ORDEM = 30) OR (ORDEM = 31) OR (ORDEM = 32)", ""}},
        {"FUNDEB - Profissionais, exceto VAAR", AplicacaoResumo::FundebProfissionais, {"5", "cdsQ5C", "ORDEM = 41", ""}},
        {"FUNDEB - Profissionais, VAAR", AplicacaoResumo::FundebVAAR, {"5", "cdsQ5C", "ORDEM = 42", ""}},
        {"FUNDEB - Outras", AplicacaoResumo::FundebOutras, {"5", "cdsQ5C", "ORDEM = 43", ""}},
        {"FUNDEB - Total", AplicacaoResumo::FundebTotal, {"5", "cdsQ5C", "ORDEM = 40", ""}},
        {"FUNDEF - Magistério", AplicacaoResumo::FundefMagisterio, {"5.1", "cdsQ51B", "ORDEM = 31", ""}},
        {"FUNDEF - Total", AplicacaoResumo::FundefTotal, {"5.1", "cdsQ51B", "ORDEM = 30", ""}},
    };
    return tabela;
}

// Ties a column name of the source datasets to the member of ValoresAplicados that holds the same
// amount in the summary.
struct ColunaAplicada {
    const char* nome;
    // A pointer to member, so that one loop can read all three amounts from any row of the
    // summary.
    Montante ValoresAplicados::*valor;
};

// The names serve both as the column summed in the source and as the suffix of the label, so they
// must match the columns of cdsQ6C, cdsQ5C and cdsQ51B.
const ColunaAplicada kColunasAplicacao[] = {
    {"EMPENHADO", &ValoresAplicados::empenhado},
    {"LIQUIDADO", &ValoresAplicados::liquidado},
    {"PAGO", &ValoresAplicados::pago},
};

// Compares one amount; a difference adds a line to `item`.
void compara(QuadrosConferidos& quadros, double noResumo, const SelecaoQuadro& fonte, const std::string& coluna,
             const std::string& rotulo, ItemConferencia& item, int& comparados) {
    // The explicit column overrides the one in `fonte`, which lets both halves of the summary
    // share this function.
    const double naFonte = SomaDoQuadro(quadros, fonte, coluna);
    ++comparados;
    // Less than half a cent is float noise between amounts in cents: 1000.00 against 1000.01 is
    // reported, a gap of 0.004 is not.
    if (std::fabs(noResumo - naFonte) < 0.005) return;
    item.situacao = Situacao::Atencao;
    // One line for each difference, as the caller counts the lines to say how many amounts differ.
    item.detalhes.push_back(rotulo + ": Quadro 8 mostra " + TextoReais(noResumo) + ", Quadro " + fonte.quadro +
                            " mostra " + TextoReais(naFonte));
}

}  // namespace

// Compares the 16 single amounts of the upper half, then the 7 rows of the lower half in 3 columns
// each: 37 comparisons gathered in one item.
ItemConferencia ConfereRepeticoesDoResumo(QuadrosConferidos& quadros) {
    ItemConferencia item{"Coerência dos quadros", "Valores que o Quadro 8 repete dos Quadros 1, 5, 5.1 e 6"};
    int comparados = 0;
    const FigurasResumo& figuras = quadros.figurasResumo();
    for (const RepeticaoFigura& r : valoresDoResumo())
        compara(quadros, figuras[r.figura].valor, r.fonte, r.fonte.coluna, r.rotulo, item, comparados);
    // The column name is added to the label because a row can differ in one amount and match in
    // the others, as in "FUNDEB - Total (PAGO)".
    for (const RepeticaoAplicacao& r : aplicacoesDoResumo())
        for (const ColunaAplicada& coluna : kColunasAplicacao)
            compara(quadros, (figuras[r.aplicacao].*coluna.valor).valor, r.fonte, coluna.nome,
                    std::string(r.rotulo) + " (" + coluna.nome + ")", item, comparados);
    item.valores = {{"Valores comparados", static_cast<double>(comparados), FormaValor::Quantidade},
                    {"Diferentes", static_cast<double>(item.detalhes.size()), FormaValor::Quantidade}};
    // A single difference is enough to replace the success message; the details then name each
    // amount with both of its values.
    item.mensagem = item.detalhes.empty() ? "Todos iguais aos dos quadros de origem." : kFalhaDoModulo;
    return item;
}

}  // namespace vestrana
