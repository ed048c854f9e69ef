#pragma once
// The memory engine's reading of the statements' vocabulary: what a value
// or a condition gives on a journal row of the snapshot, with SQL's
// semantics (three-valued logic with nulls, LIKE with "%" and "_", texts
// equal whatever trailing blanks, a text compared with a number converted to
// a number, failing as the engine's conversion does).
#include "base/variant.h"
#include "quadros/condicao_sql.h"

namespace vestrana {

class RetratoDiario;
struct LinhaRetrato;

enum class Logico { Falso, Verdadeiro, Desconhecido };

Variant Avalia(const Expressao& expressao, const LinhaRetrato& linha);
// The condition on the row's postings of cut `corte` (the date is the only
// value the postings of a row differ in).
Logico Avalia(const CondicaoSql& condicao, const RetratoDiario& retrato, const LinhaRetrato& linha, int corte);

}  // namespace vestrana
