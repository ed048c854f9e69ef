#pragma once
// The tables the journal statements join (budget lines, commitments, bank
// accounts, units, sources, bindings, categories, subfunctions, revenue
// names), read once, and what the designed joins and COALESCE keys give a
// posting.
//
// Budget lines and commitments are kept as the few values the statements
// read of them, each a number standing for a value, so that a posting's
// expense keys are resolved as it streams in and the snapshot can reduce
// the postings after the joins: a municipality's hundred thousand
// commitments then cost a small table, not a snapshot row each.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/variant.h"
#include "data/firebird/connection.h"
#include "data/firebird/row_view.h"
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

    // Appends to `chave` what tells a posting's expense keys (function,
    // subfunction, category, modality) apart, the posting's own columns
    // left out: postings with equal own columns and equal appended bytes
    // have equal keys.
    void acrescentaChaveDespesa(const fb::RowView& lancamento, std::string& chave) const;
    // The journal row of a posting's values (ColunaLancamento order); sums
    // and cut are the caller's.
    LinhaRetrato linha(const std::vector<Variant>& lancamento) const;
    // NOMRE of each RECTAB row whose CODRENUMERO is `codigo`, in table order.
    const std::vector<Variant>& nomesReceita(const std::string& codigo) const;

private:
    struct Ficha;
    struct Empenho;
    struct Tabelas;
    // The function, subfunction, category and modality a budget line and a
    // commitment give, as numbers (0: null).
    struct ChavesDasTabelas {
        std::uint32_t funcao, subfuncao, categoria, modalidade;
    };

    // The number standing for `valor` (0: null).
    std::uint32_t numero(const Variant& valor);
    ChavesDasTabelas chavesDasTabelas(std::optional<std::int64_t> ficha, std::optional<std::int64_t> empenho) const;

    std::vector<Variant> valores_{Variant()};
    std::unordered_map<std::string, std::uint32_t> numeros_;
    std::unordered_map<std::int64_t, Ficha> fichas_;
    // Sorted by key: a municipality's hundreds of thousands of commitments
    // in a third of the memory of a hash table.
    std::vector<std::pair<std::int64_t, Empenho>> empenhos_;
    std::unique_ptr<Tabelas> tabelas_;
    std::map<std::string, std::vector<Variant>> nomesReceita_;
};

}  // namespace vestrana
