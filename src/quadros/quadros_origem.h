#pragma once
// Runs of earlier quadros into fresh scratch datasets for the generators
// that take figures from them. Each run first copies the caller's four run
// parameters into the unit of the generator it runs.
#include <memory>

#include "data/firebird/connection.h"
#include "dataset/dataset.h"
#include "quadros/run_parameters.h"

namespace vestrana {

// TEnsinoQ1::GeraQuadro.
std::unique_ptr<DataSet> RodaQuadro1(fb::Connection& conexao, const RunParameters& parametros);
// TEnsinoQ2::GeraQuadro: linked revenues (blocks 1 and 2).
std::unique_ptr<DataSet> RodaQuadro2(fb::Connection& conexao, const RunParameters& parametros);
// TEnsinoQ2::GeraQuadro2: the Union complementation lines 22 to 25.
std::unique_ptr<DataSet> RodaQuadro2Complementacao(fb::Connection& conexao, const RunParameters& parametros);
// TEnsinoQ3::GeraQuadro without the printed Quadro 3's own exclusions.
std::unique_ptr<DataSet> RodaQuadro3(fb::Connection& conexao, const RunParameters& parametros);
// Any entry point (Conexao, CDS) of the unit whose run parameters are
// `unidade`: TEnsinoQ5::GeraQuadroB, TEnsinoQ4::GeraQuadro, ...
std::unique_ptr<DataSet> RodaGerador(fb::Connection& conexao, RunParameters& unidade, const RunParameters& parametros,
                                     void (*gera)(fb::Connection&, DataSet&));

}  // namespace vestrana
