#pragma once
// A journal statement run through the computation, with the amount of each
// result row as a quadro stores it (divided by the unit and rounded) and,
// when recording, the origin of each: the statement and the row's group.
#include <string>
#include <vector>

#include "quadros/motor/calculo.h"
#include "quadros/origem/origem_valor.h"

namespace vestrana {

struct ResultadoComOrigens {
    fb::ResultSet rs;
    std::vector<Montante> montantes;  // one for each row of rs
};

ResultadoComOrigens ConsultaComOrigens(const Calculo& calculo, const ConsultaDiario& consulta,
                                       const std::string& coluna, int divisorUnidade);

}  // namespace vestrana
