#include "quadros/quadros_origem.h"

#include "quadros/UClasseEnsinoQuadro1.h"
#include "quadros/UClasseEnsinoQuadro2.h"
#include "quadros/UClasseEnsinoQuadro3.h"

namespace vestrana {

namespace {

// The Quadro 2 forecast option ("O", por Orçamento). Quadro 2 accepts it and
// computes the same figures for every option.
const char* const kOpcaoPrevisaoQ2 = "O";

// Copies the caller's run parameters into the unit, then takes the base
// quadro `qual` from the computation, which runs the generator the first
// time.
template <typename Gerador>
std::unique_ptr<DataSet> roda(const Calculo& calculo, const char* qual, RunParameters& unidade,
                              const RunParameters& parametros, Gerador gera) {
    unidade = parametros;
    return calculo.quadroBase(qual, parametros, gera);
}

}  // namespace

std::unique_ptr<DataSet> RodaQuadro1(const Calculo& calculo, const RunParameters& parametros) {
    return roda(calculo, "1", TEnsinoQ1::Parametros, parametros,
                [&](DataSet& cds) { TEnsinoQ1::GeraQuadro(calculo, cds); });
}

std::unique_ptr<DataSet> RodaQuadro2(const Calculo& calculo, const RunParameters& parametros) {
    return roda(calculo, "2", TEnsinoQ2::Parametros, parametros,
                [&](DataSet& cds) { TEnsinoQ2::GeraQuadro(calculo, cds, kOpcaoPrevisaoQ2); });
}

std::unique_ptr<DataSet> RodaQuadro2Complementacao(const Calculo& calculo, const RunParameters& parametros) {
    return roda(calculo, "2 complementação", TEnsinoQ2::Parametros, parametros,
                [&](DataSet& cds) { TEnsinoQ2::GeraQuadro2(calculo, cds); });
}

std::unique_ptr<DataSet> RodaQuadro3(const Calculo& calculo, const RunParameters& parametros) {
    return roda(calculo, "3", TEnsinoQ3::Parametros, parametros,
                [&](DataSet& cds) { TEnsinoQ3::GeraQuadro(calculo, cds, ""); });
}

std::unique_ptr<DataSet> RodaGerador(const Calculo& calculo, RunParameters& unidade, const RunParameters& parametros,
                                     void (*gera)(const Calculo&, DataSet&)) {
    unidade = parametros;
    auto cds = std::make_unique<DataSet>();
    gera(calculo, *cds);
    return cds;
}

}  // namespace vestrana
