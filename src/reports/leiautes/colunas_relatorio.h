#pragma once
// What every quadro's layout repeats: amount columns, each declared once
// with its place, field, mask and head, printed as a row of values, as sums
// over the band's rows or as their heads; the total line under them; bold
// titles, and texts compared the way the band rules compare them (trimmed).
//
//   const std::vector<ColunaValor> colunas{{165, 31, "PREV_INICIAL", {"Previsão Inicial", "do Exercício"}},
//                                          {197, 31, "PREV_ATUAL", {"Previsão Atualizada", "do Exercício"}}};
//   CabecasDasColunas(grupo.header, colunas, 1, Negrito(8, Align::Right));
//   ValoresDaLinha(relatorio.body.detail, colunas, 0.3, {.size = 8});
//   SomasDaLinha(grupo.header, colunas, 0.3, Negrito(8));
#include <functional>
#include <string>
#include <vector>

#include "reports/engine/band.h"

namespace vestrana::report {

inline constexpr const char* kMascaraValor = "#,0.00;-#,0.00";
inline constexpr const char* kMascaraSemSinal = "#,0.00;#,0.00";
inline constexpr const char* kMascaraPercentual = "0.00 %";
inline constexpr double kAlturaTexto = 3.8;  // one 8-point line

TextStyle Negrito(double tamanho, Align alinhamento = Align::Left);

// The head of a column, of one or two lines; `largura`, when set, widens it
// past its column (over the debit/credit letter beside a balance).
struct CabecaColuna {
    CabecaColuna() = default;
    CabecaColuna(std::string linha1, std::string linha2 = {}, double largura = 0)
        : linha1(std::move(linha1)), linha2(std::move(linha2)), largura(largura) {}
    std::string linha1;
    std::string linha2;
    double largura = 0;
};

struct ColunaValor {
    double x;
    double largura;
    std::string campo;
    CabecaColuna cabeca = {};
    std::string mascara = kMascaraValor;
};

// A text per column, right-aligned, in the order of the columns.
std::vector<TextElement*> ValoresDaLinha(ElementContainer& banda, const std::vector<ColunaValor>& colunas, double y,
                                         TextStyle estilo);
// The sum of each column over the rows the band covers; `mascara`, when not
// empty, replaces the columns' own.
std::vector<TextElement*> SomasDaLinha(ElementContainer& banda, const std::vector<ColunaValor>& colunas, double y,
                                       TextStyle estilo, const std::string& mascara = {});

// A field printed as text at a given position.
struct ColunaTexto {
    double x;
    double largura;
    std::string campo;
};
void TextosDaLinha(ElementContainer& banda, const std::vector<ColunaTexto>& colunas, double y,
                   const TextStyle& estilo);

// A column head of one or two lines over its column, aligned as `estilo` says.
struct TituloColuna {
    double x;
    double largura;
    std::string linha1;
    std::string linha2;
};
void TitulosDeColuna(ElementContainer& banda, const std::vector<TituloColuna>& titulos, double y,
                     const TextStyle& estilo);
// The heads of the columns, each over its column.
void CabecasDasColunas(ElementContainer& banda, const std::vector<ColunaValor>& colunas, double y,
                       const TextStyle& estilo);

// A total line: a rule, the caption in bold and the sums of the columns.
struct LinhaDeTotal {
    std::string legenda;
    double xLegenda;
    double larguraLegenda;
    double larguraRegra;
    double pesoRegra = 0.75;
    double yRegra = 0.3;
    double yTexto = 0.8;  // of the caption and the sums
    TextStyle estiloSomas = Negrito(8);
    std::string mascara = {};  // when not empty, replaces the columns' own
};
void TotalDasColunas(Band& banda, const std::vector<ColunaValor>& colunas, const LinhaDeTotal& total);

// A centred title between two rules across `largura`; gives the y under the
// lower rule. The title wraps when it does not fit one line.
double TituloEntreRegras(ElementContainer& banda, double y, double largura, const std::string& titulo,
                         double tamanho = 9);

// `estilo` wrapping at word boundaries, its band growing with the lines: for
// names that may not fit their column.
TextStyle QuebraLinhas(TextStyle estilo);
// `estilo`, in bold on the rows `quando` accepts.
std::function<TextStyle(const Row&)> NegritoQuando(TextStyle estilo, std::function<bool(const Row&)> quando);

// The field's text without the blanks around it.
std::string Aparado(const Row& linha, const std::string& campo);
// True on rows whose field, trimmed, is one of `textos`.
std::function<bool(const Row&)> CampoEntre(std::string campo, std::vector<std::string> textos);
// True on rows whose field, trimmed, is none of `textos`.
std::function<bool(const Row&)> CampoForaDe(std::string campo, std::vector<std::string> textos);

}  // namespace vestrana::report
