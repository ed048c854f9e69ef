#pragma once
// The page header every quadro prints: the entity block (logo, name,
// address, tax number, exercise), the annex and period at the right, and the
// quadro's title and subtitle between rules with the unit at the right.
#include <string>

#include "reports/engine/report_layout.h"

namespace vestrana {
class Tdm;
}

namespace vestrana::report {

struct TextosCabecalho {
    std::string anexo;      // "Anexo I"
    std::string titulo;     // "Receitas de Impostos"
    std::string subtitulo;  // "Base de Cálculo para Aplicação no Ensino"
    TextStyle estiloSubtitulo{.size = 10, .bold = true, .italic = true, .align = Align::Center};
};

// Labels whose text the report module sets on each print.
struct RotulosCabecalho {
    Label* exercicio = nullptr;  // "Ensino Exercício: 2026"
    Label* periodo = nullptr;    // ppPeriodo
    Label* unidade = nullptr;    // ppUnidade
};

RotulosCabecalho MontaCabecalhoEntidade(ReportLayout& layout, Tdm& dm, const TextosCabecalho& textos);

// The page footer: a rule, the layout caption and "Página n de m". Returns
// the label the layout version is added to (ppLabelVersao): the caption's
// own, or, with `versaoEmLinhaPropria`, an empty one on the line under it.
Label* MontaRodape(ReportLayout& layout, const std::string& legenda, bool versaoEmLinhaPropria = false);

}  // namespace vestrana::report
