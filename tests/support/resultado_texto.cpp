/*
 * Builds one string per row, tagging each value with the index of its variant alternative, so
 * equal text held in different types still compares unequal.
 */
#include "support/resultado_texto.h"

namespace vestrana::test {

std::vector<std::string> LinhasDoResultado(const fb::ResultSet& resultado) {
    std::vector<std::string> linhas;
    for (const auto& linha : resultado.rows) {
        std::string texto;
        for (const Variant& v : linha)
            texto += (v.isNull() ? std::string("<null>") : "[" + v.asString() + "]") + "#" +
                     std::to_string(v.storage().index()) + " ";
        linhas.push_back(texto);
    }
    return linhas;
}

}  // namespace vestrana::test
