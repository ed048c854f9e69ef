#pragma once
// The layout table: for each quadro of the catalogue, the row its report
// module prints with, keyed by the catalogue number: an explicit list, in
// catalogue order, of the rows each layout unit (reports/leiautes/
// uDm_QuadroEnsinoN.cpp) holds beside its layout function.
#include <memory>
#include <string>
#include <vector>

#include "reports/frame/TdmQuadroEnsino.h"

namespace vestrana {

// The layout-version text the period dialog appends to every footer's
// version label; the command line's prints carry it too.
extern const char* const kVersaoLeiauteEnsino;

// Every row, in catalogue order.
const std::vector<const LeiauteQuadro*>& LeiautesQuadros();
// Throws AppError "Quadro inexistente: N" for a number outside the
// catalogue, and says so for a quadro without a layout.
const LeiauteQuadro& BuscaLeiaute(const std::string& numero);
// The datasets of a computed quadro shaped as its layout reads them.
void PreparaParaImpressao(const std::string& numero, DataSetsDoQuadro& dataSets);

std::unique_ptr<TdmQuadroEnsino> CriaModuloRelatorio(Tdm& dm, const std::string& numero, const std::string& strConn);

}  // namespace vestrana
