/*
 * Renders trees of expressions and conditions as the text of SQL clauses, and reads two facts back
 * from the same trees: the dates they cut at and the account patterns they require. The free
 * functions build the nodes, and the sql() methods walk them recursively with std::visit, a
 * condition calling into its expressions. Literal texts and patterns go through LiteralTexto on
 * the way out. PadroesAbrangentes builds on padroesDeConta to reduce several conditions to the
 * accounts they read together.
 */
#include "quadros/condicao_sql.h"

#include <algorithm>
#include <fmt/ranges.h>
#include <stdexcept>

#include "base/errors.h"
#include "base/overloaded.h"
#include "base/literal_texto.h"

namespace vestrana {

namespace {

template <typename Partes>
std::string textosDe(const Partes& partes, const char* separador) {
    std::vector<std::string> textos;
    for (const auto& parte : partes) textos.push_back(parte.sql());
    return fmt::format("{}", fmt::join(textos, separador));
}

std::string lista(const std::vector<Expressao>& partes) { return textosDe(partes, ", "); }

// The outer parentheses keep an OR group whole inside an AND: Todas({Alguma({a, b}), c}) renders
// "((a OR b) AND c)".
std::string junta(const std::vector<CondicaoSql>& partes, const char* operador) {
    return "(" + textosDe(partes, operador) + ")";
}

const char* textoDoOperador(Comparacao operador) {
    switch (operador) {
        case Comparacao::Igual: return "=";
        case Comparacao::Diferente: return "<>";
        case Comparacao::Menor: return "<";
        case Comparacao::MenorOuIgual: return "<=";
        case Comparacao::Maior: return ">";
        case Comparacao::MaiorOuIgual: return ">=";
    }
    return "=";
}

// Without a wildcard find_first_of gives npos, and substr returns the pattern whole: "5211%" gives
// "5211", "111110100" stays as it is.
std::string inicioLiteral(const std::string& padrao) { return padrao.substr(0, padrao.find_first_of("%_")); }

// Whether `padrao` selects only accounts `outro` ("prefix%") selects too.
bool abrangido(const std::string& padrao, const std::string& outro) {
    // Comparing `outro` with its prefix plus "%" admits as covering just patterns whose one
    // wildcard is a final "%": "5_1%" has the prefix "5", differs from "5%" and covers nothing.
    // The inequality keeps a pattern from covering itself, which would drop it from
    // PadroesAbrangentes.
    const std::string inicio = inicioLiteral(outro);
    return outro == inicio + "%" && padrao != outro && padrao.starts_with(inicio);
}

// Stops an empty group when it is built, since junta would render it as "()", which is no SQL
// condition.
std::vector<CondicaoSql> exigePartes(std::vector<CondicaoSql> partes) {
    if (partes.empty()) throw std::logic_error("Condição sem partes");
    return partes;
}

}  // namespace

std::string Expressao::sql() const {
    return std::visit(
        Overloaded{
            [](const valor_sql::Campo& c) { return TextoSql(c.campo); },
            [](const valor_sql::Texto& t) { return LiteralTexto(t.texto); },
            [](const valor_sql::Numero& n) { return std::to_string(n.numero); },
            [](const valor_sql::PrimeiroNaoNulo& p) { return "COALESCE(" + lista(p.partes) + ")"; },
            [](const valor_sql::NumeroDoCodigo& n) {
                // Up to 18 digits fit a BIGINT, whose largest value has 19, so the CAST cannot
                // overflow. With no ELSE, the rest becomes null: ' 0263 ' gives 263, while '26A'
                // and a blank code give null.
                const std::string codigo = "TRIM(" + n.parte.front().sql() + ")";
                return "CASE WHEN " + codigo + " SIMILAR TO '[0-9]{1,18}' THEN CAST(" + codigo +
                       " AS BIGINT) END";
            },
        },
        no);
}

Expressao Campo(CampoDiario campo) { return valor_sql::Campo{campo}; }
Expressao Texto(std::string texto) { return valor_sql::Texto{std::move(texto)}; }
Expressao Numero(long long numero) { return valor_sql::Numero{numero}; }
Expressao Coalesce(std::vector<Expressao> partes) { return valor_sql::PrimeiroNaoNulo{std::move(partes)}; }
Expressao NumeroDoCodigo(Expressao codigo) { return valor_sql::NumeroDoCodigo{{std::move(codigo)}}; }

std::string CondicaoSql::sql() const {
    return std::visit(
        Overloaded{
            [](const condicao_sql::Semelhanca& s) {
                return "(" + s.valor.sql() + (s.negada ? " NOT LIKE " : " LIKE ") + LiteralTexto(s.padrao) + ")";
            },
            [](const condicao_sql::Comparacao& c) {
                return "(" + c.esquerda.sql() + " " + textoDoOperador(c.operador) + " " + c.direita.sql() + ")";
            },
            [](const condicao_sql::Pertinencia& p) {
                std::vector<std::string> valores;
                for (const auto& v : p.valores) valores.push_back(LiteralTexto(v));
                return "(" + p.valor.sql() + " IN (" + fmt::format("{}", fmt::join(valores, ",")) + "))";
            },
            [](const condicao_sql::Conjuncao& c) { return junta(c.partes, " AND "); },
            [](const condicao_sql::Disjuncao& d) { return junta(d.partes, " OR "); },
            [](const condicao_sql::Negacao& n) { return "(NOT " + n.parte.front().sql() + ")"; },
            [](const condicao_sql::Corte& c) { return "(P.DATAE <= " + c.data.toSqlLiteral() + ")"; },
        },
        no);
}

// Appends to `cortes` without clearing it; repeated dates stay, and those under a Nao are
// collected too.
void CondicaoSql::acrescentaCortes(std::vector<Date>& cortes) const {
    const auto partes = [&cortes](const std::vector<CondicaoSql>& lista) {
        for (const auto& parte : lista) parte.acrescentaCortes(cortes);
    };
    // The generic lambda takes the kinds that hold no conditions. A new kind that contains
    // conditions needs its own branch, or its cuts would be skipped without a compile error.
    std::visit(Overloaded{
                   [&](const condicao_sql::Corte& c) { cortes.push_back(c.data); },
                   [&](const condicao_sql::Conjuncao& c) { partes(c.partes); },
                   [&](const condicao_sql::Disjuncao& d) { partes(d.partes); },
                   [&](const condicao_sql::Negacao& n) { partes(n.parte); },
                   [](const auto&) {},
               },
               no);
}

// Answers from the shape of the tree alone. Negations, IN lists and comparisons fall to the
// generic branch, so even Igual(Balco(), ...) gives nullopt.
std::optional<std::vector<std::string>> CondicaoSql::padroesDeConta() const {
    using Padroes = std::optional<std::vector<std::string>>;
    return std::visit(
        Overloaded{
            [](const condicao_sql::Semelhanca& s) -> Padroes {
                const auto* campo = std::get_if<valor_sql::Campo>(&s.valor.no);
                // NOT LIKE excludes accounts instead of requiring them, and a pattern on another
                // field, or on a Coalesce around P.BALCO, does not bind the account itself.
                if (s.negada || !campo || campo->campo != CampoDiario::Balco) return std::nullopt;
                return std::vector<std::string>{s.padrao};
            },
            // One conjunct that requires accounts is enough.
            [](const condicao_sql::Conjuncao& c) -> Padroes {
                // The first conjunct that answers wins, not the narrowest: "521%" before "5211%"
                // gives "521%", wider but still true of the selected postings.
                for (const auto& parte : c.partes)
                    if (auto padroes = parte.padroesDeConta()) return padroes;
                return std::nullopt;
            },
            // Every alternative must require accounts.
            [](const condicao_sql::Disjuncao& d) -> Padroes {
                std::vector<std::string> todos;
                for (const auto& parte : d.partes) {
                    const auto padroes = parte.padroesDeConta();
                    // One alternative without accounts lets postings of other accounts through, so
                    // the patterns of its siblings no longer bind the whole.
                    if (!padroes) return std::nullopt;
                    todos.insert(todos.end(), padroes->begin(), padroes->end());
                }
                return todos;
            },
            [](const auto&) -> Padroes { return std::nullopt; },
        },
        no);
}

CondicaoSql Como(Expressao expressao, std::string padrao) {
    return condicao_sql::Semelhanca{std::move(expressao), std::move(padrao), false};
}

CondicaoSql NaoComo(Expressao expressao, std::string padrao) {
    return condicao_sql::Semelhanca{std::move(expressao), std::move(padrao), true};
}

CondicaoSql Compara(Expressao esquerda, Comparacao operador, Expressao direita) {
    return condicao_sql::Comparacao{std::move(esquerda), operador, std::move(direita)};
}

CondicaoSql Igual(Expressao esquerda, Expressao direita) {
    return Compara(std::move(esquerda), Comparacao::Igual, std::move(direita));
}

CondicaoSql Em(Expressao expressao, std::vector<std::string> valores) {
    return condicao_sql::Pertinencia{std::move(expressao), std::move(valores)};
}

CondicaoSql Todas(std::vector<CondicaoSql> condicoes) { return condicao_sql::Conjuncao{exigePartes(std::move(condicoes))}; }

CondicaoSql Alguma(std::vector<CondicaoSql> condicoes) { return condicao_sql::Disjuncao{exigePartes(std::move(condicoes))}; }

CondicaoSql Nao(CondicaoSql condicao) { return condicao_sql::Negacao{{std::move(condicao)}}; }

// A cut has its own node kind so that acrescentaCortes finds it; a date tested through Compara
// would not be reported as a cut.
CondicaoSql AteData(const Date& data) { return condicao_sql::Corte{data}; }

std::vector<std::string> PadroesAbrangentes(const std::vector<CondicaoSql>& contas) {
    std::vector<std::string> todos;
    for (const CondicaoSql& conta : contas) {
        const auto padroes = conta.padroesDeConta();
        if (!padroes) throw std::logic_error("Condição sem conta: " + conta.sql());
        // Repeats must go before the second pass: equal patterns do not cover each other in
        // abrangido, so both copies would stay.
        for (const std::string& padrao : *padroes)
            if (std::find(todos.begin(), todos.end(), padrao) == todos.end()) todos.push_back(padrao);
    }
    std::vector<std::string> abrangentes;
    for (const std::string& padrao : todos)
        if (std::none_of(todos.begin(), todos.end(), [&](const std::string& outro) { return abrangido(padrao, outro); }))
            abrangentes.push_back(padrao);
    return abrangentes;
}

// An empty list of patterns makes Alguma throw; it does not become a condition that selects
// nothing.
CondicaoSql AlgumPadrao(Expressao expressao, const std::vector<std::string>& padroes) {
    std::vector<CondicaoSql> condicoes;
    for (const auto& padrao : padroes) condicoes.push_back(Como(expressao, padrao));
    return Alguma(std::move(condicoes));
}

// Prefixes are not escaped, so a "%" or "_" inside one acts as a wildcard.
CondicaoSql AlgumPrefixo(Expressao expressao, const std::vector<std::string>& prefixos) {
    std::vector<std::string> padroes;
    for (const auto& prefixo : prefixos) padroes.push_back(prefixo + "%");
    return AlgumPadrao(std::move(expressao), padroes);
}

CondicaoSql TipoLancamento(Comparacao operador, long long limite) {
    return Compara(Campo(CampoDiario::Ie), operador, Numero(limite));
}

}  // namespace vestrana
