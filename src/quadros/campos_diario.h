#pragma once
// The values of a journal posting that the generators' clauses test and
// their statements list: the posting's own columns (CONDIA_TCE P) and what
// its designed joins bring. Each has the SQL text the designed statements
// use for it.
#include <string>

namespace vestrana {

enum class CampoDiario {
    // The posting's own columns.
    Balco,
    Ie,
    Codre,
    Fongrupo,
    Vingrupo,
    Vincodigo,
    Ug,
    Conta,
    Cdfuncao,
    // The expense keys: the posting's value, then its budget line's (D),
    // then its commitment's (E); the line's modality.
    Funcao,
    Subfuncao,
    Categoria,
    Modalidade,
    // Names and attributes of the joined tables.
    NomeFonte,           // F.FONGRUPODESC
    NomeVinculo,         // V.VINCODIGONOME of the posting's own binding
    CategoriaCadastrada, // T.CATEC: the category when TABCATEC has it
    NomeCategoria,       // T.NOME
    NomeSubfuncao,       // S.NOME
    VinculoConta,        // C.VINGRUPO of the posting's bank account
    CodigoVinculoConta,  // C.VINCODIGO
    Banco,               // C.BANCO
    Agencia,             // C.AGENCIA
    RecursoConta,        // C.RECUR
    NomeUnidade,         // E.NOME of TABEMPRESA
    AdmUnidade,          // E.ADM
    NomeVinculoDaConta,  // V.VINCODIGONOME of the binding the posting or else its account carries
};

constexpr int kTotalCamposDiario = static_cast<int>(CampoDiario::NomeVinculoDaConta) + 1;

// "P.BALCO", "COALESCE(P.CDFUNCAO, D.FUNCAO, ...)", "F.FONGRUPODESC"...
const std::string& TextoSql(CampoDiario campo);

}  // namespace vestrana
