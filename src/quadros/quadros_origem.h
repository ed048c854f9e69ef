#pragma once
// Runs of earlier quadros into fresh scratch datasets for the generators
// that take figures from them, with the caller's run parameters. The base
// quadros (1, 2, 2 block 3, 3) come from the computation: computed once for a
// set of run parameters, copied after that.
#include <memory>

#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"
#include "quadros/run_parameters.h"

namespace vestrana {

// TEnsinoQ1::GeraQuadro.
std::unique_ptr<DataSet> RodaQuadro1(const Calculo& calculo, const RunParameters& parametros);
// TEnsinoQ2::GeraQuadro: linked revenues (blocks 1 and 2).
std::unique_ptr<DataSet> RodaQuadro2(const Calculo& calculo, const RunParameters& parametros);
// TEnsinoQ2::GeraQuadro2: the Union complementation lines 22 to 25.
std::unique_ptr<DataSet> RodaQuadro2Complementacao(const Calculo& calculo, const RunParameters& parametros);
// TEnsinoQ3::GeraQuadro without the printed Quadro 3's own exclusions.
std::unique_ptr<DataSet> RodaQuadro3(const Calculo& calculo, const RunParameters& parametros);
// Any other entry point: TEnsinoQ5::GeraQuadroB, TEnsinoQ4::GeraQuadro, ...
std::unique_ptr<DataSet> RodaGerador(const Calculo& calculo, const RunParameters& parametros,
                                     void (*gera)(const Calculo&, const RunParameters&, DataSet&));

}  // namespace vestrana
