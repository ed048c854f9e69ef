/*
 * Evaluates the condition and value trees of a statement against one journal row held in memory.
 * The two Avalia overloads visit the node's variant and recurse into its parts: conditions call
 * the value overload for their operands and combine results in three-valued logic. Null operands
 * become Desconhecido before any comparison is made, and the groups and the negation carry that
 * result upwards.
 */
#include "quadros/motor/avalia_condicao.h"

#include <algorithm>

#include "base/overloaded.h"
#include "quadros/motor/retrato_diario.h"
#include "quadros/motor/semantica_sql.h"

namespace vestrana {

namespace {

// Unknown stays unknown when negated, so NOT over a null comparison does not become true.
Logico nao(Logico valor) {
    if (valor == Logico::Desconhecido) return valor;
    return valor == Logico::Verdadeiro ? Logico::Falso : Logico::Verdadeiro;
}

Logico logico(bool valor) { return valor ? Logico::Verdadeiro : Logico::Falso; }

// Takes the sign of a three-way comparison: negative when the left side is smaller, zero when
// equal, positive when greater. This Comparacao is the operator, not the condition node
// condicao_sql::Comparacao that carries it.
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
                   const LinhaRetrato& linha) {
    // Starts from the opposite of the deciding value, so an empty AND is true and an empty OR is
    // false. In an AND, true, unknown, true gives unknown, but true, unknown, false gives false,
    // because the loop goes on past an unknown.
    Logico resultado = nao(decisivo);
    for (const auto& parte : partes) {
        const Logico valor = Avalia(parte, retrato, linha);
        // Stopping here also keeps later parts from being evaluated, so an earlier test can shield
        // a text-to-number comparison that would fail on some rows.
        if (valor == decisivo) return valor;
        if (valor == Logico::Desconhecido) resultado = valor;
    }
    return resultado;
}

}  // namespace

Variant Avalia(const Expressao& expressao, const LinhaRetrato& linha) {
    return std::visit(Overloaded{
                          [&](const valor_sql::Campo& c) { return linha[c.campo]; },
                          [](const valor_sql::Texto& t) { return Variant(t.texto); },
                          [](const valor_sql::Numero& n) { return Variant(n.numero); },
                          [&](const valor_sql::PrimeiroNaoNulo& p) {
                              // Parts after the first non-null one are not evaluated; if all are
                              // null, or there are none, the result is null.
                              for (const auto& parte : p.partes)
                                  if (Variant v = Avalia(parte, linha); !v.isNull()) return v;
                              return Variant();
                          },
                          [&](const valor_sql::NumeroDoCodigo& n) {
                              // `parte` must hold an element, since front() on an empty vector is
                              // undefined.
                              return NumeroDoCodigoSql(Avalia(n.parte.front(), linha));
                          },
                      },
                      expressao.no);
}

Logico Avalia(const CondicaoSql& condicao, const RetratoDiario& retrato, const LinhaRetrato& linha) {
    return std::visit(
        Overloaded{
            [&](const condicao_sql::Semelhanca& s) {
                const Variant valor = Avalia(s.valor, linha);
                if (valor.isNull()) return Logico::Desconhecido;
                // The inequality applies the negation: a match with `negada` set gives false, and
                // a non-match gives true. A null has already left as unknown, negated or not.
                return logico(CasaComoSql(valor.asString(), s.padrao) != s.negada);
            },
            [&](const condicao_sql::Comparacao& c) {
                const Variant a = Avalia(c.esquerda, linha);
                const Variant b = Avalia(c.direita, linha);
                // Tested before comparing, so a null does not reach the conversion between text
                // and number.
                if (a.isNull() || b.isNull()) return Logico::Desconhecido;
                return logico(verifica(c.operador, ComparaValoresSql(a, b)));
            },
            [&](const condicao_sql::Pertinencia& p) {
                const Variant valor = Avalia(p.valor, linha);
                if (valor.isNull()) return Logico::Desconhecido;
                // An empty list gives false for a non-null value. Each listed text is compared
                // under the same rules as an equality, not byte by byte.
                return logico(std::any_of(p.valores.begin(), p.valores.end(), [&](const std::string& v) {
                    return ComparaValoresSql(valor, Variant(v)) == 0;
                }));
            },
            [&](const condicao_sql::Conjuncao& c) { return avaliaGrupo(c.partes, Logico::Falso, retrato, linha); },
            [&](const condicao_sql::Disjuncao& d) { return avaliaGrupo(d.partes, Logico::Verdadeiro, retrato, linha); },
            [&](const condicao_sql::Negacao& n) { return nao(Avalia(n.parte.front(), retrato, linha)); },
            [&](const condicao_sql::Corte& c) { return logico(retrato.dentroDoCorte(linha, c.data)); },
        },
        condicao.no);
}

}  // namespace vestrana
