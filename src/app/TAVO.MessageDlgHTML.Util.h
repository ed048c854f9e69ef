#pragma once
// TTAVOMsgDlgHTMLUtil: a message whose text is HTML, rendered in a dialog
// sized from an estimate of the text's lines.
#include <string>

#include "base/ui.h"

class QDialog;
class QWidget;

namespace vestrana {

// Lines the markup will take, from weighted counts of its closing tags,
// breaks and paddings (halves round to the even integer).
int EstimaLinhasHtml(const std::string& corpo);

// The whole document shown: the text as it stands when it has "<body>",
// else wrapped in the module's head and style.
std::string DocumentoHtml(const std::string& corpo);

struct TamanhoDialogoHtml {
    int largura = 0;  // client width
    int altura = 0;   // client height
};

// Client size for `linhas` estimated lines on a work area `alturaUtil` high.
TamanhoDialogoHtml TamanhoDialogo(int linhas, int alturaUtil);

class TTAVOMsgDlgHTMLUtil {
public:
    // Builds the dialog, not yet shown (tests look at it; Show runs it).
    static QDialog* Cria(const std::string& corpo, DialogType tipo, QWidget* pai = nullptr);
    // Shows the dialog modally; returns 0 when the user closes it.
    static int Show(const std::string& corpo, DialogType tipo);
};

}  // namespace vestrana
