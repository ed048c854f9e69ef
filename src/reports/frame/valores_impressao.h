#pragma once
// What one print shows besides the quadro's datasets: the period, the unit,
// the exercise, the layout version and which signature blocks print. The
// report module reads them before the layout runs; the labels and regions
// of the frame read them through their row functions, so nothing the layout
// declared changes from print to print.
#include <functional>
#include <string>

#include "data/assinaturas/documento_assinaturas.h"
#include "reports/engine/row_table.h"

namespace vestrana::report {

struct ValoresImpressao {
    std::string periodo;        // "Período: 01/01/2026  até  31/03/2026"
    std::string unidade = "R$ 1";  // or "R$ 1000"
    std::string exercicio;      // "Ensino Exercício: 2026"
    std::string versaoLeiaute;  // after the footer's caption
    RegioesAssinatura assinaturas;
};

// A caption that prints `texto` as it stands when the band prints.
inline std::function<std::string(const Row&)> TextoDaImpressao(const std::string& texto) {
    return [&texto](const Row&) { return texto; };
}

}  // namespace vestrana::report
