#pragma once
// A journal statement evaluated on the snapshot: the rows the statement
// would return, grouped and ordered as its GROUP BY and ORDER BY would
// (nulls first), with its sum cast to two decimals.
#include "data/firebird/result_set.h"
#include "quadros/consulta_diario.h"
#include "quadros/motor/retrato_diario.h"

namespace vestrana {

fb::ResultSet AvaliaConsulta(const ConsultaDiario& consulta, const RetratoDiario& retrato);

}  // namespace vestrana
