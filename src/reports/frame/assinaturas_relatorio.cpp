#include "reports/frame/assinaturas_relatorio.h"

#include <string>

#include "dataset/dataset.h"

namespace vestrana::report {

namespace {

constexpr double kLarguraBloco = 80;
constexpr double kTopoBlocos = 18;

Region& bloco(Band& sumario, DataSet& cds, double x, const std::string& lado) {
    Region& regiao = sumario.region({x, kTopoBlocos, kLarguraBloco, 14});
    regiao.visible = false;
    regiao.hline(5, 0, kLarguraBloco - 10, 0.75);
    regiao.text({0, 1, kLarguraBloco, 4}, cds, "NOME_" + lado, {.size = 8, .bold = true, .align = Align::Center});
    regiao.text({0, 5, kLarguraBloco, 4}, cds, "CARGO_" + lado, {.size = 8, .align = Align::Center});
    regiao.text({0, 9, kLarguraBloco, 4}, cds, "CPF_" + lado, {.size = 8, .align = Align::Center});
    return regiao;
}

}  // namespace

RegioesRelatorio MontaAssinaturas(ReportLayout& layout, DataSet& cdsAssinatura) {
    Band& sumario = layout.body.summary;
    const double largura = layout.page.bodyWidth();
    const double espaco = (largura - 3 * kLarguraBloco) / 4;
    sumario.height = kTopoBlocos + 14;
    RegioesRelatorio regioes;
    regioes.esquerda = &bloco(sumario, cdsAssinatura, espaco, "ESQUERDA");
    regioes.centro = &bloco(sumario, cdsAssinatura, 2 * espaco + kLarguraBloco, "CENTRO");
    regioes.direita = &bloco(sumario, cdsAssinatura, 3 * espaco + 2 * kLarguraBloco, "DIREITA");
    return regioes;
}

}  // namespace vestrana::report
