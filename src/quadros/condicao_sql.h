#pragma once
// The selections of the journal statements as values: a small typed
// vocabulary that renders the designed SQL text and evaluates a journal row
// of the snapshot with SQL's semantics (three-valued logic with nulls, LIKE
// with "%" and "_", texts equal whatever trailing blanks, a text compared
// with a number converted to a number).
//
//   Todas({Como(Campo(CampoDiario::Balco), "5211%"), Em(Campo(CampoDiario::Fongrupo), {"02", "05"}),
//          AteData(dataFimSQL), Compara(Campo(CampoDiario::Ie), "<=", Numero(32))})
//
// renders "((P.BALCO LIKE '5211%') AND (P.FONGRUPO IN ('02','05')) AND
// (P.DATAE <= '31.12.2026') AND (P.IE <= 32))". This is the language of the
// SQL statements; the filters over a quadro's rows are Criterio texts
// (criterios_despesa.h), a different type.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/dates.h"
#include "base/variant.h"
#include "quadros/campos_diario.h"

namespace vestrana {

class RetratoDiario;
struct LinhaRetrato;

// A value of a journal row: a field, a literal, or the first non-null of a list.
class Expressao {
public:
    enum class Tipo { Campo, Texto, Numero, Coalesce };

    std::string sql() const;
    Variant avalia(const LinhaRetrato& linha) const;

    Tipo tipo = Tipo::Texto;
    CampoDiario campo = CampoDiario::Balco;
    std::string texto;
    long long numero = 0;
    std::vector<Expressao> partes;
};

Expressao Campo(CampoDiario campo);
Expressao Texto(std::string texto);
Expressao Numero(long long numero);
Expressao Coalesce(std::vector<Expressao> partes);

enum class Logico { Falso, Verdadeiro, Desconhecido };

class CondicaoSql {
public:
    enum class Tipo { Como, NaoComo, Compara, Em, Todas, Alguma, Nao, AteData };

    std::string sql() const;
    // What the condition says of a snapshot row; a text that is not a number
    // compared with a number fails as the engine's conversion does.
    Logico avalia(const RetratoDiario& retrato, const LinhaRetrato& linha) const;
    // The end dates the condition cuts the journal at.
    void acrescentaCortes(std::vector<Date>& cortes) const;
    // LIKE patterns of P.BALCO one of which every selected posting matches,
    // when the condition requires one; nullopt when it does not.
    std::optional<std::vector<std::string>> padroesDeConta() const;

    Tipo tipo = Tipo::Todas;
    Expressao esquerda;
    Expressao direita;
    std::string operador;  // "=", "<>", "<", "<=", ">", ">=" for Compara; the pattern for Como
    std::vector<std::string> valores;
    std::vector<CondicaoSql> partes;
    Date data;
};

// expressao LIKE 'padrao' / NOT LIKE.
CondicaoSql Como(Expressao expressao, std::string padrao);
CondicaoSql NaoComo(Expressao expressao, std::string padrao);
CondicaoSql Compara(Expressao esquerda, std::string operador, Expressao direita);
CondicaoSql Igual(Expressao esquerda, Expressao direita);
// expressao IN ('a','b')
CondicaoSql Em(Expressao expressao, std::vector<std::string> valores);
CondicaoSql Todas(std::vector<CondicaoSql> condicoes);
CondicaoSql Alguma(std::vector<CondicaoSql> condicoes);
CondicaoSql Nao(CondicaoSql condicao);
// P.DATAE <= the date of a literal "'dd.mm.yyyy'" (RunParameters::DataFimSQL).
CondicaoSql AteData(const std::string& literalSql);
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
CondicaoSql TipoLancamento(const std::string& operador, long long limite);  // P.IE op limite

}  // namespace vestrana
