#pragma once
// The account rules of the revenue columns of Quadros 1 and 2, written
// once: the accounts (P.BALCO) each column sums and the posting kinds
// (P.IE) it takes. The check's revenue postings to examine and the quick
// engine's revenue slices are derived from these conditions through
// padroesDeConta(), so an account changed here moves them all.
#include <optional>
#include <string>
#include <vector>

#include "quadros/condicao_sql.h"

namespace vestrana {

// The account condition of each column of a revenue block; absent: the
// block has no such column.
struct ColunasDeConta {
    std::optional<CondicaoSql> previsaoInicial = std::nullopt;
    std::optional<CondicaoSql> previsaoAtualizada = std::nullopt;
    std::optional<CondicaoSql> arrecadacao = std::nullopt;
    std::optional<CondicaoSql> deducao = std::nullopt;

    std::vector<CondicaoSql> presentes() const;
};

// Quadro 2 (and the accounts Quadro 1 narrows).
CondicaoSql ContaPrevisaoInicial();
CondicaoSql ContaPrevisaoAtualizada();
CondicaoSql ContaArrecadacao();
CondicaoSql ContaDeducao();
const ColunasDeConta& ColunasReceitaQ2();
// Quadro 1: the revenues without the FUNDEB deductions, and those deductions.
const ColunasDeConta& ColunasReceitaQ1();
const ColunasDeConta& ColunasDeducaoQ1();

// The posting kinds every revenue column takes: up to this one.
inline constexpr long long kUltimoTipoReceita = 32;
CondicaoSql TiposDeReceita();

// The covering account patterns of the three revenue blocks, and their
// literal starts.
std::vector<std::string> PadroesContaReceita();
std::vector<std::string> PrefixosContaReceita();

}  // namespace vestrana
