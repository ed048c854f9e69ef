#pragma once
// The module's message dispatcher: HTML texts go to the HTML message dialog,
// everything else to the standard message dialog.
#include <string>

#include "base/ui.h"

namespace vestrana {

// The title word of the standard dialog of each type ("Atenção", "Erro",
// "Informação", "Confirme", "Mensagem").
std::string TituloDialogo(DialogType tipo);

// True when the text is shown as HTML: it has markup ("<" and a closing
// "</" or "/>") and the only button is OK. Case-sensitive tests.
bool EhMensagemHtml(const std::string& texto, Buttons botoes);

// Shows the text modally. With buttons other than OK the user's answer is
// not used.
void MostraMensagem(Ui& ui, const std::string& texto, DialogType tipo, Buttons botoes);

}  // namespace vestrana
