/*
 * Evaluates in memory the comparisons, LIKE matches and text functions that the journal statements
 * would otherwise leave to the database. Comparisons meet in ComparaValoresSql, which chooses a
 * rule from the stored types of both values; OrdemSql puts the handling of nulls in front of it,
 * and ComparaComTextoSql takes a shortcut when both sides are text. A text set against a number
 * has to parse as one, so a comparison can throw AppError. Nothing here keeps state between calls.
 */
#include "quadros/motor/semantica_sql.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "base/errors.h"
#include "base/funcoes.h"
#include "base/texto_decimal.h"
#include "base/win1252.h"

namespace vestrana {

namespace {

bool ehTexto(const Variant& v) { return std::holds_alternative<std::string>(v.storage()); }

// The engine's conversion of a text to a number: blanks around it allowed,
// anything else not a number fails.
double comoNumero(const std::string& texto) {
    const std::string_view limpo = SemBrancosFinais(texto);
    std::size_t inicio = 0;
    while (inicio < limpo.size() && limpo[inicio] == ' ') ++inicio;
    std::string_view numero = limpo.substr(inicio);
    // The engine takes a leading plus sign, as C notation does.
    if (numero.size() > 1 && numero.front() == '+' && numero[1] != '-') numero.remove_prefix(1);
    // "+5" arrives here as "5", but "+-5" still has its plus, since dropping it would leave a
    // valid -5.
    const std::optional<double> valor = LeDecimal(numero);
    if (!valor || !std::isfinite(*valor)) throw AppError("Erro de conversão do texto \"" + texto + "\" em número");
    return *valor;
}

// Texts are ordered by their bytes in the database's character set,
// trailing blanks ignored.
int comparaTextos(std::string_view a, std::string_view b) {
    const std::string_view x = SemBrancosFinais(a);
    const std::string_view y = SemBrancosFinais(b);
    if (x == y) return 0;
    // Pure ASCII has the same bytes in both encodings, so the conversion is skipped. Other texts
    // need it because the orders differ: "€" sorts after "é" in UTF-8 (E2 against C3) but before
    // it in WIN1252 (80 against E9).
    const bool ascii = std::all_of(x.begin(), x.end(), [](unsigned char c) { return c < 0x80; }) &&
                       std::all_of(y.begin(), y.end(), [](unsigned char c) { return c < 0x80; });
    const int c = ascii ? x.compare(y) : Utf8ToWin1252(std::string(x)).compare(Utf8ToWin1252(std::string(y)));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int sinal(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

// Length in bytes of the UTF-8 character starting at `c`.
std::size_t tamanhoCaractere(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    return 4;
}

bool casa(std::string_view valor, std::string_view padrao) {
    while (!padrao.empty()) {
        const char p = padrao.front();
        if (p == '%') {
            padrao.remove_prefix(1);
            if (padrao.empty()) return true;
            // Tries the rest of the pattern at each character start, and at the empty end too. For
            // "abc" LIKE "a%c" the rest "c" fails on "bc" and matches on "c". At the end the step
            // is 1, which stops the loop without reading past the text.
            for (std::size_t i = 0; i <= valor.size(); i += i < valor.size() ? tamanhoCaractere(valor[i]) : 1)
                if (casa(valor.substr(i), padrao)) return true;
            return false;
        }
        if (valor.empty()) return false;
        const std::size_t n = tamanhoCaractere(static_cast<unsigned char>(valor.front()));
        if (p == '_') {
            padrao.remove_prefix(1);
        } else {
            const std::size_t m = tamanhoCaractere(static_cast<unsigned char>(p));
            if (valor.substr(0, n) != padrao.substr(0, m)) return false;
            padrao.remove_prefix(m);
        }
        valor.remove_prefix(n);
    }
    // Without a closing "%" the pattern must use up the whole value: "AB" is not LIKE "A".
    return valor.empty();
}

}  // namespace

int ComparaValoresSql(const Variant& a, const Variant& b) {
    if (ehTexto(a) && ehTexto(b)) return comparaTextos(std::get<std::string>(a.storage()), std::get<std::string>(b.storage()));
    if (std::holds_alternative<Date>(a.storage()) && std::holds_alternative<Date>(b.storage())) {
        const auto c = a.asDate() <=> b.asDate();
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // Compared as integers because a double cannot tell apart neighbours above 2^53, such as
    // 9007199254740992 and 9007199254740993.
    if (std::holds_alternative<std::int64_t>(a.storage()) && std::holds_alternative<std::int64_t>(b.storage())) {
        const auto x = a.asInt64(), y = b.asInt64();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (std::holds_alternative<Currency>(a.storage()) && std::holds_alternative<Currency>(b.storage())) {
        const auto x = a.asCurrency().scaled, y = b.asCurrency().scaled;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Mixed types end here as doubles. The text "10" is greater than the number 9, though as texts
    // "10" sorts before "9".
    const double x = ehTexto(a) ? comoNumero(a.asString()) : a.asDouble();
    const double y = ehTexto(b) ? comoNumero(b.asString()) : b.asDouble();
    return sinal(x - y);
}

int ComparaComTextoSql(const Variant& a, std::string_view b) {
    if (const auto* texto = std::get_if<std::string>(&a.storage())) return comparaTextos(*texto, b);
    return ComparaValoresSql(a, Variant(std::string(b)));
}

bool CasaComoSql(const std::string& valor, const std::string& padrao) { return casa(valor, padrao); }

int OrdemSql(const Variant& a, const Variant& b) {
    // Two nulls count as equal, so they fall into one group.
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    return ComparaValoresSql(a, b);
}

Variant NumeroDoCodigoSql(const Variant& valor) {
    if (valor.isNull()) return Variant();
    // Held in a local because `codigo` is a view into it.
    const std::string texto = valor.asString();
    std::string_view codigo = SemBrancosFinais(texto);
    while (!codigo.empty() && codigo.front() == ' ') codigo.remove_prefix(1);
    // Eighteen digits always fit in 64 bits, and this test must pass before the result of
    // LeInteiro is dereferenced below. " 42 " gives 42; "4.2" and a blank text give null.
    const bool digitos = !codigo.empty() && codigo.size() <= 18 &&
                         std::all_of(codigo.begin(), codigo.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
    if (!digitos) return Variant();
    return Variant(*LeInteiro(codigo));
}

Variant SubstringSql(const Variant& valor, int inicio, int tamanho) {
    if (valor.isNull()) return Variant();
    const std::string texto = valor.asString();
    std::size_t i = 0;
    // `inicio` counts from 1, while `i` and `fim` are byte offsets. For "Ação" from 2 for 2, `i`
    // stops at 1 and `fim` at 5, which gives "çã".
    for (int caractere = 1; caractere < inicio && i < texto.size(); ++caractere) i += tamanhoCaractere(texto[i]);
    std::size_t fim = i;
    for (int n = 0; n < tamanho && fim < texto.size(); ++n) fim += tamanhoCaractere(texto[fim]);
    return Variant(texto.substr(i, fim - i));
}

}  // namespace vestrana
