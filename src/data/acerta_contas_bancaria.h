#pragma once
// The bank-account fix run before the catalogue opens: journal lines of the
// bank accounts (BALCO "111...") that arrived with only the XML account
// number get the internal account (CONTA) of the matching bank account of
// DESCON. The day locks of TABEMPRESA are lifted while the lines are
// written. Everything runs in one transaction, rolled back on any error, so
// the locks are never lost and no other user sees them lifted; a run that
// collides with another workstation's is rolled back and run again.
#include <string>
#include <vector>

#include "base/ui.h"
#include "data/firebird/connection.h"

namespace vestrana {

// One bank account of DESCON.
struct ContaDescon {
    std::string conta;
    std::string contaXml;
    std::string dvContaXml;
};

// The XML account number and check digit a bank account stands for: its
// own when it has them, else derived from CONTA (the digits of all but the
// last character, and that last character upper-cased as the check digit).
struct ParContaXml {
    std::string numero;
    std::string digito;
    bool operator==(const ParContaXml&) const = default;
};
ParContaXml ContaXmlDescon(const ContaDescon& conta);

struct ResultadoAcertoContas {
    long long linhasAcertadas = 0;  // journal lines that received an account
    int paresSemConta = 0;          // pairs no bank account matched
};

// The pairs (CONTA_XML, DVCONTA_XML) of journal lines waiting for an
// account, leaving out incorporated units.
std::vector<ParContaXml> ParesSemContaBancaria(fb::Connection& conexao);

// How many journal lines the fix would give an account now, writing nothing.
long long LancamentosAAcertar(fb::Connection& conexao);

// Fixes the pairs found by ParesSemContaBancaria, showing the wait window.
ResultadoAcertoContas ACERTA_CONTAS_BANCARIA(fb::Connection& conexao, Ui& ui);

// The step "&Demonstrativos" runs: the fix, only when some lines wait for it.
ResultadoAcertoContas AcertaContasBancarias(fb::Connection& conexao, Ui& ui);

}  // namespace vestrana
