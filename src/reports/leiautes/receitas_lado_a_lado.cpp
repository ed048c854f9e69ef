/*
 * Fills two kinds of subreport grouped by GRUPO, both starting from the same centred group
 * heading. One lists revenue titles with their amounts in columns, the other prints each row's
 * captions above its values. Passing one column list to ReceitasPorGrupo and TotalDaReceita keeps
 * the totals under the amounts.
 */
#include "reports/leiautes/receitas_lado_a_lado.h"

namespace vestrana::report {

namespace {

constexpr double kLarguraTitulo = 76;

Group& grupoCentrado(Subreport& sub, double largura) {
    Group& grupo = sub.bands.addGroup("GRUPO");
    grupo.header.height = 5;
    grupo.header.text({0, 0.3, largura, kAlturaTexto}, "GRUPO", Negrito(8, Align::Center));
    grupo.header.hline(0, 4.5, largura, 0.75);
    return grupo;
}

}  // namespace

std::vector<ColunaValor> ColunasReceita(const std::string& mascara) {
    // The columns span 77 to 105 and 106 to 134, right of the 76 wide title and inside the 135 of
    // the subreport.
    return {{77, 28, "VALOR1", {"Previsão Atualizada"}, mascara},
            {106, 28, "VALOR2", {"Arrecadação", "até o Período"}, mascara}};
}

Group& ReceitasPorGrupo(Subreport& sub, const std::vector<ColunaValor>& colunas) {
    Group& grupo = grupoCentrado(sub, kLarguraReceitas);
    // Replaces the helper's height of 5: two-line heads run from 4.9 to 12.5, with a rule under
    // them at 13.2.
    grupo.header.height = 13.6;
    CabecasDasColunas(grupo.header, colunas, 4.9, Negrito(8, Align::Right));
    grupo.header.hline(0, 13.2, kLarguraReceitas, 0.5);
    sub.bands.detail.height = 4;
    sub.bands.detail.text({0, 0.2, kLarguraTitulo, kAlturaTexto}, "TITULO", {.size = 7.5});
    ValoresDaLinha(sub.bands.detail, colunas, 0.2, {.size = 8});
    return grupo;
}

void TotalDaReceita(Band& rodape, const std::string& legenda, const std::vector<ColunaValor>& colunas) {
    TotalDasColunas(rodape, colunas,
                    {.legenda = legenda, .xLegenda = 0, .larguraLegenda = kLarguraTitulo,
                     .larguraRegra = kLarguraReceitas, .pesoRegra = 0.5});
}

Group& ValoresLegendados(Subreport& sub) {
    const double largura = sub.box.width;
    Group& grupo = grupoCentrado(sub, largura);
    Band& detalhe = sub.bands.detail;
    detalhe.height = 8.4;
    // Placed back from the right edge: a width of 132 puts the columns at 50 and 92, with 2
    // between them.
    const std::vector<ColunaValor> colunas{{largura - 82, 40, "VALOR1"}, {largura - 40, 40, "VALOR2"}};
    detalhe.text({colunas[0].x, 0.2, 40, kAlturaTexto}, "COLUNA1", Negrito(8, Align::Right));
    detalhe.text({colunas[1].x, 0.2, 40, kAlturaTexto}, "COLUNA2", Negrito(8, Align::Right));
    // The captions end at 4, so the values start just below them at 4.2.
    ValoresDaLinha(detalhe, colunas, 4.2, {.size = 8});
    return grupo;
}

}  // namespace vestrana::report
