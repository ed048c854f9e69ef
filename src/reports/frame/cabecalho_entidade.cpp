/*
 * Declares the header and footer bands that reports share, with positions in millimetres. Fixed
 * texts are set at once, while the exercise, period, unit and version are functions that read
 * ValoresImpressao as the band prints. The caller's ValoresImpressao must therefore outlive every
 * layout run, and the page orientation must be final beforehand, since widths are computed here
 * once.
 */
#include "reports/frame/cabecalho_entidade.h"

#include "data/BaseDados.h"

namespace vestrana::report {

namespace {
// Leaves 2.5 mm between the bottom of the 18.5 mm logo and the rule.
constexpr double kTopoDoTitulo = 21;
constexpr double kAlturaFaixaDoTitulo = 15;      // rule, title, subtitle, rule
constexpr double kAlturaFaixaSemSubtitulo = 9;  // rule, title, rule
constexpr double kLarguraLogo = 18.5;
constexpr double kAlturaRodape = 8;
}  // namespace

void MontaCabecalhoEntidade(ReportLayout& layout, Tdm& dm, const TextosCabecalho& textos,
                            const ValoresImpressao& valores) {
    Band& cabecalho = layout.pageHeader;
    const double largura = layout.page.bodyWidth();
    const double xTexto = kLarguraLogo + 3;

    cabecalho.image({0, 0, kLarguraLogo, kLarguraLogo}, dm.cdsLogo, "LOGO");
    cabecalho.text({xTexto, 0, 170, 5.5}, dm.cdsCliente, "CLNT1", {.size = 12, .bold = true});
    cabecalho.text({xTexto, 6, 170, 4.2}, dm.cdsCliente, "ENDERE", {.size = 9});
    cabecalho.label({xTexto, 10.3, 12, 4.2}, "CNPJ:", {.size = 9});
    cabecalho.text({xTexto + 12, 10.3, 60, 4.2}, dm.cdsCliente, "CGC", {.size = 9});
    // The empty caption is a placeholder; captionOf supplies the text at print time.
    cabecalho.label({xTexto, 14.6, 80, 4.2}, "", {.size = 9, .bold = true}).captionOf =
        TextoDaImpressao(valores.exercicio);

    // Starting at the width less 90 with a box of 90 makes the right-aligned text end at the
    // body's edge.
    cabecalho.label({largura - 90, 0, 90, 5}, textos.anexo, {.size = 10, .bold = true, .align = Align::Right});
    cabecalho.label({largura - 110, 6, 110, 4.2}, "", {.size = 9, .align = Align::Right}).captionOf =
        TextoDaImpressao(valores.periodo);

    MontaFaixaDoTitulo(cabecalho, largura, kTopoDoTitulo, textos, valores);
}

void MontaFaixaDoTitulo(Band& cabecalho, double largura, double y, const TextosCabecalho& textos,
                        const ValoresImpressao& valores) {
    cabecalho.hline(0, y, largura, 1.0);
    cabecalho.label({0, y + 1, largura, 5.5}, textos.titulo, {.size = 11, .bold = true, .align = Align::Center});
    // The unit at the right end of the title line, or of the subtitle's when
    // there is one.
    double yUnidade = y + 1.4;
    if (!textos.subtitulo.empty()) {
        cabecalho.label({0, y + 6.8, largura, 5}, textos.subtitulo, textos.estiloSubtitulo);
        // With y at 21, the unit moves from 22.4 on the title line to 27.8 on the subtitle's.
        yUnidade = y + 6.8;
        cabecalho.height = y + kAlturaFaixaDoTitulo;
    } else {
        cabecalho.height = y + kAlturaFaixaSemSubtitulo;
    }
    cabecalho.label({largura - 40, yUnidade, 40, 5}, "", {.size = 9, .bold = true, .align = Align::Right}).captionOf =
        TextoDaImpressao(valores.unidade);
    // Placed from the band height, so that must be set first: with y at 21, the rule is at 34 with
    // a subtitle (height 36) and at 28 without (height 30).
    cabecalho.hline(0, cabecalho.height - 2, largura, 1.0);
}

void MontaRodape(ReportLayout& layout, const std::string& legenda, const ValoresImpressao& valores,
                 bool versaoEmLinhaPropria) {
    Band& rodape = layout.pageFooter;
    const double largura = layout.page.bodyWidth();
    rodape.height = kAlturaRodape;
    rodape.hline(0, 1, largura, 0.75);
    // A long caption with the version appended takes a second line.
    Label& rotulo = rodape.label({0, 2, largura - 50, 4}, legenda, {.size = 7, .wordWrap = true, .stretch = true});
    // Takes the 50 mm the caption leaves free, so a wrapped caption never runs under the page
    // number.
    rodape.pageNumber({largura - 50, 2, 50, 4}, {.size = 7, .align = Align::Right});
    const std::string& versao = valores.versaoLeiaute;
    if (!versaoEmLinhaPropria) {
        // `legenda` is copied because the caller may pass a temporary, while the version stays a
        // reference so that text appended later still prints.
        rotulo.captionOf = [legenda, &versao](const Row&) { return legenda + versao; };
        return;
    }
    // Grows the band to 11.5 mm, enough for the version line, which spans 5.5 to 9.5.
    rodape.height = kAlturaRodape + 3.5;
    rodape.label({0, 5.5, largura, 4}, "", {.size = 7}).captionOf = TextoDaImpressao(versao);
}

}  // namespace vestrana::report
