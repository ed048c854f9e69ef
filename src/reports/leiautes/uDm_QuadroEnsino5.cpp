// The printed Quadro 5, "Aplicações com Recursos do FUNDEB": the FUNDEB
// revenues and the retention result side by side, the expense table grouped
// by GRUPO and SUBGRUPO, then the two VAAT statements.
#include "base/display_mask.h"
#include "reports/frame/leiaute_quadro.h"
#include "reports/leiautes/colunas_despesa.h"
#include "reports/leiautes/leiautes_quadros.h"
#include "reports/leiautes/receitas_lado_a_lado.h"

namespace vestrana {

namespace {

using namespace report;

// One of the two VAAT statements: its title, the lines above the columns,
// then one row per expense with committed, liquidated and paid.
struct LinhaVaat {
    const char* texto;
    // Left empty, the line prints its caption alone and no value label is made.
    std::function<std::string(const Row&)> valor;
    std::optional<TextSource> fonte = {};
};

void vaat(Subreport& sub, const std::string& titulo, const std::vector<LinhaVaat>& linhas) {
    const double largura = sub.box.width;
    Band& cabecalho = sub.bands.title;
    double y = TituloEntreRegras(cabecalho, 0, largura, titulo);
    // y moves down 4.2 mm per line, so the column heads start lower the more lines there are: the
    // rule under them falls 8.6 mm below the starting y for the two lines of cdsQ5D and 4.4 mm for
    // the single one of cdsQ5E.
    for (const LinhaVaat& linha : linhas) {
        cabecalho.label({0, y + 0.3, kLarguraTituloDespesa, kAlturaTexto}, linha.texto, {.size = 8});
        if (linha.valor) {
            Label& valor =
                cabecalho.label({kLarguraTituloDespesa + 2, y + 0.3, 27, kAlturaTexto}, "", Negrito(8, Align::Right));
            // The function is copied into the label, because linhas is a temporary at both calls
            // and is gone before anything prints.
            valor.captionOf = linha.valor;
            valor.source = linha.fonte;
        }
        y += 4.2;
    }
    cabecalho.hline(0, y + 0.2, largura, 0.75);
    cabecalho.height = TitulosDespesa(cabecalho, y + 0.6, largura, 1);
    sub.bands.detail.height = 4;
    sub.bands.detail.text({0, 0.2, kLarguraTituloDespesa, kAlturaTexto}, "TITULO", {.size = 8});
    // The 1 here and the one given to TitulosDespesa above must stay equal, or heads and amounts
    // part ways.
    ValoresDaLinha(sub.bands.detail, ColunasDespesa(1), 0.2, {.size = 8});
    sub.bands.summary.height = 1;
    sub.bands.summary.hline(0, 0.3, largura, 0.75);
}

void monta(ReportLayout& relatorio, DataSetsDoQuadro& dataSets) {
    const double largura = relatorio.page.bodyWidth();
    BandSet& corpo = relatorio.body;

    Group& quadro = corpo.addGroup("QUADRO");
    const std::vector<ColunaValor> receita = ColunasReceita(kMascaraValor);
    // The left subreport runs from 0 to 135 and the right one from 145 to the margin, a 10 mm gap.
    // Rows and total share receita, which keeps the sums under their columns.
    Group& receitas = ReceitasPorGrupo(quadro.header.subreport({0, 0, kLarguraReceitas, 1}, dataSets["cdsQ5A"]), receita);
    // The minimum-application rows get no total.
    receitas.footer.printWhen = CampoForaDe("GRUPO", {"APLICAÇÃO MÍNIMA - PROFISSIONAIS DA EDUCAÇÃO BÁSICA"});
    TotalDaReceita(receitas.footer, "Total da Receita", receita);
    ValoresLegendados(quadro.header.subreport({kInicioDireita, 0, largura - kInicioDireita, 1}, dataSets["cdsQ5B"]));
    quadro.header.height = CabecalhoDespesa(quadro.header, 3, largura, "DESPESAS COM RECURSOS DO FUNDEB");
    TitulosNaContinuacao(quadro, largura);

    // GRUPO is added before SUBGRUPO so that it encloses it; the reference is kept for the notes
    // in its footer.
    Group& grupo = GrupoDespesa(corpo, largura);

    Group& subgrupo = corpo.addGroup("SUBGRUPO");
    subgrupo.header.printWhen = CampoForaDe("SUBGRUPO", {""});
    subgrupo.header.height = 4.8;
    subgrupo.header.text({0, 0.3, largura, kAlturaTexto}, "SUBGRUPO", Negrito(8));
    subgrupo.header.hline(0, 4.3, largura, 0.5);

    LinhaDespesa(corpo.detail);

    // The notes follow the net expenses only.
    grupo.footer.printWhen = CampoEntre("GRUPO", {"DESPESAS LÍQUIDAS"});
    grupo.footer.height = 9;
    // The notes are long, so they wrap and may grow. Their boxes run from 1 to 4.5 and from 5 to
    // 8.5, within the band's 9 mm.
    TextStyle nota = Negrito(7.5);
    nota.wordWrap = true;
    nota.stretch = true;
    grupo.footer.label({0, 1, largura, 3.5},
                       "*No percentual de aplicação dos profissionais da educação não são considerados os valores "
                       "relativos ao VAAR, conforme Art. 26 da Lei 14.113/2020",
                       nota);
    grupo.footer.label({0, 5, largura, 3.5},
                       "**No percentual de aplicação dos recursos do FUNDEB são considerados os valores relativos à "
                       "Complementação da União, conforme § 3º do Art. 25 da Lei 14.113/2020",
                       nota);

    Band& sumario = corpo.summary;
    sumario.height = 5;
    // dataSets is captured by reference and read when the label prints, so it has to outlive the
    // printing. An absent or null amount gives a blank, not a zero. Inside the lambda, vaat is the
    // amount and hides the function of that name.
    const auto arrecadado = [&dataSets](const Row&) {
        const auto& vaat = dataSets.arrecadadoVAAT;
        return !vaat || vaat->valor.isNull() ? std::string() : FormatFloat("#,0.00", vaat->valor.asDouble());
    };
    // The 15% is fixed text, not worked out from the rows, so that line names no source.
    vaat(sumario.subreport({0, 2, largura, 1}, dataSets["cdsQ5D"]),
         "Recursos recebidos a título de Complementação da União VAAT - Aplicação em Despesas de Capital - art. 27 "
         "Lei 14.113/2020",
         {{"Total da Complementação da União VAAT arrecadado", arrecadado, TextSource{"", kArrecadadoVAAT, {}}},
          {"Percentual mínimo de aplicação - Despesa de Capital", [](const Row&) { return std::string("15%"); }}});
    vaat(sumario.subreport({0, 4, largura, 1}, dataSets["cdsQ5E"]),
         "Recursos recebidos a título de Complementação da União VAAT - Aplicação em Educação Infantil - art. 28 "
         "caput e art. 28, parágrafo único, da Lei 14.113/2020",
         {{"Percentual mínimo de aplicação - Educação Infantil", {}}});
}

// The body runs over cdsQ5C; the other four datasets enter through monta as subreports, cdsQ5A and
// cdsQ5B in the QUADRO header, cdsQ5D and cdsQ5E in the summary.
const LeiauteQuadro kLeiaute{
    "5",
    "cdsQ5C",
    {{"Anexo V", "Aplicações com Recursos do FUNDEB", ""},
     "Aplicação com Recursos do FUNDEB  -  (Layout de acordo com Quadro 5 - AUDESP)"},
    monta,
};

}  // namespace

const LeiauteQuadro& LeiauteQuadroEnsino5() { return kLeiaute; }

}  // namespace vestrana
