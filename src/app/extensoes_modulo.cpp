#include "app/extensoes_modulo.h"

#include "app/UDefineAssina.h"
#include "data/BaseDados.h"
#include "data/acerta_contas_bancaria.h"

namespace vestrana {

ExtensoesPrincipal ExtensoesDoModulo() {
    return {
        [](ContextoJanelas& contexto, QWidget* pai, const std::string& codEmp) {
            AbreDefinicaoAssinaturas(contexto, pai, codEmp);
        },
        // The window has already seen that some lines wait for their account.
        [](Tdm& dm) { ACERTA_CONTAS_BANCARIA(dm.Conexao, dm.ui()); },
        nullptr,
    };
}

}  // namespace vestrana
