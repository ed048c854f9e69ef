/*
 * Compares two computations of a quadro through gtest assertions, first the datasets row by row,
 * then the single values by position. Both reduce each value to a text, so a difference in kind
 * counts as well as one in content.
 */
#include "support/compara_quadros.h"

#include <gtest/gtest.h>

#include "support/dataset_rows.h"

namespace vestrana::test {

namespace {

std::string Descreve(const Variant& valor) {
    // The index of the stored alternative goes before the text, so a number 1 and a text "1"
    // differ, and an empty text doesn't read as null.
    return valor.isNull() ? "<null>" : std::to_string(valor.storage().index()) + ":" + valor.asString();
}

void ComparaLinhas(const std::string& contexto, DataSetsDoQuadro& esperado, DataSetsDoQuadro& obtido) {
    for (const std::string& nome : esperado.nomes()) {
        // Datasets the print fills afterwards (Quadro 8's second column) stay closed.
        ASSERT_EQ(obtido[nome].active(), esperado[nome].active()) << contexto << " " << nome;
        if (!esperado[nome].active()) continue;
        const auto linhasEsperadas = RowsOf(esperado[nome]);
        const auto linhasObtidas = RowsOf(obtido[nome]);
        // Equal sizes are required first, because the loop indexes both lists with the same `i`.
        ASSERT_EQ(linhasObtidas.size(), linhasEsperadas.size()) << contexto << " " << nome;
        for (std::size_t i = 0; i < linhasEsperadas.size(); ++i)
            for (const auto& [campo, valor] : linhasEsperadas[i])
                ASSERT_EQ(Descreve(linhasObtidas[i].at(campo)), Descreve(valor))
                    << contexto << " " << nome << " linha " << i << " campo " << campo;
    }
}

}  // namespace

void ComparaDataSets(const std::string& contexto, DataSetsDoQuadro& esperado, DataSetsDoQuadro& obtido) {
    ComparaLinhas(contexto, esperado, obtido);
    const auto valoresObtidos = obtido.valores();
    const auto valoresEsperados = esperado.valores();
    ASSERT_EQ(valoresObtidos.size(), valoresEsperados.size()) << contexto;
    for (std::size_t i = 0; i < valoresEsperados.size(); ++i) {
        // Names are matched by position, so the same values in another order fail.
        ASSERT_EQ(valoresObtidos[i].first, valoresEsperados[i].first) << contexto;
        ASSERT_EQ(Descreve(valoresObtidos[i].second->valor), Descreve(valoresEsperados[i].second->valor))
            << contexto << " " << valoresEsperados[i].first;
    }
}

}  // namespace vestrana::test
