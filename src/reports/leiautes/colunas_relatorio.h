#pragma once
// What every quadro's layout repeats: a row of amount columns at given
// positions with a mask, the same columns as sums over the band's rows,
// two-line column heads, bold titles, and texts compared the way the band
// rules compare them (trimmed).
//
//   const std::vector<ColunaValor> colunas{{165, 31, "PREV_INICIAL"}, {197, 31, "PREV_ATUAL"}};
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

struct ColunaValor {
    double x;
    double largura;
    std::string campo;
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

// A centred title between two rules across `largura`; gives the y under the
// lower rule. The title wraps when it does not fit one line.
double TituloEntreRegras(ElementContainer& banda, double y, double largura, const std::string& titulo,
                         double tamanho = 9);

TextStyle Negrito(double tamanho, Align alinhamento = Align::Left);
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
