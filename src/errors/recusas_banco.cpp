/*
 * Maps engine status codes to a sentence for the user. The checks run in order, so when several
 * codes are present the first match decides. An empty result means that none of these reasons
 * applies and the caller has to word the error itself.
 */
#include "errors/recusas_banco.h"

#include <ibase.h>

#include <algorithm>

namespace vestrana {

std::optional<std::string> MotivoRecusaBanco(const std::vector<std::intptr_t>& codigos, const std::string& usuario) {
    const auto tem = [&](std::intptr_t codigo) { return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end(); };
    // Without a user name the quoted part is left out and the sentence still reads well.
    if (tem(isc_no_priv))
        return "A conta do banco de dados" + (usuario.empty() ? std::string() : " \"" + usuario + "\"") +
               " não tem permissão para esta operação. Peça ao administrador do banco que conceda a essa conta os "
               "direitos sobre as tabelas do sistema.";
    if (tem(isc_read_only_database) || tem(isc_read_only))
        return "O banco de dados está em modo somente leitura e não aceita gravações. Peça ao administrador que o "
               "coloque em modo de leitura e gravação.";
    if (tem(isc_cancelled)) return "A operação foi cancelada antes de terminar; nada dela foi gravado.";
    return std::nullopt;
}

}  // namespace vestrana
