/*
 * Runs generators into datasets that the caller owns. The base quadros pass a key, the parameters
 * and a filling function to the computation, which decides whether the function has to run; other
 * generators run directly.
 */
#include "quadros/quadros_origem.h"

#include "quadros/UClasseEnsinoQuadro1.h"
#include "quadros/UClasseEnsinoQuadro2.h"
#include "quadros/UClasseEnsinoQuadro3.h"

namespace vestrana {

namespace {

// The Quadro 2 forecast option ("O", por Orçamento). Quadro 2 accepts it and
// computes the same figures for every option.
const char* const kOpcaoPrevisaoQ2 = "O";

}  // namespace

std::unique_ptr<DataSet> RodaQuadro1(const Calculo& calculo, const RunParameters& parametros) {
    return calculo.quadroBase("1", parametros, [&](DataSet& cds) { TEnsinoQ1::GeraQuadro(calculo, parametros, cds); });
}

std::unique_ptr<DataSet> RodaQuadro2(const Calculo& calculo, const RunParameters& parametros) {
    return calculo.quadroBase(
        "2", parametros, [&](DataSet& cds) { TEnsinoQ2::GeraQuadro(calculo, parametros, cds, kOpcaoPrevisaoQ2); });
}

std::unique_ptr<DataSet> RodaQuadro2Complementacao(const Calculo& calculo, const RunParameters& parametros) {
    // Blocks of the same quadro filled by different functions need different keys: under "2" this
    // run could be handed the linked revenues of RodaQuadro2.
    return calculo.quadroBase("2 complementação", parametros,
                              [&](DataSet& cds) { TEnsinoQ2::GeraQuadro2(calculo, parametros, cds); });
}

std::unique_ptr<DataSet> RodaQuadro3(const Calculo& calculo, const RunParameters& parametros) {
    return calculo.quadroBase("3", parametros, [&](DataSet& cds) { TEnsinoQ3::GeraQuadro(calculo, parametros, cds, ""); });
}

std::unique_ptr<DataSet> RodaGerador(const Calculo& calculo, const RunParameters& parametros,
                                     void (*gera)(const Calculo&, const RunParameters&, DataSet&)) {
    // Nothing is kept between calls here, so asking twice computes twice. The generator must fit
    // the plain function signature; a lambda with captures cannot be passed.
    auto cds = std::make_unique<DataSet>();
    gera(calculo, parametros, *cds);
    return cds;
}

}  // namespace vestrana
