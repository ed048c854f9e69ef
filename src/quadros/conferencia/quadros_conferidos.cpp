/*
 * Computes a fixed list of quadros once and keeps their datasets by quadro number for the checks
 * to read. The constructor fills the map, and the sums then walk the stored datasets. Each sum
 * moves the cursor of its dataset, so two walks over the same one must not be interleaved.
 */
#include "quadros/conferencia/quadros_conferidos.h"

#include <optional>

#include "quadros/quadro_dataset.h"

namespace vestrana {

namespace {

// These are also the keys of the map: asking for any other number makes at() throw
// std::out_of_range.
const char* const kQuadrosLidos[] = {"1", "2", "4", "5", "5.1", "6", "8"};

}  // namespace

QuadrosConferidos::QuadrosConferidos(const Calculo& calculo, Ui& ui, const PeriodoQuadro& periodo) {
    const std::size_t total = std::size(kQuadrosLidos);
    std::size_t feitos = 0;
    for (const char* numero : kQuadrosLidos) {
        ui.progress("Quadro " + std::string(numero) + " (" + std::to_string(++feitos) + " de " +
                    std::to_string(total) + ")");
        QuadroDefinicao quadro = BuscaQuadro(numero);
        // Changed on a local copy of the definition; the codes were rewritten before the read-only
        // snapshot began.
        quadro.reescreveCodigosReceita = false;
        auto dataSets = std::make_unique<DataSetsDoQuadro>(quadro.dataSets);
        CalculaQuadro(quadro, calculo, ui, periodo, *dataSets);
        quadros_[numero] = std::move(dataSets);
    }
}

FigurasResumo& QuadrosConferidos::figurasResumo() { return *quadros_.at("8")->figurasResumo; }

DataSet& QuadrosConferidos::operator()(const std::string& numero, const std::string& dataSet) {
    return (*quadros_.at(numero))[dataSet];
}

double SomaDoQuadro(QuadrosConferidos& quadros, const SelecaoQuadro& selecao) {
    return SomaDoQuadro(quadros, selecao, selecao.coluna);
}

double SomaDoQuadro(QuadrosConferidos& quadros, const SelecaoQuadro& selecao, const std::string& coluna) {
    DataSet& cds = quadros(selecao.quadro, selecao.dataSet);
    std::optional<SelecaoAplicada> aplicada;
    // The selection lives until the function returns, so it covers the whole loop.
    if (*selecao.filtro != '\0') aplicada.emplace(cds, selecao.filtro);
    else cds.first();
    double soma = 0;
    for (; !cds.eof(); cds.next()) {
        const Field campo = cds.fieldByName(coluna);
        // A null amount adds nothing.
        if (campo.isNull()) continue;
        soma += campo.asFloat();
    }
    return soma;
}

}  // namespace vestrana
