#pragma once
// The summary band's three signature blocks (left, centre, right), each a
// rule over the signatory's name, role and CPF, hidden until the module
// shows them for the entity. They go below what the summary already holds.
#include "reports/engine/report_layout.h"

namespace vestrana {
class DataSet;
}

namespace vestrana::report {

struct RegioesRelatorio {
    Region* esquerda = nullptr;  // RegionESQ
    Region* centro = nullptr;    // RegionCEN
    Region* direita = nullptr;   // RegionDIR
};

RegioesRelatorio MontaAssinaturas(ReportLayout& layout, DataSet& cdsAssinatura);

}  // namespace vestrana::report
