/*
 * Both overloads pass the failure to the handler installed for the Ui; one adds the data module.
 */
#include "app/trata_excecao.h"

#include "data/BaseDados.h"
#include "errors/uAppException.h"

namespace vestrana {

void TrataExcecao(Ui& ui, std::exception_ptr erro) { InstalaAppException(ui).AppException(erro); }

void TrataExcecao(Tdm& dm, std::exception_ptr erro) { InstalaAppException(dm.ui()).AppException(erro, &dm); }

}  // namespace vestrana
