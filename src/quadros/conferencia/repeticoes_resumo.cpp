// The figures Quadro 8 repeats, each beside the figure of its source quadro.
#include <cmath>

#include "quadros/conferencia/coerencia_quadros.h"

namespace vestrana {

namespace {

struct Repeticao {
    const char* rotulo;
    SelecaoQuadro resumo;  // the row of Quadro 8 (column given below)
    SelecaoQuadro fonte;
};

// Upper half: one amount each (VALOR, printed text).
const std::vector<Repeticao>& valoresDoResumo() {
    static const std::vector<Repeticao> tabela{
        {"Impostos Próprios", {"8", "cdsQ9A1", "SEQ = 1", "VALOR"}, {"1", "cdsQ1", "SEQ = 2", "ACUMULADO"}},
        {"Transferências Constitucionais", {"8", "cdsQ9A1", "SEQ = 2", "VALOR"}, {"1", "cdsQ1", "SEQ = 30", "ACUMULADO"}},
        {"Total da Receita de Impostos", {"8", "cdsQ9A1", "SEQ = 3", "VALOR"}, {"1", "cdsQ1", "SEQ = 50", "ACUMULADO"}},
        {"FUNDEB (I)", {"8", "cdsQ9A1", "SEQ = 10", "VALOR"}, {"5", "cdsQ5A", "ORDEM = 1", "VALOR2"}},
        {"FUNDEB (II)", {"8", "cdsQ9A1", "SEQ = 11", "VALOR"}, {"5", "cdsQ5A", "ORDEM = 2", "VALOR2"}},
        {"FUNDEB (III)", {"8", "cdsQ9A1", "SEQ = 12", "VALOR"}, {"5", "cdsQ5A", "ORDEM = 3", "VALOR2"}},
        {"FUNDEB (IV)", {"8", "cdsQ9A1", "SEQ = 13", "VALOR"}, {"5", "cdsQ5A", "ORDEM = 4", "VALOR2"}},
        {"FUNDEB (V)", {"8", "cdsQ9A1", "SEQ = 14", "VALOR"}, {"5", "cdsQ5A", "ORDEM = 5", "VALOR2"}},
        {"FUNDEB (VI)", {"8", "cdsQ9A1", "SEQ = 15", "VALOR"}, {"5", "cdsQ5A", "ORDEM = 6", "VALOR2"}},
        {"FUNDEB (VII)", {"8", "cdsQ9A1", "SEQ = 16", "VALOR"}, {"5", "cdsQ5A", "ORDEM = 7", "VALOR2"}},
        {"FUNDEB (VIII)", {"8", "cdsQ9A1", "SEQ = 17", "VALOR"}, {"5", "cdsQ5A", "ORDEM = 8", "VALOR2"}},
        {"FUNDEB (IX)", {"8", "cdsQ9A1", "SEQ = 18", "VALOR"},
         {"5", "cdsQ5A", "ORDEM = 9 AND SUBGRUPO = 'RECEITAS'", "VALOR2"}},
        {"FUNDEB (X)", {"8", "cdsQ9A1", "SEQ = 19", "VALOR"},
         {"5", "cdsQ5A", "ORDEM = 10 AND SUBGRUPO = 'RECEITAS'", "VALOR2"}},
        {"FUNDEF: Saldo de Exer.Anteriores", {"8", "cdsQ9A1", "SEQ = 30", "VALOR"}, {"5.1", "cdsQ51A", "ORDEM = 1", "VALOR"}},
        {"FUNDEF: Aplicações Financeiras", {"8", "cdsQ9A1", "SEQ = 31", "VALOR"}, {"5.1", "cdsQ51A", "ORDEM = 2", "VALOR"}},
        {"Total do FUNDEF", {"8", "cdsQ9A1", "SEQ = 32", "VALOR"}, {"5.1", "cdsQ51A", "ORDEM = 3", "VALOR"}},
    };
    return tabela;
}

// Lower half: the committed, liquidated and paid amounts of each row.
const std::vector<Repeticao>& aplicacoesDoResumo() {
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

const char* const kColunasAplicacao[] = {"EMPENHADO", "LIQUIDADO", "PAGO"};

// Compares one column; a difference adds a line to `item`.
void compara(QuadrosConferidos& quadros, const Repeticao& repeticao, const std::string& colunaResumo,
             const std::string& colunaFonte, const std::string& rotulo, ItemConferencia& item, int& comparados) {
    const double noResumo = SomaDoQuadro(quadros, repeticao.resumo, colunaResumo);
    const double naFonte = SomaDoQuadro(quadros, repeticao.fonte, colunaFonte);
    ++comparados;
    if (std::fabs(noResumo - naFonte) < 0.005) return;
    item.situacao = Situacao::Atencao;
    item.detalhes.push_back(rotulo + ": Quadro 8 mostra " + TextoReais(noResumo) + ", Quadro " + repeticao.fonte.quadro +
                            " mostra " + TextoReais(naFonte));
}

}  // namespace

ItemConferencia ConfereRepeticoesDoResumo(QuadrosConferidos& quadros) {
    ItemConferencia item{"Coerência dos quadros", "Valores que o Quadro 8 repete dos Quadros 1, 5, 5.1 e 6"};
    int comparados = 0;
    for (const Repeticao& r : valoresDoResumo())
        compara(quadros, r, r.resumo.coluna, r.fonte.coluna, r.rotulo, item, comparados);
    for (const Repeticao& r : aplicacoesDoResumo())
        for (const char* coluna : kColunasAplicacao)
            compara(quadros, r, coluna, coluna, std::string(r.rotulo) + " (" + coluna + ")", item, comparados);
    item.valores = {{"Valores comparados", static_cast<double>(comparados), FormaValor::Quantidade},
                    {"Diferentes", static_cast<double>(item.detalhes.size()), FormaValor::Quantidade}};
    item.mensagem = item.detalhes.empty() ? "Todos iguais aos dos quadros de origem." : kFalhaDoModulo;
    return item;
}

}  // namespace vestrana
