#pragma once
// A quadro's printed layout as one row of the layout table: the texts of its
// page header and footer, its paper, the dataset its body runs over and the
// function that builds its bands. Each layout unit (reports/leiautes/
// uDm_QuadroEnsinoN.cpp) holds its row and hands it to the table
// (reports/leiautes/leiautes_quadros.h):
//
//   const LeiauteQuadro kLeiaute{"1", "cdsQ1", {...}, monta};
//   const LeiauteQuadro& LeiauteQuadroEnsino1() { return kLeiaute; }
#include <string>

#include "quadros/catalogo_quadros.h"
#include "reports/engine/report_layout.h"
#include "reports/frame/cabecalho_entidade.h"

namespace vestrana {

struct AparenciaRelatorio {
    report::TextosCabecalho cabecalho;
    std::string legendaRodape;
    report::Orientation orientacao = report::Orientation::Landscape;
    // Modules whose summary holds nothing but the signatures hide it when no
    // signature is shown.
    bool escondeSumarioSemAssinatura = false;
    // The layout version prints on a line of its own under the footer text
    // (Quadro 7) instead of after it.
    bool versaoEmLinhaPropria = false;
};

struct LeiauteQuadro {
    std::string numero;     // catalogue number: "1" ... "5.1" ... "8"
    std::string principal;  // the dataset the body runs over
    AparenciaRelatorio aparencia;
    // Builds the body (and what the page header adds to the frame's) over the
    // module's datasets; the signatures go below whatever it puts in the summary.
    void (*monta)(report::ReportLayout& relatorio, DataSetsDoQuadro& dataSets);
    // Shapes the generated datasets the way the layout reads them.
    void (*aposGerar)(DataSetsDoQuadro& dataSets) = nullptr;
};

}  // namespace vestrana
