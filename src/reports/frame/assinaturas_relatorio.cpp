#include "reports/frame/assinaturas_relatorio.h"

#include <algorithm>
#include <string>

#include "dataset/dataset.h"

namespace vestrana::report {

namespace {

constexpr double kLarguraMaxima = 80;
constexpr double kEspacoAcima = 18;  // room to sign above the rule

Region& bloco(Band& sumario, DataSet& cds, double x, double topo, double largura, const std::string& lado) {
    Region& regiao = sumario.region({x, topo, largura, 14});
    regiao.visible = false;
    regiao.hline(5, 0, largura - 10, 0.75);
    regiao.text({0, 1, largura, 4}, cds, "NOME_" + lado, {.size = 8, .bold = true, .align = Align::Center});
    regiao.text({0, 5, largura, 4}, cds, "CARGO_" + lado, {.size = 8, .align = Align::Center});
    regiao.text({0, 9, largura, 4}, cds, "CPF_" + lado, {.size = 8, .align = Align::Center});
    return regiao;
}

}  // namespace

RegioesRelatorio MontaAssinaturas(ReportLayout& layout, DataSet& cdsAssinatura) {
    Band& sumario = layout.body.summary;
    const double pagina = layout.page.bodyWidth();
    // Three blocks and four equal gaps; narrower blocks on a portrait page.
    const double largura = std::min(kLarguraMaxima, pagina / 3 - 6);
    const double espaco = (pagina - 3 * largura) / 4;
    const double topo = sumario.height + kEspacoAcima;
    sumario.height = topo + 14;
    RegioesRelatorio regioes;
    regioes.esquerda = &bloco(sumario, cdsAssinatura, espaco, topo, largura, "ESQUERDA");
    regioes.centro = &bloco(sumario, cdsAssinatura, 2 * espaco + largura, topo, largura, "CENTRO");
    regioes.direita = &bloco(sumario, cdsAssinatura, 3 * espaco + 2 * largura, topo, largura, "DIREITA");
    return regioes;
}

}  // namespace vestrana::report
