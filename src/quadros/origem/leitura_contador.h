#pragma once
// An origin tree (arvore_origem.h) in the accountant's words: the quadro
// lines by their titles and the codes they stand for (fonte, vínculo,
// receita...), each journal sum by its accounts and the side summed, and its
// postings listed when few, else grouped by account and month (or by
// account alone when months would make a long list), with their count.
// Steps that only carry a value on (a rounding that changes nothing, a line
// read from another quadro) fold into the step they carry. No statement
// text and no internal names: those stay in the tree's own descriptions.
#include <string>
#include <vector>

#include "quadros/origem/arvore_origem.h"

namespace vestrana {

struct LinhaLegivel {
    int nivel = 0;
    int sinal = 0;               // within a sum: +1 or -1
    std::string texto;
    double valor = 0;
    std::size_t linhaArvore = 0;  // the tree line it shows (its technical details)
    std::vector<std::string> lancamentos;  // journal sums: the postings, listed or grouped
};

// "«Aplicação total ...» (valor)": the amount asked about.
std::string TituloLegivel(const ArvoreOrigem& arvore);

std::vector<LinhaLegivel> LeituraDoContador(const ArvoreOrigem& arvore);

// The head of a posting's column (relato_origem.h's ColunasDosLancamentos):
// "CONTA_BANCARIA" is "Conta bancária".
std::string TituloDaColunaDeLancamento(const std::string& coluna);

}  // namespace vestrana
