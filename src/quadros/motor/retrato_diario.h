#pragma once
// The journal of a computation, read once: every posting up to the last end
// date the computation cuts at, joined with the tables the generators join,
// and reduced to the distinct combinations of every value a clause tests or
// a statement lists, with their debit and credit sums. The generators'
// statements are then evaluated on these rows instead of on the journal.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/dates.h"
#include "base/variant.h"
#include "data/firebird/connection.h"
#include "quadros/campos_diario.h"
#include "quadros/condicao_sql.h"

namespace vestrana {

struct LinhaRetrato {
    std::array<Variant, kTotalCamposDiario> campos;
    // R.NOMRE of each RECTAB row the revenue code joins (empty: none).
    std::vector<Variant> nomesReceita;
    // Index of the first cut (RetratoDiario::cortes, ascending) the postings'
    // date is within.
    int corte = 0;
    // Sums in cents.
    std::int64_t debitos = 0;
    std::int64_t creditos = 0;

    const Variant& operator[](CampoDiario campo) const { return campos[static_cast<std::size_t>(campo)]; }
};

class RetratoDiario {
public:
    // Reads the journal up to the last of `cortes` in one read-only snapshot
    // transaction (or in the connection's open transaction): the postings
    // of the accounts beginning with one of `contas`, or all when empty.
    // `ultimoLancamento`, the journal's last date when the caller knows it,
    // spares the statement its date comparison when no posting is after the
    // last cut.
    static RetratoDiario Le(fb::Connection& conexao, std::vector<Date> cortes,
                            const std::vector<std::string>& contas = {},
                            std::optional<Date> ultimoLancamento = std::nullopt);

    const std::vector<LinhaRetrato>& linhas() const { return linhas_; }
    const std::vector<Date>& cortes() const { return cortes_; }
    bool temCorte(const Date& data) const;
    // Whether every posting `where` can select is in the snapshot: it cuts
    // at dates the snapshot has and, when the snapshot holds only some
    // accounts, it requires accounts among them.
    bool cobre(const CondicaoSql& where) const;
    // P.DATAE <= `data` for every posting of the row; `data` must be a cut.
    bool dentroDoCorte(const LinhaRetrato& linha, const Date& data) const;
    // NOMRE of the first RECTAB row whose CODRENUMERO is `codigo`; null when none.
    Variant nomeReceita(const std::string& codigo) const;

private:
    std::vector<LinhaRetrato> linhas_;
    std::vector<Date> cortes_;
    std::vector<std::string> contas_;
    std::map<std::string, std::vector<Variant>> nomesReceita_;
};

}  // namespace vestrana
