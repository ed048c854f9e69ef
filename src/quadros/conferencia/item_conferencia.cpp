/*
 * Turns the situation and the amounts of a check item into display text, choosing the number
 * format by the kind of value.
 */
#include "quadros/conferencia/item_conferencia.h"

#include "base/display_mask.h"

namespace vestrana {

const char* TextoSituacao(Situacao situacao) { return situacao == Situacao::Ok ? "OK" : "ATENÇÃO"; }

std::string TextoValor(const ValorItem& valor) {
    switch (valor.forma) {
        case FormaValor::Percentual: return FormatFloat("0.00 %", valor.valor);
        // The cast drops any fraction, so 3.9 shows as "3"; counts are expected to be whole.
        case FormaValor::Quantidade: return std::to_string(static_cast<long long>(valor.valor));
        case FormaValor::Reais: break;
    }
    return TextoReais(valor.valor);
}

std::string TextoReais(double valor) { return FormatFloat("#,0.00;-#,0.00", valor); }

}  // namespace vestrana
