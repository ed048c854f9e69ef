#include "app/trata_excecao.h"

#include "errors/uAppException.h"

namespace vestrana {

void TrataExcecao(Ui& ui, std::exception_ptr erro) { InstalaAppException(ui).AppException(erro); }

}  // namespace vestrana
