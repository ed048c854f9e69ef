/*
 * Lays out one printed report: fixed page texts, a group header with a title column and three
 * right-aligned amount columns, and a detail band bound to dataset fields by name. The constructor
 * hands the texts to the base class, then fills the layout Relatorio() returns. Header and detail
 * loop over the same column table, so titles and amounts share their edges. A hook sets the weight
 * of each detail row just before it prints.
 */
#include "reports/uDm_QuadroEnsino1.h"

#include "base/funcoes.h"

namespace vestrana {

namespace {

using namespace report;

const AparenciaRelatorio kAparencia{
    {"Anexo I", "Receitas de Impostos", "Base de Cálculo para Aplicação no Ensino"},
    "Receitas de Impostos - Base de Cálculo para Aplicação no Ensino -  (Layout de acordo com Quadro 1 - AUDESP)",
    Orientation::Landscape,
    false,
};

// Amount columns: left edge in mm, the two lines of the column title, field.
struct ColunaValor {
    double x;
    const char* titulo1;
    const char* titulo2;
    const char* campo;
};

const ColunaValor kColunas[] = {
    {165, "Previsão Inicial", "do Exercício", "PREV_INICIAL"},
    {197, "Previsão Atualizada", "do Exercício", "PREV_ATUAL"},
    {230, "Arrecadação", "até o Período", "ACUMULADO"},
};

// The title ends at 138, clear of the first amount at 165. Amounts need 31 of the 32 or 33 mm
// between their left edges, so neighbours never touch; the last one ends at 230 + 31 = 261.
constexpr double kLarguraValor = 31;
constexpr double kLarguraTitulo = 138;
constexpr const char* kMascara = "#,0.00;-#,0.00";

// Title rows and totals print bold: their text starts within the first ten
// characters; detail rows start after eleven blanks.
bool linhaDeTitulo(const std::string& titulo) { return !TextoEmBranco(titulo.substr(0, 10)); }

}  // namespace

TdmQuadroEnsino1::TdmQuadroEnsino1(Tdm& dm, const std::string& strConn)
    : TdmQuadroEnsino(dm, BuscaQuadro("1"), strConn, kAparencia) {
    ReportLayout& relatorio = Relatorio();
    const double largura = relatorio.page.bodyWidth();

    Group& bloco = relatorio.body.addGroup("QUADRO");
    bloco.newPage = true;
    bloco.header.height = 10;
    bloco.header.label({0, 3, kLarguraTitulo, 4}, "Discriminação", {.size = 8, .bold = true});
    for (const ColunaValor& coluna : kColunas) {
        bloco.header.label({coluna.x, 1, kLarguraValor, 3.8}, coluna.titulo1,
                           {.size = 8, .bold = true, .align = Align::Right});
        bloco.header.label({coluna.x, 4.8, kLarguraValor, 3.8}, coluna.titulo2,
                           {.size = 8, .bold = true, .align = Align::Right});
    }
    bloco.header.hline(0, 9.2, largura, 0.75);

    Band& detalhe = relatorio.body.detail;
    detalhe.height = 4.2;
    std::vector<TextElement*> textos;
    textos.push_back(&detalhe.text({0, 0.3, kLarguraTitulo, 3.8}, "TITULO", {.size = 8}));
    for (const ColunaValor& coluna : kColunas)
        textos.push_back(
            &detalhe.text({coluna.x, 0.3, kLarguraValor, 3.8}, coluna.campo, {.size = 8, .align = Align::Right}, kMascara));
    // The vector is a local, so the hook keeps its own copy of the pointers. Bold is assigned for
    // title and detail rows alike because the same elements print them all: without the reset,
    // rows after a title would stay bold.
    detalhe.beforePrint = [textos](Band&, const Row& linha) {
        const bool negrito = linhaDeTitulo(linha.text("TITULO"));
        for (TextElement* texto : textos) texto->style.bold = negrito;
    };
}

}  // namespace vestrana
