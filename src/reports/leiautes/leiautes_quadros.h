#pragma once
// The printed layout of each report module, one function a layout unit
// (uDm_QuadroEnsinoN.cpp). The layout table (reports/modulos_relatorio.h)
// lists them in catalogue order; the module numbers are the units', so
// catalogue Quadro 7 prints with LeiauteQuadroEnsino8 and Quadro 8 with
// LeiauteQuadroEnsino9 (quadros/catalogo_quadros.h).
#include "reports/frame/leiaute_quadro.h"

namespace vestrana {

const LeiauteQuadro& LeiauteQuadroEnsino1();
const LeiauteQuadro& LeiauteQuadroEnsino2();
const LeiauteQuadro& LeiauteQuadroEnsino3();
const LeiauteQuadro& LeiauteQuadroEnsino4();
const LeiauteQuadro& LeiauteQuadroEnsino5();
const LeiauteQuadro& LeiauteQuadroEnsino51();
const LeiauteQuadro& LeiauteQuadroEnsino6();
const LeiauteQuadro& LeiauteQuadroEnsino8();
const LeiauteQuadro& LeiauteQuadroEnsino9();

}  // namespace vestrana
