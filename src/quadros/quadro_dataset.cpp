/*
 * Opens a dataset for filling, leaves it ordered and unfiltered afterwards, and applies a filter
 * for the length of one reading.
 */
#include "quadros/quadro_dataset.h"

#include "base/funcoes.h"

namespace vestrana {

namespace {

void removeFiltro(DataSet& cds) {
    cds.setFiltered(false);
    cds.setFilter("");
}

}  // namespace

void PreparaDataSet(DataSet& cds, const std::vector<FieldDef>& campos) {
    cds.close();
    if (!cds.hasFieldDefs()) {
        for (const auto& campo : campos) cds.addFieldDef(campo.name, campo.type, campo.size, campo.required);
        cds.createDataSet();
    }
    cds.open();
}

void FinalizaDataSet(DataSet& cds, const std::string& indice) {
    removeFiltro(cds);
    cds.setIndexFieldNames(indice);
    if (!cds.active()) cds.open();
    cds.first();
}

SelecaoAplicada::SelecaoAplicada(DataSet& cds, const std::string& filtro) : cds_(cds) {
    if (!cds_.active()) cds_.open();
    cds_.setFilter(filtro);
    cds_.setFiltered(true);
    cds_.first();
}

// The filter is cleared, not restored: when selections on one dataset nest, the end of the inner
// one also removes the outer one's filter.
SelecaoAplicada::~SelecaoAplicada() { removeFiltro(cds_); }

double ValorNaUnidade(const Variant& valor, int divisorUnidade) {
    return Arredonda(2, valor.asDouble() / divisorUnidade);
}

}  // namespace vestrana
