// The figures Quadro 8 repeats, each beside the figure of its source quadro.
#include <cmath>
#include <string>

#include "quadros/UClasseEnsinoQuadro9.h"
#include "quadros/conferencia/coerencia_quadros.h"

namespace vestrana {

namespace {

// Pairs a selection of Quadro 8 with its source. compara receives the columns as arguments and
// ignores the `coluna` of both selections, which is why the table of the lower half leaves it
// empty.
struct Repeticao {
    const char* rotulo;
    SelecaoQuadro resumo;  // the row of Quadro 8 (column given below)
    SelecaoQuadro fonte;
};

// Upper half: one amount each (VALOR, printed text) on the row that shows
// the figure.
struct RepeticaoFigura {
    const char* rotulo;
    // Turned into a SEQ filter by SeqDaFigura when the comparison runs, so the row number is not
    // repeated in this table.
    FiguraResumo figura;
    SelecaoQuadro fonte;
};

// Here the `coluna` of the source does count: it is passed on to compara. ORDEM 9 and 10 of cdsQ5A
// also occur under APLICAÇÕES, so those two entries filter on SUBGRUPO as well; otherwise the sum
// would mix a revenue with an application.
const std::vector<RepeticaoFigura>& valoresDoResumo() {
    static const std::vector<RepeticaoFigura> tabela{
        {"Impostos Próprios", FiguraResumo::ImpostosProprios, {"1", "cdsQ1", "SEQ = 2", "ACUMULADO"}},
        {"Transferências Constitucionais", FiguraResumo::Transferencias, {"1", "cdsQ1", "SEQ = 30", "ACUMULADO"}},
        {"Total da Receita de Impostos", FiguraResumo::ReceitaImpostos, {"1", "cdsQ1", "SEQ = 50", "ACUMULADO"}},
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
const std::vector<Repeticao>& aplicacoesDoResumo() {
    // In cdsQ9B, ORDEM 3 is used by the VAAR row and by OUTRAS, and only TITULO separates them.
    // The first entry sets one row of Quadro 8 against the sum of three rows of Quadro 6.
    static const std::vector<Repeticao> tabela{
        {"Recursos Próprios - Ed. Básica", {"8", "cdsQ9B", "ORDEM = 1", ""},
         {"6", "cdsQ6C", "(ORDEM = 30) OR (ORDEM = 31) OR (ORDEM = 32)", ""}},
        {"FUNDEB - Profissionais, exceto VAAR", {"8", "cdsQ9B", "ORDEM = 2", ""}, {"5", "cdsQ5C", "ORDEM = 41", ""}},
        {"FUNDEB - Profissionais, VAAR", {"8", "cdsQ9B", "ORDEM = 3 AND TITULO <> 'OUTRAS'", ""},
         {"5", "cdsQ5C", "ORDEM = 42", ""}},
        {"FUNDEB - Outras", {"8", "cdsQ9B", "ORDEM = 3 AND TITULO = 'OUTRAS'", ""}, {"5", "cdsQ5C", "ORDEM = 43", ""}},
        {"FUNDEB - Total", {"8", "cdsQ9B", "ORDEM = 4", ""}, {"5", "cdsQ5C", "ORDEM = 40", ""}},
        {"FUNDEF - Magistério", {"8", "cdsQ9B", "ORDEM = 5", ""}, {"5.1", "cdsQ51B", "ORDEM = 31", ""}},
        {"FUNDEF - Total", {"8", "cdsQ9B", "ORDEM = 6", ""}, {"5.1", "cdsQ51B", "ORDEM = 30", ""}},
    };
    return tabela;
}

// Read under the same names on both sides, so cdsQ9B and each source dataset of the lower half
// must have these columns.
const char* const kColunasAplicacao[] = {"EMPENHADO", "LIQUIDADO", "PAGO"};

// Compares one column; a difference adds a line to `item`.
void compara(QuadrosConferidos& quadros, const Repeticao& repeticao, const std::string& colunaResumo,
             const std::string& colunaFonte, const std::string& rotulo, ItemConferencia& item, int& comparados) {
    const double noResumo = SomaDoQuadro(quadros, repeticao.resumo, colunaResumo);
    const double naFonte = SomaDoQuadro(quadros, repeticao.fonte, colunaFonte);
    ++comparados;
    // Half a cent separates noise from a real difference: 10.00 against 10.004 passes, 10.00
    // against 10.01 is reported. The count has already been raised, so it includes equal figures.
    if (std::fabs(noResumo - naFonte) < 0.005) return;
    item.situacao = Situacao::Atencao;
    item.detalhes.push_back(rotulo + ": Quadro 8 mostra " + TextoReais(noResumo) + ", Quadro " + repeticao.fonte.quadro +
                            " mostra " + TextoReais(naFonte));
}

}  // namespace

ItemConferencia ConfereRepeticoesDoResumo(QuadrosConferidos& quadros) {
    ItemConferencia item{"Coerência dos quadros", "Valores que o Quadro 8 repete dos Quadros 1, 5, 5.1 e 6"};
    int comparados = 0;
    for (const RepeticaoFigura& r : valoresDoResumo()) {
        // SelecaoQuadro keeps only a pointer to the filter text. This string must therefore
        // outlive `repeticao` and the call to compara; passing c_str() of a temporary would leave
        // the pointer dangling.
        const std::string filtro = "SEQ = " + std::to_string(SeqDaFigura(r.figura));
        const Repeticao repeticao{r.rotulo, {"8", "cdsQ9A1", filtro.c_str(), "VALOR"}, r.fonte};
        compara(quadros, repeticao, "VALOR", r.fonte.coluna, r.rotulo, item, comparados);
    }
    // Each row is compared once per amount, and the column name goes into the label so that a
    // detail line tells which of the three differs.
    for (const Repeticao& r : aplicacoesDoResumo())
        for (const char* coluna : kColunasAplicacao)
            compara(quadros, r, coluna, coluna, std::string(r.rotulo) + " (" + coluna + ")", item, comparados);
    // The 16 figures of the upper half and the 7 rows by 3 columns of the lower half make 37
    // comparisons. Each difference adds one detail line, so the size of detalhes gives the second
    // value.
    item.valores = {{"Valores comparados", static_cast<double>(comparados), FormaValor::Quantidade},
                    {"Diferentes", static_cast<double>(item.detalhes.size()), FormaValor::Quantidade}};
    item.mensagem = item.detalhes.empty() ? "Todos iguais aos dos quadros de origem." : kFalhaDoModulo;
    return item;
}

}  // namespace vestrana
