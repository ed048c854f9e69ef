#pragma once
// The selections of the journal statements as values: a small typed
// vocabulary, a closed set of node kinds, that renders the designed SQL
// text. The memory engine evaluates the same values on its snapshot
// (motor/avalia_condicao.h).
//
//   Todas({Como(Campo(CampoDiario::Balco), "5211%"), Em(Campo(CampoDiario::Fongrupo), {"02", "05"}),
//          AteData(dataFim), Compara(Campo(CampoDiario::Ie), Comparacao::MenorOuIgual, Numero(32))})
//
// renders "((P.BALCO LIKE '5211%') AND (P.FONGRUPO IN ('02','05')) AND
// (P.DATAE <= '31.12.2026') AND (P.IE <= 32))". This is the language of the
// SQL statements; the filters over a quadro's rows are Criterio texts
// (criterios_despesa.h), a different type.
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/dates.h"
#include "quadros/campos_diario.h"

namespace vestrana {

class Expressao;

// The kinds of value a clause reads.
namespace valor_sql {
struct Campo {
    CampoDiario campo;
};
struct Texto {
    std::string texto;
};
struct Numero {
    long long numero;
};
// The first non-null of a list (COALESCE).
struct PrimeiroNaoNulo {
    std::vector<Expressao> partes;
};
// A code as a whole number when it is one (digits only, blanks around it
// allowed), else null: the number a code column holds without the
// conversion error a text that is not a number raises.
struct NumeroDoCodigo {
    std::vector<Expressao> parte;  // exactly one
};
}  // namespace valor_sql

class Expressao {
public:
    using No = std::variant<valor_sql::Campo, valor_sql::Texto, valor_sql::Numero, valor_sql::PrimeiroNaoNulo, valor_sql::NumeroDoCodigo>;

    Expressao() : no(valor_sql::Texto{}) {}
    template <class Tipo>
        requires std::is_constructible_v<No, Tipo>
    Expressao(Tipo tipo) : no(std::move(tipo)) {}

    std::string sql() const;

    No no;
};

Expressao Campo(CampoDiario campo);
Expressao Texto(std::string texto);
Expressao Numero(long long numero);
Expressao Coalesce(std::vector<Expressao> partes);
Expressao NumeroDoCodigo(Expressao codigo);

enum class Comparacao { Igual, Diferente, Menor, MenorOuIgual, Maior, MaiorOuIgual };

class CondicaoSql;

// The kinds of condition.
namespace condicao_sql {
// valor [NOT] LIKE 'padrao'
struct Semelhanca {
    Expressao valor;
    std::string padrao;
    bool negada;
};
struct Comparacao {
    Expressao esquerda;
    vestrana::Comparacao operador;
    Expressao direita;
};
// valor IN ('a','b')
struct Pertinencia {
    Expressao valor;
    std::vector<std::string> valores;
};
struct Conjuncao {
    std::vector<CondicaoSql> partes;
};
struct Disjuncao {
    std::vector<CondicaoSql> partes;
};
struct Negacao {
    std::vector<CondicaoSql> parte;  // exactly one
};
// P.DATAE <= data
struct Corte {
    Date data;
};
}  // namespace condicao_sql

class CondicaoSql {
public:
    using No = std::variant<condicao_sql::Semelhanca, condicao_sql::Comparacao, condicao_sql::Pertinencia, condicao_sql::Conjuncao,
                            condicao_sql::Disjuncao, condicao_sql::Negacao, condicao_sql::Corte>;

    CondicaoSql() : no(condicao_sql::Conjuncao{}) {}
    template <class Tipo>
        requires std::is_constructible_v<No, Tipo>
    CondicaoSql(Tipo tipo) : no(std::move(tipo)) {}

    std::string sql() const;
    // The end dates the condition cuts the journal at.
    void acrescentaCortes(std::vector<Date>& cortes) const;
    // LIKE patterns of P.BALCO one of which every selected posting matches,
    // when the condition requires one; nullopt when it does not.
    std::optional<std::vector<std::string>> padroesDeConta() const;

    No no;
};

CondicaoSql Como(Expressao expressao, std::string padrao);
CondicaoSql NaoComo(Expressao expressao, std::string padrao);
CondicaoSql Compara(Expressao esquerda, Comparacao operador, Expressao direita);
CondicaoSql Igual(Expressao esquerda, Expressao direita);
CondicaoSql Em(Expressao expressao, std::vector<std::string> valores);
CondicaoSql Todas(std::vector<CondicaoSql> condicoes);
CondicaoSql Alguma(std::vector<CondicaoSql> condicoes);
CondicaoSql Nao(CondicaoSql condicao);
// P.DATAE <= data.
CondicaoSql AteData(const Date& data);
// The account patterns of the conditions (each must require accounts),
// less those another one covers ("521120101%" within "521%"), in the order
// they first appear: the accounts a group of clauses reads.
std::vector<std::string> PadroesAbrangentes(const std::vector<CondicaoSql>& contas);
// One LIKE per pattern, any of them.
CondicaoSql AlgumPadrao(Expressao expressao, const std::vector<std::string>& padroes);
// One LIKE 'prefixo%' per prefix, any of them.
CondicaoSql AlgumPrefixo(Expressao expressao, const std::vector<std::string>& prefixos);

// Shorthands for the posting's fields most clauses test.
inline Expressao Balco() { return Campo(CampoDiario::Balco); }
inline Expressao Codre() { return Campo(CampoDiario::Codre); }
inline Expressao Fongrupo() { return Campo(CampoDiario::Fongrupo); }
inline Expressao Vingrupo() { return Campo(CampoDiario::Vingrupo); }
inline Expressao Vincodigo() { return Campo(CampoDiario::Vincodigo); }
CondicaoSql TipoLancamento(Comparacao operador, long long limite);  // P.IE op limite

}  // namespace vestrana
