/*
 * Computes what an expression or a condition gives on one snapshot row by walking its tree, with
 * one visitor branch per kind of node. Groups and negations call the evaluation again for their
 * parts, while the leaves fetch their values and leave the comparing to the SQL helpers. A null
 * operand makes a leaf unknown, and that result travels up until a deciding part overrides it. The
 * cut index is handed down unchanged and only the date leaf reads it, so a condition without such
 * a leaf gives the same result at every cut.
 */
#include "quadros/motor/avalia_condicao.h"

#include <algorithm>
#include <optional>

#include "base/overloaded.h"
#include "quadros/motor/retrato_diario.h"
#include "quadros/motor/semantica_sql.h"

namespace vestrana {

namespace {

// NOT of unknown stays unknown, so negating a test on a null field does not make the row selected.
Logico nao(Logico valor) {
    if (valor == Logico::Desconhecido) return valor;
    return valor == Logico::Verdadeiro ? Logico::Falso : Logico::Verdadeiro;
}

Logico logico(bool valor) { return valor ? Logico::Verdadeiro : Logico::Falso; }

// Only the sign of `comparacao` counts: negative when the left side is smaller, zero when equal,
// positive when greater.
bool verifica(Comparacao operador, int comparacao) {
    switch (operador) {
        case Comparacao::Igual: return comparacao == 0;
        case Comparacao::Diferente: return comparacao != 0;
        case Comparacao::Menor: return comparacao < 0;
        case Comparacao::MenorOuIgual: return comparacao <= 0;
        case Comparacao::Maior: return comparacao > 0;
        case Comparacao::MaiorOuIgual: return comparacao >= 0;
    }
    return false;
}

// AND stops at the first false part and OR at the first true one, left to
// right as the engine does; short of that, an unknown part leaves the whole
// unknown.
Logico avaliaGrupo(const std::vector<CondicaoSql>& partes, Logico decisivo, const RetratoDiario& retrato,
                   const LinhaRetrato& linha, int corte) {
    // The start value is what an empty group gives: an empty AND is true. A selection split at its
    // cut relies on this when no part stands before or after the cut.
    Logico resultado = nao(decisivo);
    for (const auto& parte : partes) {
        const Logico valor = Avalia(parte, retrato, linha, corte);
        if (valor == decisivo) return valor;
        // Unknown is kept but does not end the loop, as a later part may still decide: true,
        // unknown, false under AND gives false, while true, unknown, true gives unknown.
        if (valor == Logico::Desconhecido) resultado = valor;
    }
    return resultado;
}

// The value of `expressao` on the row: a field read where it stands, any
// other value made into `feito`. No text is copied to test a field.
const Variant& valorDe(const Expressao& expressao, const LinhaRetrato& linha, Variant& feito) {
    // The returned reference points into the row or into `feito`, so the caller declares `feito`
    // itself and keeps both alive while using the result.
    if (const auto* campo = std::get_if<valor_sql::Campo>(&expressao.no)) return linha[campo->campo];
    feito = Avalia(expressao, linha);
    return feito;
}

// `a` (not null) compared with the right side; nullopt when that is null.
std::optional<int> compara(const Variant& a, const Expressao& direita, const LinhaRetrato& linha) {
    // A literal text is compared straight from the expression, without building a Variant, and is
    // never taken for null, even when empty.
    if (const auto* texto = std::get_if<valor_sql::Texto>(&direita.no)) return ComparaComTextoSql(a, texto->texto);
    Variant feito;
    const Variant& b = valorDe(direita, linha, feito);
    if (b.isNull()) return std::nullopt;
    return ComparaValoresSql(a, b);
}

}  // namespace

Variant Avalia(const Expressao& expressao, const LinhaRetrato& linha) {
    return std::visit(Overloaded{
                          [&](const valor_sql::Campo& c) { return linha[c.campo]; },
                          [](const valor_sql::Texto& t) { return Variant(t.texto); },
                          [](const valor_sql::Numero& n) { return Variant(n.numero); },
                          [&](const valor_sql::PrimeiroNaoNulo& p) {
                              // Parts are tried in order and those after the first non-null one
                              // are not evaluated: a null field followed by the text "000" gives
                              // "000". With every part null the result is null.
                              for (const auto& parte : p.partes)
                                  if (Variant v = Avalia(parte, linha); !v.isNull()) return v;
                              return Variant();
                          },
                          [&](const valor_sql::NumeroDoCodigo& n) {
                              // Takes exactly the first part, so the node must hold at least one.
                              return NumeroDoCodigoSql(Avalia(n.parte.front(), linha));
                          },
                      },
                      expressao.no);
}

Logico Avalia(const CondicaoSql& condicao, const RetratoDiario& retrato, const LinhaRetrato& linha, int corte) {
    return std::visit(
        Overloaded{
            [&](const condicao_sql::Semelhanca& s) {
                Variant feito;
                const Variant& valor = valorDe(s.valor, linha, feito);
                // Tested before the negation is applied, so on a null both LIKE and NOT LIKE are
                // unknown.
                if (valor.isNull()) return Logico::Desconhecido;
                const auto* texto = std::get_if<std::string>(&valor.storage());
                // The inequality flips the match when `negada` is set: a match gives true for LIKE
                // and false for NOT LIKE.
                return logico(CasaComoSql(texto ? *texto : valor.asString(), s.padrao) != s.negada);
            },
            [&](const condicao_sql::Comparacao& c) {
                Variant feito;
                const Variant& a = valorDe(c.esquerda, linha, feito);
                // A null on the left settles the result before the right side is evaluated, so no
                // conversion of the right side can fail on such a row.
                if (a.isNull()) return Logico::Desconhecido;
                const std::optional<int> comparacao = compara(a, c.direita, linha);
                if (!comparacao) return Logico::Desconhecido;
                return logico(verifica(c.operador, *comparacao));
            },
            [&](const condicao_sql::Pertinencia& p) {
                Variant feito;
                const Variant& valor = valorDe(p.valor, linha, feito);
                if (valor.isNull()) return Logico::Desconhecido;
                // The search ends at the first equal value, so later ones are not compared or
                // converted. An empty list gives false for a non-null value.
                return logico(std::any_of(p.valores.begin(), p.valores.end(),
                                          [&](const std::string& v) { return ComparaComTextoSql(valor, v) == 0; }));
            },
            [&](const condicao_sql::Conjuncao& c) { return avaliaGrupo(c.partes, Logico::Falso, retrato, linha, corte); },
            [&](const condicao_sql::Disjuncao& d) {
                // With true as the deciding value the group works as an OR: it starts from false,
                // which is also what an empty one gives.
                return avaliaGrupo(d.partes, Logico::Verdadeiro, retrato, linha, corte);
            },
            [&](const condicao_sql::Negacao& n) { return nao(Avalia(n.parte.front(), retrato, linha, corte)); },
            [&](const condicao_sql::Corte& c) { return logico(retrato.dentroDoCorte(corte, c.data)); },
        },
        condicao.no);
}

}  // namespace vestrana
