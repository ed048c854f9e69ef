/*
 * Adds up named columns of a dataset while a filter is applied, into a vector parallel to the
 * names. Both functions share the adding step: the sum runs it on each selected row, the first-row
 * reading at most once.
 */
#include "quadros/soma_selecao.h"

#include "quadros/origem/celula_origem.h"
#include "quadros/quadro_dataset.h"

namespace vestrana {

namespace {

// Adds to what `totais` already holds, so it needs an entry per column beforehand.
void soma(DataSet& cds, const std::vector<std::string>& colunas, std::vector<Montante>& totais) {
    for (std::size_t c = 0; c < colunas.size(); ++c) totais[c] += MontanteDaCelula(cds, colunas[c]);
}

}  // namespace

std::vector<Montante> SomaSelecao(DataSet& cds, const std::string& filtro, const std::vector<std::string>& colunas) {
    std::vector<Montante> totais(colunas.size(), 0.0);
    const SelecaoAplicada selecao(cds, filtro);
    for (; !cds.eof(); cds.next()) soma(cds, colunas, totais);
    return totais;
}

std::vector<Montante> PrimeiraDaSelecao(DataSet& cds, const std::string& filtro,
                                        const std::vector<std::string>& colunas) {
    std::vector<Montante> valores(colunas.size(), 0.0);
    const SelecaoAplicada selecao(cds, filtro);
    if (!cds.eof()) soma(cds, colunas, valores);
    return valores;
}

}  // namespace vestrana
