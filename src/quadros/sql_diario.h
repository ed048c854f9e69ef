#pragma once
// Fragments of the journal queries that several quadros share: the tables a
// posting (CONDIA_TCE P) refers to, and the keys an expense posting derives
// from them. A value given on the posting wins, then its budget line, then
// its commitment.
#include <string>

namespace vestrana::sql {

inline const std::string kFuncao = "COALESCE(P.CDFUNCAO,    D.FUNCAO,    SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2))";
inline const std::string kSubfuncao = "COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3))";
inline const std::string kCategoria = "COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT)";

inline const std::string kJuncaoFonte = "LEFT JOIN FONGRUPO F     ON F.FONGRUPO  = P.FONGRUPO ";
inline const std::string kJuncaoVinculo =
    "LEFT JOIN VINCODIGO V    ON V.VINGRUPO  = P.VINGRUPO AND V.VINCODIGO = P.VINCODIGO ";
inline const std::string kJuncaoReceita = "LEFT JOIN RECTAB R ON R.CODRENUMERO = (P.CODRE||'0000') ";
inline const std::string kJuncaoFicha = "LEFT JOIN DESDIS D       ON D.FICHA     = P.FICHA_DES ";
inline const std::string kJuncaoEmpenho = "LEFT JOIN DESPES E       ON E.PKEMP     = P.PKEMP ";
inline const std::string kJuncaoCategoria = "LEFT JOIN TABCATEC T     ON T.CATEC     = " + kCategoria + " ";
inline const std::string kJuncaoSubfuncao = "LEFT JOIN TABSUBFUNCAO S ON S.SUBFUNCAO = " + kSubfuncao + " ";
inline const std::string kJuncaoConta = "LEFT JOIN DESCON C       ON C.CONTA     = P.CONTA ";
inline const std::string kJuncaoUnidade = "LEFT JOIN TABEMPRESA E   ON E.EMPRESA   = P.UG ";

// Amount columns: the balance of the selected postings, cast to two
// decimals in the database; a selection with no postings reads 0.
inline const std::string kDebitosMenosCreditos =
    "CAST(COALESCE(SUM(P.DEBIT),0)-COALESCE(SUM(P.CREDI),0) AS NUMERIC(14,2))";
inline const std::string kCreditosMenosDebitos =
    "CAST(COALESCE(SUM(P.CREDI),0)-COALESCE(SUM(P.DEBIT),0) AS NUMERIC(14,2))";

}  // namespace vestrana::sql
