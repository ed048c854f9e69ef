/*
 * Sums or picks amounts from the rows a filter selects, in plain doubles, and turns a value and
 * its base into a percentage. A guard object positions the dataset on the first selected row and
 * removes the filter when the reading returns or throws.
 */
#include "quadros/soma_selecao_q5.h"

#include "base/funcoes.h"

namespace vestrana {

namespace {

// Applies the filter for the duration of one reading, whatever happens.
class SelecaoAplicada {
public:
    SelecaoAplicada(DataSet& cds, const std::string& filtro) : cds_(cds) {
        if (!cds_.active()) cds_.open();
        cds_.setFilter(filtro);
        cds_.setFiltered(true);
        cds_.first();
    }
    ~SelecaoAplicada() {
        cds_.setFiltered(false);
        cds_.setFilter("");
    }
    SelecaoAplicada(const SelecaoAplicada&) = delete;
    SelecaoAplicada& operator=(const SelecaoAplicada&) = delete;

private:
    // A reference: the dataset must outlive the guard, and its cursor is not put back.
    DataSet& cds_;
};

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
    // Rounded to two decimals: 50 on a base of 200 gives 25, 1 on 3 gives 33.33.
    return Arredonda(2, valor / base * 100);
}

}  // namespace vestrana
