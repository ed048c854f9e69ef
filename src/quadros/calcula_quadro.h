#pragma once
// The computing half of a report module's print: the journal check, the
// run parameters, the wait window and the generators.
#include <string>

#include "base/dates.h"
#include "base/ui.h"
#include "data/firebird/connection.h"
#include "quadros/motor/calculo.h"
#include "quadros/catalogo_quadros.h"
#include "quadros/periodo_quadro.h"

namespace vestrana {

// Fails with "O diário só foi lançado até a data de D. Modifique a data final
// até D" when the journal is empty or its last posting's month is before the
// end date's month (months only, years are not compared).
void VerificaDiarioLancado(const Calculo& calculo, const Date& dataFim);

// Rewrites RECTAB.CODRENUMERO, the digit form of every masked revenue code,
// so that the journal joins find the revenue names. Touches only the rows
// whose value differs, in a short transaction of its own that is retried on
// a write conflict (or in the caller's transaction when one is open); the
// number of rows it changed.
long long ReescreveCodigosReceita(fb::Connection& conexao);

// Steps 1 to 6 of a print, after refusing a period outside the exercise: check, parameters, wait window, empty the
// datasets, run the generators in `calculo`, close the wait window (also on
// failure).
void CalculaQuadro(const QuadroDefinicao& quadro, const Calculo& calculo, Ui& ui, const PeriodoQuadro& periodo,
                   DataSetsDoQuadro& dataSets);

}  // namespace vestrana
