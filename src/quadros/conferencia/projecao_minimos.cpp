/*
 * Adds the projection to the minimums already checked: each item gains its sentence and, when
 * there is one, a note, while the assumption is returned as an item of its own.
 */
#include "quadros/conferencia/projecao_minimos.h"

#include <stdexcept>

#include "quadros/projecao_tabela.h"

namespace vestrana {

ItemConferencia AcrescentaProjecao(std::vector<ItemConferencia>& minimos, const ProjecaoExercicio& projecao) {
    // Tested before any item is changed, because the loop pairs the two lists by position alone.
    if (minimos.size() != projecao.minimos.size())
        throw std::logic_error("the check's minimums and the projection's differ in number");
    for (std::size_t i = 0; i < minimos.size(); ++i) {
        minimos[i].detalhes.push_back(FraseDaProjecao(projecao.minimos[i], projecao));
        if (const std::string nota = NotaDaProjecao(projecao.minimos[i]); !nota.empty())
            minimos[i].detalhes.push_back(nota);
    }
    ItemConferencia premissa{minimos.empty() ? std::string() : minimos.front().grupo, "Projeção até 31/12"};
    premissa.mensagem = PremissaDaProjecao(projecao);
    return premissa;
}

}  // namespace vestrana
