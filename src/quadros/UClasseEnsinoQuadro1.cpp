/*
 * Builds Quadro 1 by running a fixed list of steps in order over one dataset. Title and detail
 * steps both go to GeraLinha, titles with no conditions and details with four, made from a revenue
 * code list and a set of account conditions. Formula steps then total lines already there through
 * TotalizaSeq. The tables are built on first use and hold no date or run parameter, so later runs
 * reuse them as they are.
 */
#include "quadros/UClasseEnsinoQuadro1.h"

#include <map>
#include <optional>
#include <vector>

#include "quadros/condicao_sql.h"
#include "quadros/contas_receita.h"
#include "quadros/gera_linha.h"
#include "quadros/quadro_dataset.h"
#include "quadros/totaliza_seq.h"

namespace vestrana {


namespace {

// ---------------------------------------------------------------------------
// The court's layout of Quadro 1, as data.

// Revenue code prefixes (CONDIA_TCE.CODRE LIKE prefix%) of each list.
std::vector<std::string> prefixosJurosMultas() {
    const char* radicais[] = {"1112011", "1112012", "1112500", "1112530", "1113031",
                              "1113032", "1113034", "1114511", "1114512"};
    std::vector<std::string> prefixos;
    // Nine stems by six digits give 54 prefixes: "1112011" with '2' becomes "11120112". Digits 1
    // and 3 are left out because the IMP and DA prefixes end in them. The std::string is needed,
    // since a loop over the bare literal would also append its terminating null character.
    for (const char* radical : radicais)
        for (char digito : std::string("245678")) prefixos.push_back(std::string(radical) + digito);
    return prefixos;
}

// Keyed by PassoQ1::lista. No prefix here covers another, so a revenue code falls in one list at
// most and is not totalled twice in block A; a new prefix must keep that. FED and EST serve both
// blocks, with a different account set in each.
const std::map<std::string, std::vector<std::string>>& listas() {
    static const std::map<std::string, std::vector<std::string>> tabela{
        {"IMP", {"11120111", "11130311", "11130321", "11130341", "11125001", "11125301", "11145111", "11145121"}},
        {"DA", {"11120113", "11130313", "11130323", "11130343", "11125003", "11125303", "11145113", "11145123"}},
        {"JM", prefixosJurosMultas()},
        {"FED", {"171151", "171152", "171155", "17196101"}},
        {"EST", {"172150", "172151", "172152", "17295301"}},
    };
    return tabela;
}

const char* const kPrefixoDetalhe = "           ";  // 11 blanks

// One step of the generator, in the order it runs.
enum class Passo { Titulo, Detalhe, Formula };

// conjunto and lista are filled on Detalhe steps only and stay null on the others, so
// clausulasDoPasso, which uses both unchecked, must not be called for a Titulo or Formula step.
struct PassoQ1 {
    Passo passo;
    int quadro;
    int seq;
    const char* texto;  // title, or formula for Formula steps
    const ColunasDeConta& (*conjunto)() = nullptr;
    const char* lista = nullptr;
};

// A formula must come after the lines it names and after their own formulas: 3 takes 4, then 2
// takes 3, 10 and 20, and 50 takes 2 and 30. Each names only the level directly below, or amounts
// would count twice. The header's kLinhaQ1 filters quote several of these SEQ numbers, so renumber
// both together.
const std::vector<PassoQ1>& passos() {
    static const std::vector<PassoQ1> tabela{
        {Passo::Titulo, 1, 1, "A) RECEITAS TOTAIS DE IMPOSTOS E TRANSFERÊNCIAS"},
        {Passo::Titulo, 1, 2, "    PRÓPRIOS"},
        {Passo::Titulo, 1, 3, "       IMPOSTOS"},
        {Passo::Detalhe, 1, 4, kPrefixoDetalhe, ColunasReceitaQ1, "IMP"},
        {Passo::Formula, 1, 3, "4+"},
        {Passo::Titulo, 1, 10, "       DÍVIDA ATIVA DE IMPOSTOS"},
        {Passo::Detalhe, 1, 11, kPrefixoDetalhe, ColunasReceitaQ1, "DA"},
        {Passo::Formula, 1, 10, "11+"},
        {Passo::Titulo, 1, 20, "       JUROS E MULTAS DE IMPOSTOS E DE DÍVIDA ATIVA DE IMPOSTOS"},
        {Passo::Detalhe, 1, 21, kPrefixoDetalhe, ColunasReceitaQ1, "JM"},
        {Passo::Formula, 1, 20, "21+"},
        {Passo::Formula, 1, 2, "3+10+20+"},
        {Passo::Titulo, 1, 30, "    TRANSFERÊNCIAS"},
        {Passo::Titulo, 1, 31, "       FEDERAIS"},
        {Passo::Detalhe, 1, 32, kPrefixoDetalhe, ColunasReceitaQ1, "FED"},
        {Passo::Formula, 1, 31, "32+"},
        {Passo::Titulo, 1, 40, "       ESTADUAIS"},
        {Passo::Detalhe, 1, 41, kPrefixoDetalhe, ColunasReceitaQ1, "EST"},
        {Passo::Formula, 1, 40, "41+"},
        {Passo::Formula, 1, 30, "31+40+"},
        {Passo::Titulo, 1, 50, "TOTAL DE RECEITAS"},
        {Passo::Formula, 1, 50, "2+30+"},
        {Passo::Titulo, 2, 60, "B) DEDUÇÕES PARA FORMAÇÃO DO FUNDEB"},
        {Passo::Titulo, 2, 61, "    REDUÇÕES DE TRANSFERÊNCIAS"},
        {Passo::Titulo, 2, 62, "       FEDERAIS"},
        {Passo::Detalhe, 2, 63, kPrefixoDetalhe, ColunasDeducaoQ1, "FED"},
        {Passo::Formula, 2, 62, "63+"},
        {Passo::Titulo, 2, 70, "       ESTADUAIS"},
        {Passo::Detalhe, 2, 71, kPrefixoDetalhe, ColunasDeducaoQ1, "EST"},
        {Passo::Formula, 2, 70, "71+"},
        {Passo::Formula, 2, 61, "62+70+"},
    };
    return tabela;
}

// ---------------------------------------------------------------------------

std::optional<CondicaoSql> clausula(const std::optional<CondicaoSql>& condicaoConta, const CondicaoSql& codigos,
                                    const Date& dataFim) {
    // A column the account set does not define gets no clause at all, rather than one without an
    // account condition, which would select postings of every account.
    if (!condicaoConta) return std::nullopt;
    return Todas({*condicaoConta, codigos, AteData(dataFim), TiposDeReceita()});
}

ClausulasLinha clausulasDoPasso(const PassoQ1& passo, const Date& dataFim) {
    // The code list is the same for all four columns; only the account differs. at() throws for a
    // key missing from listas(), so a mistyped list name stops the run instead of giving an empty
    // line.
    const CondicaoSql codigos = AlgumPrefixo(Codre(), listas().at(passo.lista));
    const ColunasDeConta& c = passo.conjunto();
    return {clausula(c.previsaoInicial, codigos, dataFim), clausula(c.previsaoAtualizada, codigos, dataFim),
            clausula(c.arrecadacao, codigos, dataFim), clausula(c.deducao, codigos, dataFim)};
}

const std::vector<FieldDef>& camposQ1() {
    static const std::vector<FieldDef> campos{
        {"QUADRO", FieldType::Integer},      {"SEQ", FieldType::Integer},
        {"RECEITA", FieldType::String, 13},  {"TITULO", FieldType::String, 255},
        {"PREV_INICIAL", FieldType::Double}, {"PREV_ATUAL", FieldType::Double},
        {"ACUMULADO", FieldType::Double},
    };
    return campos;
}

}  // namespace

void TEnsinoQ1::GeraQuadro(const Calculo& calculo, const RunParameters& parametros, DataSet& cds) {
    PreparaDataSet(cds, camposQ1());
    for (const PassoQ1& passo : passos()) {
        switch (passo.passo) {
            case Passo::Titulo:
                // No clauses: the amounts of a title come from the later Formula step with its
                // SEQ. Titles 1 and 60 have no such step and are headings only.
                GeraLinha(passo.quadro, passo.seq, passo.texto, {}, cds, calculo, parametros.DivisorUnidade);
                break;
            case Passo::Detalhe:
                GeraLinha(passo.quadro, passo.seq, passo.texto, clausulasDoPasso(passo, parametros.DataFim), cds,
                          calculo, parametros.DivisorUnidade);
                break;
            case Passo::Formula:
                // Only SEQ is passed, not QUADRO, so SEQ numbers must stay unique across both
                // blocks: 1 to 50 in the first, 60 to 71 in the second.
                TotalizaSeq("SEQ", passo.seq, cds, passo.texto);
                break;
        }
    }
    FinalizaDataSet(cds, "QUADRO;SEQ;RECEITA");
}

}  // namespace vestrana
