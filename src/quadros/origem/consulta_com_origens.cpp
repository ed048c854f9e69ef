#include "quadros/origem/consulta_com_origens.h"

namespace vestrana {

ResultadoComOrigens ConsultaComOrigens(const Calculo& calculo, const ConsultaDiario& consulta,
                                       const std::string& coluna, int divisorUnidade) {
    ResultadoComOrigens resultado{calculo.consulta(consulta), {}};
    // One copy of the statement for the origins of all its rows.
    const auto registrada = RegistroOrigens::ligado() ? std::make_shared<const ConsultaDiario>(consulta) : nullptr;
    for (std::size_t linha = 0; linha < resultado.rs.rows.size(); ++linha)
        resultado.montantes.push_back(MontanteDoDiario(registrada, resultado.rs, linha, coluna, divisorUnidade));
    return resultado;
}

}  // namespace vestrana
