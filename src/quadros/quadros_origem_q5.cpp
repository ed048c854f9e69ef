/*
 * Runs the generators of quadros 1, 2 and 3 over a connection, each into a new dataset that the
 * caller owns. The run parameters are not passed to the generator but set in its unit, so the
 * assignment must come before the call. Nothing puts the former values back afterwards.
 */
#include "quadros/quadros_origem_q5.h"

#include "quadros/UClasseEnsinoQuadro1.h"
#include "quadros/UClasseEnsinoQuadro2.h"
#include "quadros/UClasseEnsinoQuadro3.h"

namespace vestrana {

namespace {

// The Quadro 2 forecast option ("O", por Orçamento). Quadro 2 accepts it and
// computes the same figures for every option.
const char* const kOpcaoPrevisaoQ2 = "O";

}  // namespace

std::unique_ptr<DataSet> RodaQuadro1(fb::Connection& conexao, const RunParameters& parametros) {
    auto cds = std::make_unique<DataSet>();
    TEnsinoQ1::Parametros = parametros;
    TEnsinoQ1::GeraQuadro(conexao, *cds);
    return cds;
}

std::unique_ptr<DataSet> RodaQuadro2(fb::Connection& conexao, const RunParameters& parametros) {
    auto cds = std::make_unique<DataSet>();
    TEnsinoQ2::Parametros = parametros;
    TEnsinoQ2::GeraQuadro(conexao, *cds, kOpcaoPrevisaoQ2);
    return cds;
}

std::unique_ptr<DataSet> RodaQuadro2Complementacao(fb::Connection& conexao, const RunParameters& parametros) {
    auto cds = std::make_unique<DataSet>();
    // This run and RodaQuadro2 set the same TEnsinoQ2::Parametros, so each overwrites what the
    // other left there.
    TEnsinoQ2::Parametros = parametros;
    TEnsinoQ2::GeraQuadro2(conexao, *cds);
    return cds;
}

std::unique_ptr<DataSet> RodaQuadro3(fb::Connection& conexao, const RunParameters& parametros) {
    auto cds = std::make_unique<DataSet>();
    TEnsinoQ3::Parametros = parametros;
    TEnsinoQ3::GeraQuadro(conexao, *cds, "");
    return cds;
}

}  // namespace vestrana
