#include "app/trata_excecao.h"

#include "base/errors.h"

namespace vestrana {

void TrataExcecao(Ui& ui, std::exception_ptr erro) {
    try {
        std::rethrow_exception(erro);
    } catch (const SilentAbort&) {
    } catch (const std::exception& e) {
        ui.message(e.what(), "Erro", DialogType::Error);
    }
}

}  // namespace vestrana
