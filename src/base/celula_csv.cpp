#include "base/celula_csv.h"

#include <string_view>

#include "base/display_mask.h"
#include "base/texto_utf8.h"

namespace vestrana {

std::string CelulaCsv(const std::string& texto, bool numero) {
    // A NUL or ESC from the database reaches no spreadsheet or terminal raw;
    // line breaks and tabulation are the cell's own (quoted below).
    std::string celula = ControlesVisiveis(texto, "\t\n\r");
    if (!numero && !celula.empty() && std::string_view("=+-@").find(celula.front()) != std::string_view::npos)
        celula.insert(0, 1, '\'');
    if (celula.find_first_of(";\"\n\r") == std::string::npos) return celula;
    std::string escapado = "\"";
    for (char c : celula) escapado += c == '"' ? std::string("\"\"") : std::string(1, c);
    return escapado + "\"";
}

std::string ValorCsv(double valor) { return FormatFloat("0.00", valor, NumberSeparators{',', '\0'}); }

}  // namespace vestrana
