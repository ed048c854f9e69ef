/*
 * Prints the result of a check as text: the period, the items under their group headings and a
 * closing count. It only presents; each item's state was decided before it came here.
 */
#include "cli/saida_conferencia.h"

#include <algorithm>

namespace vestrana::cli {

namespace {

constexpr const char* kRecuo = "          ";

// The state in a column as wide as the indent.
std::string marca(Situacao situacao) {
    // Both marks take 10 columns on screen, like kRecuo, so title and message align. The accented
    // one has more bytes, so its length in code is no guide.
    return situacao == Situacao::Ok ? "[OK]      " : "[ATENÇÃO] ";
}

void escreveItem(std::ostream& saida, const ItemConferencia& item) {
    saida << marca(item.situacao) << item.titulo << "\n" << kRecuo << item.mensagem << "\n";
    if (!item.valores.empty()) {
        saida << kRecuo;
        // The separator goes before each value but the first.
        for (std::size_t i = 0; i < item.valores.size(); ++i)
            saida << (i ? " | " : "") << item.valores[i].rotulo << ": " << TextoValor(item.valores[i]);
        saida << "\n";
    }
    for (const std::string& detalhe : item.detalhes) saida << kRecuo << "- " << detalhe << "\n";
}

}  // namespace

void EscreveConferencia(std::ostream& saida, const Conferencia& conferencia) {
    saida << "Conferência antes da assinatura: " << conferencia.periodo.inicio.toString() << " a "
          << conferencia.periodo.fim.toString() << " (valores em R$ 1)\n";
    std::string grupo;
    for (const ItemConferencia& item : conferencia.itens) {
        // A heading appears when the group changes, so items of one group must be adjacent: A, A,
        // B gives two headings, A, B, A three.
        if (item.grupo != grupo) {
            grupo = item.grupo;
            saida << "\n" << grupo << "\n";
        }
        escreveItem(saida, item);
    }
    const auto atencao = std::count_if(conferencia.itens.begin(), conferencia.itens.end(),
                                       [](const ItemConferencia& i) { return i.situacao == Situacao::Atencao; });
    saida << "\n";
    // An empty list also ends here, with 0 items checked.
    if (atencao == 0) saida << "Resultado: tudo OK (" << conferencia.itens.size() << " itens conferidos).\n";
    else saida << "Resultado: " << atencao << " de " << conferencia.itens.size() << " itens pedem atenção.\n";
}

}  // namespace vestrana::cli
