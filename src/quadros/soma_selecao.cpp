#include "quadros/soma_selecao.h"

#include "base/funcoes.h"
#include "quadros/quadro_dataset.h"

namespace vestrana {

namespace {

void soma(DataSet& cds, const std::vector<std::string>& colunas, std::vector<double>& totais) {
    for (std::size_t c = 0; c < colunas.size(); ++c) totais[c] += cds.fieldByName(colunas[c]).asFloat();
}

}  // namespace

std::vector<double> SomaSelecao(DataSet& cds, const std::string& filtro, const std::vector<std::string>& colunas) {
    std::vector<double> totais(colunas.size(), 0.0);
    const SelecaoAplicada selecao(cds, filtro);
    for (; !cds.eof(); cds.next()) soma(cds, colunas, totais);
    return totais;
}

std::vector<double> PrimeiraDaSelecao(DataSet& cds, const std::string& filtro,
                                      const std::vector<std::string>& colunas) {
    std::vector<double> valores(colunas.size(), 0.0);
    const SelecaoAplicada selecao(cds, filtro);
    if (!cds.eof()) soma(cds, colunas, valores);
    return valores;
}

std::optional<double> Percentual(double valor, double base) {
    if (base == 0) return std::nullopt;
    return Arredonda(2, valor / base * 100);
}

}  // namespace vestrana
