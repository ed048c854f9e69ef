#include "quadros/quadros_origem.h"

#include "quadros/UClasseEnsinoQuadro1.h"
#include "quadros/UClasseEnsinoQuadro2.h"
#include "quadros/UClasseEnsinoQuadro3.h"

namespace vestrana {

namespace {

// The Quadro 2 forecast option ("O", por Orçamento). Quadro 2 accepts it and
// computes the same figures for every option.
const char* const kOpcaoPrevisaoQ2 = "O";

// Copies the caller's run parameters into the unit, then runs its generator
// into a new dataset.
template <typename Gerador>
std::unique_ptr<DataSet> roda(RunParameters& unidade, const RunParameters& parametros, Gerador gera) {
    auto cds = std::make_unique<DataSet>();
    unidade = parametros;
    gera(*cds);
    return cds;
}

}  // namespace

std::unique_ptr<DataSet> RodaQuadro1(fb::Connection& conexao, const RunParameters& parametros) {
    return roda(TEnsinoQ1::Parametros, parametros, [&](DataSet& cds) { TEnsinoQ1::GeraQuadro(conexao, cds); });
}

std::unique_ptr<DataSet> RodaQuadro2(fb::Connection& conexao, const RunParameters& parametros) {
    return roda(TEnsinoQ2::Parametros, parametros,
                [&](DataSet& cds) { TEnsinoQ2::GeraQuadro(conexao, cds, kOpcaoPrevisaoQ2); });
}

std::unique_ptr<DataSet> RodaQuadro2Complementacao(fb::Connection& conexao, const RunParameters& parametros) {
    return roda(TEnsinoQ2::Parametros, parametros, [&](DataSet& cds) { TEnsinoQ2::GeraQuadro2(conexao, cds); });
}

std::unique_ptr<DataSet> RodaQuadro3(fb::Connection& conexao, const RunParameters& parametros) {
    return roda(TEnsinoQ3::Parametros, parametros, [&](DataSet& cds) { TEnsinoQ3::GeraQuadro(conexao, cds, ""); });
}

std::unique_ptr<DataSet> RodaGerador(fb::Connection& conexao, RunParameters& unidade, const RunParameters& parametros,
                                     void (*gera)(fb::Connection&, DataSet&)) {
    return roda(unidade, parametros, [&](DataSet& cds) { gera(conexao, cds); });
}

}  // namespace vestrana
