#pragma once
// The printed Quadro 1: "Receitas de Impostos - Base de Cálculo para
// Aplicação no Ensino", landscape, one page group per block (A and B).
#include "reports/modulos_relatorio.h"

namespace vestrana {

class TdmQuadroEnsino1 : public TdmQuadroEnsino {
public:
    TdmQuadroEnsino1(Tdm& dm, const std::string& strConn) : TdmQuadroEnsino(dm, BuscaLeiaute("1"), strConn) {}
};

}  // namespace vestrana
