/*
 * Evaluates a formula of line numbers, each followed by its operator, on three amount columns at
 * once. An operator closes the operand before it: the matching rows are summed and combined with
 * the running totals, which start at 0. The result is rounded and written once, after the operands
 * are read, so the target line may itself be an operand.
 */
#include "quadros/totaliza_seq.h"

#include <array>

#include "quadros/origem/celula_origem.h"
#include "quadros/quadro_dataset.h"

namespace vestrana {

namespace {

using Totais = std::array<Montante, 3>;

Totais somaOperando(DataSet& cds, const std::string& campo, const std::string& operando,
                    const std::array<std::string, 3>& nomes) {
    Totais soma{0.0, 0.0, 0.0};
    const SelecaoAplicada selecao(cds, campo + " = " + operando);
    for (; !cds.eof(); cds.next())
        for (std::size_t c = 0; c < nomes.size(); ++c) soma[c] += MontanteDaCelula(cds, nomes[c]);
    return soma;
}

void aplica(char operador, Totais& total, const Totais& operando) {
    switch (operador) {
        case '+':
            for (std::size_t c = 0; c < 3; ++c) total[c] = total[c] + operando[c];
            break;
        case '-':
            for (std::size_t c = 0; c < 3; ++c) total[c] = total[c] - operando[c];
            break;
        case '*':
            for (std::size_t c = 0; c < 3; ++c) total[c] = total[c] * operando[c];
            break;
        case '/':
            // The first column decides for all three; a zero in the others goes on to the division
            // below.
            if (operando[0].valor == 0) {
                total = {Constante(0, "divisão por zero"), Constante(0, "divisão por zero"),
                         Constante(0, "divisão por zero")};
                break;
            }
            for (std::size_t c = 0; c < 3; ++c) total[c] = total[c] / operando[c];
            break;
    }
}

}  // namespace

void TotalizaSeq(const std::string& campo, int seqAlvo, DataSet& cds, const std::string& formula,
                 const ColunasFormula& colunas) {
    const std::array<std::string, 3> nomes{colunas.previsaoInicial, colunas.previsaoAtual, colunas.acumulado};
    Totais total{0.0, 0.0, 0.0};
    std::string operando;
    for (char c : formula) {
        if (c != '+' && c != '-' && c != '*' && c != '/') {
            operando += c;
            continue;
        }
        aplica(c, total, somaOperando(cds, campo, operando, nomes));
        operando.clear();
    }
    // locate also moves the cursor, so edit works on the row found.
    if (!cds.locate(campo, {Variant(seqAlvo)})) return;
    cds.edit();
    for (std::size_t c = 0; c < nomes.size(); ++c) GravaMontante(cds, nomes[c], Arredondado(total[c]));
    cds.post();
}

}  // namespace vestrana
