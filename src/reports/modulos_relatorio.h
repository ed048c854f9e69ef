#pragma once
// The layout table: for each quadro of the catalogue, the row its report
// module prints with. Each row lives beside its layout function in the
// module's unit (uDm_QuadroEnsinoN.cpp).
#include <memory>
#include <string>
#include <vector>

#include "reports/frame/TdmQuadroEnsino.h"

namespace vestrana {

extern const LeiauteQuadro kLeiauteQuadroEnsino1;
extern const LeiauteQuadro kLeiauteQuadroEnsino2;
extern const LeiauteQuadro kLeiauteQuadroEnsino3;
extern const LeiauteQuadro kLeiauteQuadroEnsino4;
extern const LeiauteQuadro kLeiauteQuadroEnsino5;
extern const LeiauteQuadro kLeiauteQuadroEnsino51;
extern const LeiauteQuadro kLeiauteQuadroEnsino6;
extern const LeiauteQuadro kLeiauteQuadroEnsino8;  // catalogue Quadro 7
extern const LeiauteQuadro kLeiauteQuadroEnsino9;  // catalogue Quadro 8

// The layout-version text the period dialog appends to every footer's
// version label; the command line's prints carry it too.
extern const char* const kVersaoLeiauteEnsino;

// In catalogue order.
const std::vector<const LeiauteQuadro*>& LeiautesQuadros();
// Throws AppError "Quadro inexistente: N" for a number outside the catalogue.
const LeiauteQuadro& BuscaLeiaute(const std::string& numero);
// The datasets of a computed quadro shaped as its layout reads them.
void PreparaParaImpressao(const std::string& numero, DataSetsDoQuadro& dataSets);

std::unique_ptr<TdmQuadroEnsino> CriaModuloRelatorio(Tdm& dm, const std::string& numero, const std::string& strConn);

}  // namespace vestrana
