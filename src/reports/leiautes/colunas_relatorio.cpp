/*
 * Draws values, sums, texts and heads from lists of column descriptions, and supplies the styles
 * and row tests that go with them. Values, sums and heads can share one ColunaValor list, which
 * keeps a column's amounts, total and head on the same x. The row functions built here hold their
 * own copies of their arguments, so they can outlive the call that made them.
 */
#include "reports/leiautes/colunas_relatorio.h"

#include <algorithm>

namespace vestrana::report {

std::vector<TextElement*> ValoresDaLinha(ElementContainer& banda, const std::vector<ColunaValor>& colunas, double y,
                                         TextStyle estilo) {
    // `estilo` is a copy, so forcing the alignment leaves the caller's style alone; any alignment
    // passed in is overridden.
    estilo.align = Align::Right;
    std::vector<TextElement*> textos;
    for (const ColunaValor& coluna : colunas)
        textos.push_back(&banda.text({coluna.x, y, coluna.largura, kAlturaTexto}, coluna.campo, estilo, coluna.mascara));
    // The pointers lead to the elements placed in the band, so a caller can still adjust them, for
    // instance by setting styleOf.
    return textos;
}

std::vector<TextElement*> SomasDaLinha(ElementContainer& banda, const std::vector<ColunaValor>& colunas, double y,
                                       TextStyle estilo, const std::string& mascara) {
    estilo.align = Align::Right;
    std::vector<TextElement*> textos;
    for (const ColunaValor& coluna : colunas)
        textos.push_back(&banda.sum({coluna.x, y, coluna.largura, kAlturaTexto}, coluna.campo,
                                    mascara.empty() ? coluna.mascara : mascara, estilo));
    return textos;
}

void TextosDaLinha(ElementContainer& banda, const std::vector<ColunaTexto>& colunas, double y,
                   const TextStyle& estilo) {
    for (const ColunaTexto& coluna : colunas)
        banda.text({coluna.x, y, coluna.largura, kAlturaTexto}, coluna.campo, estilo);
}

void TitulosDeColuna(ElementContainer& banda, const std::vector<TituloColuna>& titulos, double y,
                     const TextStyle& estilo) {
    for (const TituloColuna& titulo : titulos) {
        banda.label({titulo.x, y, titulo.largura, kAlturaTexto}, titulo.linha1, estilo);
        // A one-line head stays on the upper line, with no empty label under it.
        if (!titulo.linha2.empty())
            banda.label({titulo.x, y + kAlturaTexto, titulo.largura, kAlturaTexto}, titulo.linha2, estilo);
    }
}

void CabecasDasColunas(ElementContainer& banda, const std::vector<ColunaValor>& colunas, double y,
                       const TextStyle& estilo) {
    std::vector<TituloColuna> titulos;
    for (const ColunaValor& coluna : colunas) {
        // Zero means the column's own width. A wider head keeps its x and extends to the right: at
        // x 100, a head of 34 over a column of 30 ends at 134.
        const double largura = coluna.cabeca.largura > 0 ? coluna.cabeca.largura : coluna.largura;
        titulos.push_back({coluna.x, largura, coluna.cabeca.linha1, coluna.cabeca.linha2});
    }
    TitulosDeColuna(banda, titulos, y, estilo);
}

void TotalDasColunas(Band& banda, const std::vector<ColunaValor>& colunas, const LinhaDeTotal& total) {
    // Overwrites any earlier height, so a band that needs more room must set its height after this
    // call.
    banda.height = 5;
    banda.hline(0, total.yRegra, total.larguraRegra, total.pesoRegra);
    banda.label({total.xLegenda, total.yTexto, total.larguraLegenda, kAlturaTexto}, total.legenda, Negrito(8));
    SomasDaLinha(banda, colunas, total.yTexto, total.estiloSomas, total.mascara);
}

double TituloEntreRegras(ElementContainer& banda, double y, double largura, const std::string& titulo,
                         double tamanho) {
    // Positions depend on the font size, not on the title's length: size 9 gives a box of 4.32,
    // the lower rule at y + 5.52 and a result of y + 5.72.
    const double altura = tamanho * 0.48;
    banda.hline(0, y, largura, 0.75);
    TextStyle estilo = Negrito(tamanho, Align::Center);
    estilo.wordWrap = true;
    estilo.stretch = true;
    banda.label({0, y + 0.6, largura, altura}, titulo, estilo);
    banda.hline(0, y + altura + 1.2, largura, 0.75);
    return y + altura + 1.4;
}

TextStyle Negrito(double tamanho, Align alinhamento) { return {.size = tamanho, .bold = true, .align = alinhamento}; }

TextStyle QuebraLinhas(TextStyle estilo) {
    estilo.wordWrap = true;
    estilo.stretch = true;
    return estilo;
}

std::function<TextStyle(const Row&)> NegritoQuando(TextStyle estilo, std::function<bool(const Row&)> quando) {
    return [estilo, quando = std::move(quando)](const Row& linha) {
        TextStyle naLinha = estilo;
        // Replaces the base style's bold in both directions: a row that `quando` rejects prints
        // plain even if `estilo` was bold.
        naLinha.bold = quando(linha);
        return naLinha;
    };
}

std::string Aparado(const Row& linha, const std::string& campo) {
    const std::string texto = linha.text(campo);
    const auto inicio = texto.find_first_not_of(' ');
    // An empty or all-blank field ends here; past this point a non-blank character exists, so the
    // search from the end succeeds.
    if (inicio == std::string::npos) return {};
    // "  AB " starts at 2 and its last letter is at 3, which gives a length of 2 and "AB". Only
    // spaces are cut, not tabs.
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

std::function<bool(const Row&)> CampoEntre(std::string campo, std::vector<std::string> textos) {
    return [campo = std::move(campo), textos = std::move(textos)](const Row& linha) {
        // Only the field is trimmed, so `textos` must be written without outer blanks; the match
        // is exact, including case.
        return std::find(textos.begin(), textos.end(), Aparado(linha, campo)) != textos.end();
    };
}

std::function<bool(const Row&)> CampoForaDe(std::string campo, std::vector<std::string> textos) {
    auto entre = CampoEntre(std::move(campo), std::move(textos));
    // The plain negation of CampoEntre, so an empty list accepts every row.
    return [entre = std::move(entre)](const Row& linha) { return !entre(linha); };
}

}  // namespace vestrana::report
