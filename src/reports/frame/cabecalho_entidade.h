#pragma once
// The page header every quadro prints: the entity block (logo, name,
// address, tax number, exercise), the annex and period at the right, and the
// quadro's title and subtitle between rules with the unit at the right.
#include <string>

#include "reports/engine/report_layout.h"
#include "reports/frame/valores_impressao.h"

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

// The exercise, the period (ppPeriodo) and the unit (ppUnidade) print what
// `valores` holds at each print.
void MontaCabecalhoEntidade(ReportLayout& layout, Tdm& dm, const TextosCabecalho& textos,
                            const ValoresImpressao& valores);

// The lower part of that header, from the rule under the entity block at
// `y` down: the title and subtitle between rules, with the unit at the
// right; the band ends under the second rule.
void MontaFaixaDoTitulo(Band& cabecalho, double largura, double y, const TextosCabecalho& textos,
                        const ValoresImpressao& valores);

// The page footer: a rule, the layout caption and "Página n de m". The
// layout version (ppLabelVersao) follows the caption, or, with
// `versaoEmLinhaPropria`, prints on the line under it.
void MontaRodape(ReportLayout& layout, const std::string& legenda, const ValoresImpressao& valores,
                 bool versaoEmLinhaPropria = false);

}  // namespace vestrana::report
