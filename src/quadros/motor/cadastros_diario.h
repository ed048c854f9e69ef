#pragma once
// The tables the journal statements join (budget lines, commitments, bank
// accounts, units, sources, bindings, categories, subfunctions, revenue
// names), read whole, and the journal row they make of a posting's own
// values: what the designed joins and COALESCE keys would give it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/variant.h"
#include "data/firebird/connection.h"
#include "quadros/motor/retrato_diario.h"

namespace vestrana {

// The posting columns a snapshot reads, in this order.
enum ColunaLancamento {
    kLancBalco, kLancIe, kLancCodre, kLancFongrupo, kLancVingrupo, kLancVincodigo, kLancUg, kLancConta,
    kLancCdfuncao, kLancCdsubfuncao, kLancCdcatec, kLancFicha, kLancEmpenho, kTotalColunasLancamento
};

class CadastrosDiario {
public:
    explicit CadastrosDiario(fb::Connection& conexao);
    ~CadastrosDiario();

    // The journal row of a posting's values (ColunaLancamento order); sums
    // and cut are the caller's.
    LinhaRetrato linha(const std::vector<Variant>& lancamento) const;
    // NOMRE of each RECTAB row whose CODRENUMERO is `codigo`, in table order.
    const std::vector<Variant>& nomesReceita(const std::string& codigo) const;

private:
    struct Tabelas;
    std::unique_ptr<Tabelas> tabelas_;
    std::map<std::string, std::vector<Variant>> nomesReceita_;
};

}  // namespace vestrana
