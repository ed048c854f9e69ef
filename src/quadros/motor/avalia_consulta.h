#pragma once
// The journal statements evaluated on the snapshot: the rows each would
// return, grouped and ordered as its GROUP BY and ORDER BY would (nulls
// first), with its sum cast to two decimals.
//
// A statement that cuts the journal at one date (P.DATAE <= d among the
// parts of its AND) is evaluated once for all the snapshot's cuts: its other
// clauses once per snapshot row, the sums of its groups kept by cut, so the
// same statement at another cut (the year's month ends, Quadro 5.1's
// January) adds up what is kept instead of evaluating again.
#include <memory>
#include <string>
#include <unordered_map>

#include "data/firebird/result_set.h"
#include "quadros/consulta_diario.h"
#include "quadros/motor/retrato_diario.h"

namespace vestrana {

class AvaliaConsultas {
public:
    explicit AvaliaConsultas(const RetratoDiario& retrato);
    ~AvaliaConsultas();
    AvaliaConsultas(const AvaliaConsultas&) = delete;
    AvaliaConsultas& operator=(const AvaliaConsultas&) = delete;

    fb::ResultSet avalia(const ConsultaDiario& consulta);

private:
    struct PorCorte;
    const RetratoDiario& retrato_;
    std::unordered_map<std::string, std::unique_ptr<PorCorte>> avaliadas_;
};

}  // namespace vestrana
