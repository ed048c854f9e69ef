/*
 * Collects the layout rows that register themselves at start-up, sorts them once by catalogue
 * position and finds them by quadro number. Printing goes through BuscaLeiaute, both to shape the
 * computed datasets and to create the report module. Registration must be complete before the
 * first lookup, because the sorted table is built then and kept.
 */
#include "reports/modulos_relatorio.h"

#include <algorithm>

#include "base/errors.h"

namespace vestrana {

namespace {

// Filled while the program starts, before anything reads the table.
std::vector<const LeiauteQuadro*>& leiautesRegistrados() {
    // A local static exists by the first call, whichever unit's registration runs first.
    static std::vector<const LeiauteQuadro*> registrados;
    return registrados;
}

std::size_t posicaoNoCatalogo(const std::string& numero) {
    const auto& catalogo = CatalogoQuadros();
    const auto achado = std::find_if(catalogo.begin(), catalogo.end(),
                                     [&numero](const QuadroDefinicao& quadro) { return quadro.numero == numero; });
    // An unknown number yields the catalogue's size, which is higher than any real position.
    return static_cast<std::size_t>(achado - catalogo.begin());
}

}  // namespace

RegistroLeiaute::RegistroLeiaute(const LeiauteQuadro& leiaute) { leiautesRegistrados().push_back(&leiaute); }

const char* const kVersaoLeiauteEnsino =
    " - Planilha Ensino - Versão 2025. Versão 2026 ainda não foi disponibilizada pelo AUDESP";

const std::vector<const LeiauteQuadro*>& LeiautesQuadros() {
    // A copy taken on the first call; rows registered later would not appear.
    static const std::vector<const LeiauteQuadro*> tabela = [] {
        std::vector<const LeiauteQuadro*> emOrdem = leiautesRegistrados();
        std::stable_sort(emOrdem.begin(), emOrdem.end(), [](const LeiauteQuadro* a, const LeiauteQuadro* b) {
            return posicaoNoCatalogo(a->numero) < posicaoNoCatalogo(b->numero);
        });
        return emOrdem;
    }();
    return tabela;
}

const LeiauteQuadro& BuscaLeiaute(const std::string& numero) {
    const QuadroDefinicao& quadro = BuscaQuadro(numero);  // an unknown number is reported as such
    for (const LeiauteQuadro* leiaute : LeiautesQuadros())
        if (leiaute->numero == quadro.numero) return *leiaute;
    throw AppError("O quadro " + numero + " ainda não tem leiaute de impressão.");
}

void PreparaParaImpressao(const std::string& numero, DataSetsDoQuadro& dataSets) {
    const LeiauteQuadro& leiaute = BuscaLeiaute(numero);
    // The hook is optional; a layout without one uses the datasets as generated.
    if (leiaute.aposGerar) leiaute.aposGerar(dataSets);
}

std::unique_ptr<TdmQuadroEnsino> CriaModuloRelatorio(Tdm& dm, const std::string& numero, const std::string& strConn) {
    return std::make_unique<TdmQuadroEnsino>(dm, BuscaLeiaute(numero), strConn);
}

}  // namespace vestrana
