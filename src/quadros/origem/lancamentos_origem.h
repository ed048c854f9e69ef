#pragma once
// The postings behind a journal sum of an origin tree: the statement's joins
// and selection, narrowed to the group its result row stands for, run as a
// listing on the database (the caller's transaction when it has one open, so
// that a listing made right after a computation sees the same journal).
#include "data/firebird/connection.h"
#include "quadros/origem/origem_valor.h"

namespace vestrana {

// CHAVE, DATA, CONTA, RECEITA, FONTE, VINGRUPO, VINCODIGO, UG,
// CONTA_BANCARIA, FICHA, EMPENHO, TIPO, DEBITO, CREDITO; by date and key.
// A posting the joins repeat (a revenue code two RECTAB rows name) is
// listed as many times as the statement summed it.
fb::ResultSet LancamentosDaSoma(fb::Connection& conexao, const SomaDoDiario& soma);

// The side the statement sums (debits less credits, ...), over the listed
// postings, in ten-thousandths (Currency::scaled).
std::int64_t SomaDosLancamentos(const fb::ResultSet& lancamentos, SomaDiario::Lado lado);

// "débitos − créditos", ...
const char* TextoDoLado(SomaDiario::Lado lado);

}  // namespace vestrana
