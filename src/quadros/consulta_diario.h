#pragma once
// A journal statement of the generators as a value: the shape of its column
// list, how it sums the postings, the alias of the sum and its selection.
// The SQL engine runs its text; the memory engine evaluates it on the
// journal snapshot with the same grouping and order.
#include <string>
#include <vector>

#include "quadros/condicao_sql.h"

namespace vestrana {

// How a statement sums the selected postings.
struct SomaDiario {
    enum class Lado { DebitosMenosCreditos, CreditosMenosDebitos, Debitos, Creditos };
    // What a side without any (non-null) amount makes of the sum:
    // - Nulo: SUM(P.DEBIT)-SUM(P.CREDI), null;
    // - ZeroPorLado: COALESCE(SUM(P.DEBIT),0)-COALESCE(SUM(P.CREDI),0), that side 0;
    // - ZeroNoTotal: COALESCE(SUM(P.DEBIT)-SUM(P.CREDI),0), the whole 0.
    enum class SemValor { Nulo, ZeroPorLado, ZeroNoTotal };
    std::string sql;
    Lado lado;
    SemValor semValor;
};

// A listed (and grouped) column: its name in the result and its value.
struct ColunaForma {
    std::string nome;
    Expressao valor;
    // R.NOMRE: the name of every RECTAB row the code joins, one result
    // group each, as the join repeats the posting.
    bool nomeReceita = false;

    std::string sql() const;
};

// The shape of a statement: the columns it lists, where the sum sits among
// them, its joins, whether it groups, and the columns it orders by.
struct FormaConsulta {
    std::vector<ColunaForma> colunas;
    std::size_t posicaoSoma = 0;
    std::string juncoes;
    bool agrupada = false;
    // Positions (0-based, among `colunas`) of the designed ORDER BY; empty:
    // the order of the grouping.
    std::vector<std::size_t> ordem;

    // The designed ORDER BY, then the other grouped columns in their order:
    // rows the designed order leaves tied come in one order the database
    // and the snapshot both give, not in whatever order a sort leaves them.
    std::vector<std::size_t> ordemCompleta() const;
};

struct ConsultaDiario {
    const FormaConsulta* forma;
    const SomaDiario* soma;
    std::string alias;
    CondicaoSql where;

    std::string sql() const;
};

}  // namespace vestrana
