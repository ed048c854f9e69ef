#pragma once
// The expense tables of the FUNDEB and FUNDEF applications (Quadro 5 dataset
// C, Quadro 5.1 dataset B): total rows selected from Quadro 3 by their
// appropriation and execution criteria, deduction rows, and net rows made
// from the stored values of the rows above them.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dataset/dataset.h"
#include "quadros/criterios_despesa.h"
#include "quadros/origem/origem_valor.h"

namespace vestrana {

// The titles of the deduction rows both tables print.
inline constexpr const char* kTituloAposentadoria = "(-) Desp.c/ Aposent. (3.1.90.01.00)";
inline constexpr const char* kTituloPensoes = "(-) Desp.c/ Pensões (3.1.90.03.00)";
inline constexpr const char* kTituloOutrosInativos = "(-) Outras Despesas com Inativos";

// QUADRO, ORDEM, GRUPO, SUBGRUPO, TITULO (255), DOTACAO, DOTACAO_PER,
// EMPENHADO, EMPENHADO_PER, LIQUIDADO, LIQUIDADO_PER, PAGO, PAGO_PER.
const std::vector<FieldDef>& CamposTabelaDespesas();

// The percentage base of a column, by name; the generator gives the
// values of the names (BasesPercentuais) when it walks its table. Nenhuma:
// the column's percentage is not written.
enum class BasePercentual {
    Nenhuma,
    Prevista,            // revenue forecast (updated)
    Arrecadada,          // revenue collected (or, Quadro 5.1, the resources to apply)
    PrevistaSemVAAR,     // FUNDEB forecast without the VAAR complementation
    ArrecadadaSemVAAR,   // FUNDEB collected without the VAAR complementation
};

// The values of the named bases for one walk of a table.
struct BasesPercentuais {
    Montante prevista = 0.0;
    Montante arrecadada = 0.0;
    Montante previstaSemVAAR = 0.0;
    Montante arrecadadaSemVAAR = 0.0;
};

// The value of `base`; nothing for Nenhuma.
std::optional<Montante> ValorDaBase(BasePercentual base, const BasesPercentuais& bases);

// Committed, liquidated and paid amounts.
struct Execucao {
    Montante empenhado = 0.0;
    Montante liquidado = 0.0;
    Montante pago = 0.0;
};

struct CabecalhoLinha {
    int ordem;
    std::string grupo;
    std::string subgrupo;
    std::string titulo;
};

// DOTACAO = Σ ATUALIZADO over `dotacao`; the execution over `execucao`.
struct LinhaTotal {
    CabecalhoLinha cabecalho;
    Criterio dotacao;
    Criterio execucao;
    BasePercentual basePrevista;
    BasePercentual baseArrecadada;
};

// Execution only; DOTACAO and DOTACAO_PER stay null.
struct LinhaDeducao {
    CabecalhoLinha cabecalho;
    Criterio criterio;
    BasePercentual baseArrecadada;
};

// The rows with ORDEM `ordemBase` less those with the `deducoes` ORDEMs (every
// row of a shared ORDEM counts), from their stored values.
struct LinhaLiquida {
    CabecalhoLinha cabecalho;
    int ordemBase;
    std::vector<int> deducoes;
    BasePercentual baseArrecadada;
};

struct TabelaDespesas {
    int quadro;
    std::vector<LinhaTotal> totais;
    std::vector<LinhaDeducao> deducoes;
    std::vector<LinhaLiquida> liquidas;
};

// Prepares `cds` and appends the rows of `tabela` in its order, taking the
// amounts from the Quadro 3 rows of `q3` and the percentage bases from
// `bases`. Returns the unrounded execution of each net row by ORDEM.
std::map<int, Execucao> GeraTabelaDespesas(DataSet& cds, DataSet& q3, const TabelaDespesas& tabela,
                                           const BasesPercentuais& bases);

// The steps of GeraTabelaDespesas, for tables whose rows come from more
// than Quadro 3 (Quadro 6): a total row from the Quadro 3 rows of `q3`, and
// the net rows from the stored values of the rows already in `cds`
// (returning their unrounded execution by ORDEM).
void GravaLinhaTotal(DataSet& cds, int quadro, DataSet& q3, const LinhaTotal& linha, const BasesPercentuais& bases);
std::map<int, Execucao> GravaLinhasLiquidas(DataSet& cds, int quadro, const std::vector<LinhaLiquida>& linhas,
                                            const BasesPercentuais& bases);

// Writes `campo` = Arredonda(2, valor) and, when the base is given and not 0,
// `campo`_PER = the percentage of `valor` on it (the row is being edited).
void GravaValorComPercentual(DataSet& cds, const std::string& campo, const Montante& valor,
                             const std::optional<Montante>& base);

// Appends one row of an expense table: amounts rounded, each percentage
// written only when its base is given and not 0. No `dotacao` leaves
// DOTACAO and DOTACAO_PER null.
void GravaLinhaDespesa(DataSet& cds, int quadro, const CabecalhoLinha& cabecalho,
                       const std::optional<Montante>& dotacao, const std::optional<Montante>& basePrevista,
                       const Execucao& execucao, const std::optional<Montante>& baseArrecadada);

}  // namespace vestrana
