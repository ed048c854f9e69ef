#pragma once
// How the database compares, matches and orders the values of the journal
// statements, for the engine that evaluates them in memory.
#include <string>
#include <string_view>

#include "base/variant.h"

namespace vestrana {

// Compares two non-null values as the engine does: texts byte by byte in
// the database's character set (WIN1252) with trailing blanks ignored; a text and a number as numbers (a text that is
// not a number fails with the engine's conversion error); numbers by value.
// Negative, zero or positive.
int ComparaValoresSql(const Variant& a, const Variant& b);
// ComparaValoresSql(a, Variant(b)) without making the text a value.
int ComparaComTextoSql(const Variant& a, std::string_view b);

// `valor` LIKE `padrao`: "%" any run of characters, "_" one character, the
// rest literally (trailing blanks included).
bool CasaComoSql(const std::string& valor, const std::string& padrao);

// The order of ORDER BY and GROUP BY: nulls first, then ComparaValoresSql.
int OrdemSql(const Variant& a, const Variant& b);

// CASE WHEN TRIM(valor) SIMILAR TO '[0-9]{1,18}' THEN CAST(TRIM(valor) AS
// BIGINT) END: a code's number when it is one, else null.
Variant NumeroDoCodigoSql(const Variant& valor);

// SUBSTRING(valor FROM inicio FOR tamanho), in characters; null stays null.
Variant SubstringSql(const Variant& valor, int inicio, int tamanho);

}  // namespace vestrana
