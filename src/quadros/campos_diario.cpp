/*
 * Maps each CampoDiario to its SQL text by using the enumerator's value as an array index, so the
 * texts must stay in the order of the enum.
 */
#include "quadros/campos_diario.h"

#include <array>

#include "quadros/sql_diario.h"

namespace vestrana {

const std::string& TextoSql(CampoDiario campo) {
    // For example, Balco is 0 and gives "P.BALCO". An enumerator added without its text here
    // shifts or empties later entries and still compiles.
    static const std::array<std::string, kTotalCamposDiario> textos{
        "P.BALCO",       "P.IE",         "P.CODRE",       "P.FONGRUPO",       "P.VINGRUPO",
        "P.VINCODIGO",   "P.UG",         "P.CONTA",       "P.CDFUNCAO",       sql::kFuncao,
        sql::kSubfuncao, sql::kCategoria, "D.MODALIDADE", "F.FONGRUPODESC",   "V.VINCODIGONOME",
        "T.CATEC",       "T.NOME",       "S.NOME",        "C.VINGRUPO",       "C.VINCODIGO",
        "C.BANCO",       "C.AGENCIA",    "C.RECUR",       "E.NOME",           "E.ADM",
        "V.VINCODIGONOME",
    };
    return textos.at(static_cast<std::size_t>(campo));
}

}  // namespace vestrana
