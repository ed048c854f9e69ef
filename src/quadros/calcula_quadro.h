#pragma once
// The computing half of a report module's print: the journal check, the
// run parameters and the generators. It shows nothing: a caller that has a
// wait window opens it when told that the long part begins.
#include <functional>
#include <string>

#include "base/dates.h"
#include "base/ui.h"
#include "data/firebird/connection.h"
#include "quadros/motor/calculo.h"
#include "quadros/catalogo_quadros.h"
#include "quadros/periodo_quadro.h"

namespace vestrana {

// Fails with "O diário só foi lançado até a data de D. Modifique a data final
// até D" when the journal has no posting dated in the end date's year, or the
// last of them (D) is of a month before the end date's: postings dated in
// other years never decide it (the check lists them).
void VerificaDiarioLancado(const Calculo& calculo, const Date& dataFim);
// Fails with Calculo::avisosDasColunas, one line each, when the database's
// column types would make the statements miss postings.
void VerificaColunasDoDiario(const Calculo& calculo);

// Rewrites RECTAB.CODRENUMERO, the digit form of every masked revenue code,
// so that the journal joins find the revenue names. Touches only the rows
// whose value differs, in a short transaction of its own that is retried on
// a write conflict (or in the caller's transaction when one is open); the
// number of rows it changed.
long long ReescreveCodigosReceita(fb::Connection& conexao);

// Told once, with the wait window's text ("Calculando o Quadro 1..."), when
// the long part of a computation begins; any thread may be the caller's.
using AvisoCalculo = std::function<void(const std::string& tarefa)>;

// A print's computation, after refusing a period outside the exercise: the
// journal check, the run parameters, the datasets emptied, the generators run
// in `calculo`. `aoComecar` comes before the journal check for the quadros
// that rewrite the revenue codes, after it for the others.
void CalculaQuadro(const QuadroDefinicao& quadro, const Calculo& calculo, const PeriodoQuadro& periodo,
                   DataSetsDoQuadro& dataSets, const AvisoCalculo& aoComecar = {});

// The same behind `ui`'s wait window, closed when it ends (also on failure).
void CalculaQuadro(const QuadroDefinicao& quadro, const Calculo& calculo, Ui& ui, const PeriodoQuadro& periodo,
                   DataSetsDoQuadro& dataSets);

}  // namespace vestrana
