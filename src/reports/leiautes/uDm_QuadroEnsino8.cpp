// The printed Quadro 7, "Cálculo Estimado do Repasse Decendial no Trimestre":
// a portrait page of titled amounts, each over a rule.
#include "reports/frame/leiaute_quadro.h"
#include "reports/leiautes/colunas_relatorio.h"
#include "reports/leiautes/leiautes_quadros.h"

namespace vestrana {

namespace {

using namespace report;

void monta(ReportLayout& relatorio, DataSetsDoQuadro&) {
    Band& detalhe = relatorio.body.detail;
    detalhe.height = 9.8;
    TextStyle titulo = Negrito(9);
    titulo.wordWrap = true;
    detalhe.text({0, 1, 83.6, 8}, "TITULO", titulo);
    detalhe.text({86, 1, 31.75, 4.5}, "VALOR", Negrito(9, Align::Right));
    detalhe.hline(0, 9.5, 122.5, 0.5);
}

const LeiauteQuadro kLeiaute{
    "7",
    "cdsQ8",
    {{"Anexo VIII", "Cálculo Estimado do Repasse Decendial no Trimestre", ""},
     "Cálculo Estimado do Repasse Decendial no Trimestre ",
     Orientation::Portrait,
     false,
     true},
    monta,
};

}  // namespace

const LeiauteQuadro& LeiauteQuadroEnsino8() { return kLeiaute; }

}  // namespace vestrana
