#include "quadros/quadro_dataset.h"

#include "base/funcoes.h"

namespace vestrana {

void PreparaDataSet(DataSet& cds, const std::vector<FieldDef>& campos) {
    cds.close();
    if (!cds.hasFieldDefs()) {
        for (const auto& campo : campos) cds.addFieldDef(campo.name, campo.type, campo.size, campo.required);
        cds.createDataSet();
    }
    cds.open();
}

void FinalizaDataSet(DataSet& cds, const std::string& indice) {
    cds.setFiltered(false);
    cds.setFilter("");
    cds.setIndexFieldNames(indice);
    if (!cds.active()) cds.open();
    cds.first();
}

double ValorNaUnidade(const Variant& valor, int divisorUnidade) {
    return Arredonda(2, valor.asDouble() / divisorUnidade);
}

}  // namespace vestrana
