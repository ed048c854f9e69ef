/*
 * Finds the print layout that belongs to a quadro's number and applies it. Both the preparation of
 * the datasets and the creation of the report module go through BuscaLeiaute, so they fail alike
 * for a number that cannot be printed.
 */
#include "reports/modulos_relatorio.h"

#include "base/errors.h"
#include "reports/leiautes/leiautes_quadros.h"

namespace vestrana {

const char* const kVersaoLeiauteEnsino =
    " - Planilha Ensino - Versão 2025. Versão 2026 ainda não foi disponibilizada pelo AUDESP";

const std::vector<const LeiauteQuadro*>& LeiautesQuadros() {
    // Built once, on the first call. The pointers refer to each layout unit's static row and own
    // nothing.
    static const std::vector<const LeiauteQuadro*> tabela{
        &LeiauteQuadroEnsino1(), &LeiauteQuadroEnsino2(),  &LeiauteQuadroEnsino3(),
        &LeiauteQuadroEnsino4(), &LeiauteQuadroEnsino5(),  &LeiauteQuadroEnsino51(),
        &LeiauteQuadroEnsino6(), &LeiauteQuadroEnsino8(), &LeiauteQuadroEnsino9(),
    };
    return tabela;
}

const LeiauteQuadro& BuscaLeiaute(const std::string& numero) {
    const QuadroDefinicao& quadro = BuscaQuadro(numero);  // an unknown number is reported as such
    for (const LeiauteQuadro* leiaute : LeiautesQuadros())
        if (leiaute->numero == quadro.numero) return *leiaute;
    // Reached by a quadro that is in the catalogue but has no row in the table.
    throw AppError("O quadro " + numero + " ainda não tem leiaute de impressão.");
}

void PreparaParaImpressao(const std::string& numero, DataSetsDoQuadro& dataSets) {
    const LeiauteQuadro& leiaute = BuscaLeiaute(numero);
    // The step is optional: Quadro 8 splits its rows into two datasets here, while Quadro 7 sets
    // none.
    if (leiaute.aposGerar) leiaute.aposGerar(dataSets);
}

std::unique_ptr<TdmQuadroEnsino> CriaModuloRelatorio(Tdm& dm, const std::string& numero, const std::string& strConn) {
    return std::make_unique<TdmQuadroEnsino>(dm, BuscaLeiaute(numero), strConn);
}

}  // namespace vestrana
