// The printed Quadro 4, "Movimentação Financeira da Educação": the bank
// movement (block 1) and the movement by source (block 2), one page each,
// with their group sums ahead of the rows; a negative sum shows its minus
// sign, as its detail lines do.
#include "reports/frame/leiaute_quadro.h"
#include "reports/leiautes/colunas_relatorio.h"
#include "reports/leiautes/leiautes_quadros.h"

namespace vestrana {

namespace {

using namespace report;

// The balances' heads reach over the debit/credit letter beside them.
const std::vector<ColunaValor> kColunas{
    {166, 26, "SALDO_ANT", {"Saldo D/", "", 30}},
    {193, 26, "ENTRADAS", {"Entradas"}},
    {217, 26, "SAIDAS", {"Saídas"}},
    {242, 26, "SALDO", {"Valor D/", "", 30}},
};

// A QUADRO other than 1 or 2 matches neither test: headings tied to a block would stay out, while
// tituloDoBloco, which asks only for block 1, would print the block 2 captions.
bool blocoBancario(const Row& linha) { return linha.value("QUADRO").asInt() == 1; }
bool blocoPorFonte(const Row& linha) { return linha.value("QUADRO").asInt() == 2; }

// A heading line: the given texts in bold, then the four sums.
Band& cabecalhoComSomas(Group& grupo, std::function<bool(const Row&)> bloco) {
    Band& cabecalho = grupo.header;
    // bloco may be empty, as for UG, whose heading belongs to both blocks; the band then carries
    // no condition of its own.
    cabecalho.printWhen = std::move(bloco);
    cabecalho.height = 4.2;
    SomasDaLinha(cabecalho, kColunas, 0.2, Negrito(8));
    return cabecalho;
}

// A column head whose text depends on the block.
void tituloDoBloco(Band& banda, RectMm caixa, const char* bancario, const char* porFonte, TextStyle estilo) {
    // The caption is chosen from the row at print time, so the fixed text is blank. The lambda
    // keeps the two pointers, not copies of the text: pass literals or strings that outlive the
    // layout.
    banda.label(caixa, "", estilo).captionOf = [bancario, porFonte](const Row& linha) {
        return std::string(blocoBancario(linha) ? bancario : porFonte);
    };
}

void cabecalhoDoBloco(Band& cabecalho, double largura) {
    tituloDoBloco(cabecalho, {0, 0.3, largura, 4.2}, "A) MOVIMENTAÇÃO BANCÁRIA", "B) MOVIMENTAÇÃO POR FONTE DE RECURSOS",
                  Negrito(9));
    cabecalho.hline(0, 4.8, largura, 0.75);
    const double y1 = 5.2;
    const double y2 = y1 + kAlturaTexto;
    // These upper captions have positions of their own: "Movimento até o Trimestre", from 196 to
    // 244, stands over both ENTRADAS and SAIDAS. Moving a column in kColunas moves its head and
    // amounts, but not these.
    TitulosDeColuna(cabecalho,
                    {{10, 80, "Classificação Contábil", ""},
                     {92, 72, "Domicílio Bancário", ""},
                     {166, 30, "Saldo Ex. Anterior", ""},
                     {196, 48, "Movimento até o Trimestre", ""},
                     {244, 28, "Saldo Atual", ""}},
                    y1, Negrito(8, Align::Center));
    tituloDoBloco(cabecalho, {10, y2, 13.5, kAlturaTexto}, "Órgão", "Fonte", Negrito(8, Align::Right));
    cabecalho.label({24.5, y2, 10, kAlturaTexto}, "Código", Negrito(8));
    tituloDoBloco(cabecalho, {35, y2, 40, kAlturaTexto}, "Nome", "Órgão", Negrito(8));
    TitulosDeColuna(cabecalho, {{92, 10, "Banco", ""}, {103, 14, "Agência", ""}, {117, 20, "Conta", ""},
                                {138, 27, "Nome", ""}},
                    y2, Negrito(8));
    CabecasDasColunas(cabecalho, kColunas, y2, Negrito(8, Align::Right));
    cabecalho.hline(0, y2 + kAlturaTexto + 0.4, largura, 0.75);
    cabecalho.height = y2 + kAlturaTexto + 0.8;
}

void monta(ReportLayout& relatorio, DataSetsDoQuadro&) {
    const double largura = relatorio.page.bodyWidth();
    BandSet& corpo = relatorio.body;

    // One chain of groups serves both blocks, and printWhen picks the headings: block 1 shows ADM,
    // UG, GRUPO and TITULO, block 2 shows SEQ, UG and FONGRUPO. bloco is used again for the
    // footer, so its reference has to stay valid through the later addGroup calls.
    Group& bloco = corpo.addGroup("QUADRO");
    bloco.newPage = true;
    cabecalhoDoBloco(bloco.header, largura);
    cabecalhoDoBloco(bloco.continuation, largura);

    Band& adm = cabecalhoComSomas(corpo.addGroup("ADM"), blocoBancario);
    // Only an exact "D" gives the direct administration; other text, blank included, prints as
    // indirect.
    adm.label({0, 0.2, 120, kAlturaTexto}, "", Negrito(8)).captionOf = [](const Row& linha) {
        return std::string(linha.text("ADM") == "D" ? "ÓRGÃOS DA ADMINISTRAÇÃO DIRETA" : "ÓRGÃOS DA ADMINISTRAÇÃO INDIRETA");
    };

    // In block 2 the GRUPO text heads each SEQ without sums, hence no cabecalhoComSomas here; in
    // block 1 the same field heads the GRUPO group below.
    Group& linhaDoQuadro = corpo.addGroup("SEQ");
    linhaDoQuadro.header.printWhen = blocoPorFonte;
    linhaDoQuadro.header.height = 4.2;
    linhaDoQuadro.header.text({0, 0.2, 160, kAlturaTexto}, "GRUPO", Negrito(8));

    Band& ug = cabecalhoComSomas(corpo.addGroup("UG"), {});
    ug.label({3, 0.2, 11, kAlturaTexto}, "Órgão:", Negrito(8));
    TextosDaLinha(ug, {{14, 10, "UG"}, {25, 135, "NOMEEMPRESA"}}, 0.2, Negrito(8));

    Band& fonte = cabecalhoComSomas(corpo.addGroup("FONGRUPO"), blocoPorFonte);
    TextosDaLinha(fonte, {{6, 8, "FONGRUPO"}, {14, 145, "FONGRUPODESC"}}, 0.2, Negrito(8));

    cabecalhoComSomas(corpo.addGroup("GRUPO"), blocoBancario).text({6, 0.2, 150, kAlturaTexto}, "GRUPO", Negrito(8));
    cabecalhoComSomas(corpo.addGroup("TITULO"), blocoBancario).text({10, 0.2, 150, kAlturaTexto}, "TITULO", Negrito(8));

    Band& detalhe = corpo.detail;
    detalhe.height = 4;
    const TextStyle normal{.size = 7.5};
    // The debit/credit letters sit just past their amounts: SALDO_ANT ends at 166 + 26 = 192 and
    // TIPOANT starts at 192.6; SALDO ends at 268 and TIPO starts at 268.6. They do not follow
    // kColunas, so shift them with it.
    TextosDaLinha(detalhe,
                  {{19, 6, "VINGRUPO"}, {25, 5.5, "VINCODIGO"}, {92, 10, "BANCO"}, {103, 13, "AGENCIA"},
                   {117, 20, "CONTA"}, {192.6, 4, "TIPOANT"}, {268.6, 4, "TIPO"}},
                  0.2, normal);
    // Binding and account names wrap in their columns; the row grows.
    TextosDaLinha(detalhe, {{32, 59, "VINCODIGONOME"}, {138, 27, "CONTANOME"}}, 0.2, QuebraLinhas(normal));
    detalhe.label({30.3, 0.2, 2, kAlturaTexto}, "-", normal);
    ValoresDaLinha(detalhe, kColunas, 0.2, normal);

    // The footer is QUADRO's, so each block closes with its own total and no line adds the two
    // together.
    TotalDasColunas(bloco.footer, kColunas,
                    {.legenda = "TOTAL:", .xLegenda = 0, .larguraLegenda = 60, .larguraRegra = largura});
}

const LeiauteQuadro kLeiaute{
    "4",
    "cdsQ4",
    {{"Anexo IV", "Movimentação Financeira da Educação", ""},
     "Movimentação Financeira da Educação -  (Layout de acordo com Quadro 4 - AUDESP)"},
    monta,
};

}  // namespace

const LeiauteQuadro& LeiauteQuadroEnsino4() { return kLeiaute; }

}  // namespace vestrana
