#pragma once
// The shapes and sums of the generators' journal statements, as data.
#include "quadros/consulta_diario.h"

namespace vestrana::forma {

// P.CODRE, R.NOMRE; grouped (Quadro 1).
const FormaConsulta& Receita();
// Source, binding, revenue and category, with their names; grouped and
// ordered by all of them (Quadro 2, blocks 1 and 2).
const FormaConsulta& ReceitaVinculada();
// The expense keys (function, subfunction, source, binding, category) with
// their names; grouped, ordered by function, subfunction, its name, source
// name, binding group and binding name (Quadro 3).
const FormaConsulta& Despesa();
// Unit, binding (the posting's, else its bank account's, else '000') and
// bank account; grouped (Quadro 4, block 1).
const FormaConsulta& ContasBancarias();
// The same with the source group (Quadro 4, block 2).
const FormaConsulta& ContasPorFonte();
// One sum, no column, no join (Quadro 2 block 3, Quadro 5.1).
const FormaConsulta& Total();
// One sum over the postings joined with their bank account and unit (Quadro 7).
const FormaConsulta& TotalComConta();

}  // namespace vestrana::forma

namespace vestrana::soma {

// CAST(SUM(P.DEBIT)-SUM(P.CREDI) AS NUMERIC(14,2)), and its converse.
const SomaDiario& PrevisaoReceita();
const SomaDiario& ArrecadacaoReceita();
// CAST(COALESCE(SUM(P.DEBIT),0)-COALESCE(SUM(P.CREDI),0) AS NUMERIC(14,2)), and its converse.
const SomaDiario& DebitosMenosCreditos();
const SomaDiario& CreditosMenosDebitos();
// CAST(COALESCE(SUM(P.DEBIT),0) AS NUMERIC(14,2)); the credits.
const SomaDiario& Debitos();
const SomaDiario& Creditos();
// CAST(COALESCE(SUM(P.DEBIT)-SUM(P.CREDI),0) AS NUMERIC(14,2)).
const SomaDiario& SaldoDevedor();

}  // namespace vestrana::soma
