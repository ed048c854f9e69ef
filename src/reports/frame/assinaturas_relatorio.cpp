/*
 * Adds three signature blocks side by side at the bottom of the summary band and makes the band
 * taller to hold them. MontaAssinaturas works out the positions from the page width, and bloco
 * draws each block from the fields whose names end in its side. Each block keeps a reference to
 * its flag, so `visiveis` must outlive the prints of the layout.
 */
#include "reports/frame/assinaturas_relatorio.h"

#include <algorithm>
#include <string>

#include "dataset/dataset.h"

namespace vestrana::report {

namespace {

constexpr double kLarguraMaxima = 80;
constexpr double kEspacoAcima = 18;  // room to sign above the rule

void bloco(Band& sumario, DataSet& cds, double x, double topo, double largura, const std::string& lado,
           const bool& visivel) {
    Region& regiao = sumario.region({x, topo, largura, 14});
    regiao.printWhen = [&visivel](const Row&) { return visivel; };
    regiao.hline(5, 0, largura - 10, 0.75);
    regiao.text({0, 1, largura, 4}, cds, "NOME_" + lado, {.size = 8, .bold = true, .align = Align::Center});
    regiao.text({0, 5, largura, 4}, cds, "CARGO_" + lado, {.size = 8, .align = Align::Center});
    regiao.text({0, 9, largura, 4}, cds, "CPF_" + lado, {.size = 8, .align = Align::Center});
}

}  // namespace

void MontaAssinaturas(ReportLayout& layout, DataSet& cdsAssinatura, const RegioesAssinatura& visiveis) {
    Band& sumario = layout.body.summary;
    const double pagina = layout.page.bodyWidth();
    // Three blocks and four equal gaps; narrower blocks on a portrait page.
    const double largura = std::min(kLarguraMaxima, pagina / 3 - 6);
    // A 277 wide page gives blocks of 80 and gaps of 9.25; a 190 one gives 57.33 and 4.5.
    const double espaco = (pagina - 3 * largura) / 4;
    // Taken before the height grows, so the summary's own content must be in place by now: a
    // height of 8 puts the blocks at 26 and ends the band at 40.
    const double topo = sumario.height + kEspacoAcima;
    sumario.height = topo + 14;
    bloco(sumario, cdsAssinatura, espaco, topo, largura, "ESQUERDA", visiveis.esquerda);
    bloco(sumario, cdsAssinatura, 2 * espaco + largura, topo, largura, "CENTRO", visiveis.centro);
    bloco(sumario, cdsAssinatura, 3 * espaco + 2 * largura, topo, largura, "DIREITA", visiveis.direita);
}

}  // namespace vestrana::report
