#include "quadros/catalogo_quadros.h"

#include "base/errors.h"
#include "quadros/UClasseEnsinoQuadro1.h"

namespace vestrana {

DataSetsDoQuadro::DataSetsDoQuadro(const std::vector<std::string>& nomes) : nomes_(nomes) {
    for (const auto& nome : nomes) dataSets_[nome] = std::make_unique<DataSet>(nome);
}

DataSet& DataSetsDoQuadro::operator[](const std::string& nome) {
    const auto it = dataSets_.find(nome);
    if (it == dataSets_.end()) throw AppError("Dataset inexistente: " + nome);
    return *it->second;
}

const std::vector<QuadroDefinicao>& CatalogoQuadros() {
    static const std::vector<QuadroDefinicao> catalogo{
        {"1", "TdmQuadroEnsino1", "QUADRO 1_ENSINO", "QUADRO 1 - RECEITAS DE IMPOSTOS", {"cdsQ1"}, true,
         [](const RunParameters& p) { TEnsinoQ1::Parametros = p; },
         [](fb::Connection& c, DataSetsDoQuadro& d) { TEnsinoQ1::GeraQuadro(c, d["cdsQ1"]); }},
    };
    return catalogo;
}

const QuadroDefinicao& BuscaQuadro(const std::string& numero) {
    for (const auto& definicao : CatalogoQuadros())
        if (definicao.numero == numero) return definicao;
    throw AppError("Quadro inexistente: " + numero);
}

}  // namespace vestrana
