// The random municipality the engines are compared on: every quadro of the
// catalogue runs on it at each end date and unit with figures on every
// detail line of Quadros 1 to 4, its journal holds the cases it promises,
// and a seed gives the same rows every time.
#include "support/diario_aleatorio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quadros/calcula_quadro.h"
#include "quadros/catalogo_quadros.h"
#include "quadros/motor/calculo.h"
#include "support/dataset_rows.h"
#include "support/esquema_suite.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using test::kDatasFimDiarioAleatorio;

// The parameter is the seed of the random journal, so each test body runs once per seed listed at
// the instantiation below.
class DiarioAleatorioTest : public ::testing::TestWithParam<unsigned> {
protected:
    // The fixture object is new for each test, so every test fills an empty database of its own
    // and nothing written by one reaches another.
    void SetUp() override { test::PreencheDiarioAleatorio(db.connection(), GetParam()); }

    // A catalogue entry run from 1 January up to `fim`; unit 0 is R$ 1, any other R$ 1.000.
    std::unique_ptr<DataSetsDoQuadro> calcula(const std::string& numero, const Date& fim, int unidade = 0) {
        // The lookup gives both the dataset names to create and the generator to run, so the
        // datasets handed over are the ones this catalogue entry declares.
        const QuadroDefinicao& quadro = BuscaQuadro(numero);
        auto dataSets = std::make_unique<DataSetsDoQuadro>(quadro.dataSets);
        // The generator is called directly and not through `CalculaQuadro`, whose journal check
        // would meet the postings this journal has after the year end. The temporary `Calculo`
        // lives until the call returns, by which time the datasets are filled.
        quadro.gera(Calculo(db.connection()),
                    PeriodoQuadro{{2026, 1, 1}, fim, unidade, test::kExercicioDiarioAleatorio}.parametros(), *dataSets);
        return dataSets;
    }

    // Reads the first column of the first row, which suits COUNT(*) because it yields one row even
    // when nothing matches. A query that returns no rows would make `at(0)` throw.
    long long conta(const std::string& sql) { return db.connection().query(sql).rows.at(0).at(0).asInt64(); }

    test::TestDatabase db;
};

// The three loops multiply: each end date is run in both units for each catalogue entry. The trace
// names the combination, because the dataset name alone would not tell which run failed.
TEST_P(DiarioAleatorioTest, EveryQuadroHasFiguresAtEveryEndDateInBothUnits) {
    for (const Date& fim : kDatasFimDiarioAleatorio) {
        for (int unidade : {0, 1}) {
            for (const QuadroDefinicao& quadro : CatalogoQuadros()) {
                SCOPED_TRACE("quadro " + quadro.numero + " up to " + fim.toString() + " unit " +
                             std::to_string(unidade));
                // Declared outside the macro so that the result outlives the statement inside it.
                // If the generator throws, the assertion leaves the test before the null pointer
                // can be dereferenced.
                std::unique_ptr<DataSetsDoQuadro> dataSets;
                ASSERT_NO_THROW(dataSets = calcula(quadro.numero, fim, unidade));
                for (const std::string& nome : quadro.dataSets) {
                    if (nome == "cdsQ9A2") continue;  // the report module fills it from cdsQ9A1
                    EXPECT_TRUE(test::HasFigures((*dataSets)[nome])) << nome;
                }
            }
        }
    }
}

TEST_P(DiarioAleatorioTest, JournalReachesEveryDetailLineOfQuadros1To4) {
    // One entry is a dataset of a quadro with the SEQ numbers that must carry figures. Quadro 2
    // has two entries because its lines are spread over two datasets.
    struct Linhas {
        const char* quadro;
        const char* dataSet;
        std::vector<int> seqs;
    };
    // A SEQ added to a quadro as a detail line belongs here too. Otherwise the engines could be
    // compared on a line that is empty in both, and agree without proving anything.
    const Linhas linhas[] = {
        {"1", "cdsQ1", {4, 11, 21, 32, 41, 63, 71}}, {"2", "cdsQ2", {1, 2, 3, 4}},
        {"2", "cdsFundeb", {22, 23, 24, 25}},        {"3", "cdsQ3", {1, 3}},
        {"4", "cdsQ4", {1, 2, 3, 4, 5, 6, 7}},
    };
    // The quadro is computed anew for each entry and date, so Quadro 2 runs twice per date. A line
    // must have figures by the earliest date already, not just over the full period.
    for (const Date& fim : kDatasFimDiarioAleatorio) {
        for (const Linhas& l : linhas) {
            auto dataSets = calcula(l.quadro, fim);
            for (int seq : l.seqs)
                EXPECT_TRUE(test::HasFigures((*dataSets)[l.dataSet], {{"SEQ", seq}}))
                    << l.dataSet << " SEQ " << seq << " up to " << fim.toString();
        }
    }
}

// Postings between the end dates move the figures, so each end date is a case of its own.
TEST_P(DiarioAleatorioTest, EachEndDateGivesOtherFigures) {
    // Holds one element per end date, in the order of the date list. Each element is the rows of
    // every dataset of Quadros 1 to 4 laid end to end.
    std::vector<std::vector<test::Row>> porData;
    for (const Date& fim : kDatasFimDiarioAleatorio) {
        std::vector<test::Row> linhas;
        for (const char* numero : {"1", "2", "3", "4"}) {
            auto dataSets = calcula(numero, fim);
            // Quadros and datasets are visited in the same order for each date, so two lists
            // differ because of their rows and not because of the way they were gathered.
            for (const std::string& nome : dataSets->nomes()) {
                const auto doDataSet = test::RowsOf((*dataSets)[nome]);
                linhas.insert(linhas.end(), doDataSet.begin(), doDataSet.end());
            }
        }
        porData.push_back(linhas);
    }
    // Neighbouring dates are compared, which needs at least three dates in the list. EXPECT_FALSE
    // on the comparison reports a plain boolean on failure instead of printing both lists of rows.
    EXPECT_FALSE(porData[0] == porData[1]);
    EXPECT_FALSE(porData[1] == porData[2]);
}

// Each case counts the rows that show it; every one must be there.
TEST_P(DiarioAleatorioTest, JournalHoldsTheCasesTheComparisonNeeds) {
    // Left joins keep a posting whose budget line or commitment does not exist, and the cases find
    // it by a null key on the joined side. The category cases go through posting, commitment,
    // budget line and former category in turn, each requiring the earlier ones to be null, so each
    // fallback is shown to be reached by itself. The text ends in WHERE, so a condition has to
    // follow.
    const std::string despesas =
        "SELECT COUNT(*) FROM CONDIA_TCE P LEFT JOIN DESDIS D ON D.FICHA = P.FICHA_DES "
        "LEFT JOIN DESPES E ON E.PKEMP = P.PKEMP WHERE ";
    // Some conditions rest on SQL details. Equality ignores trailing blanks but LIKE does not, so
    // a FONGRUPO that equals '02' and is not LIKE '02' has a blank behind it. For cents, 12.34
    // becomes 1234 and leaves 34 after MOD 100. RPAD fills a short revenue code with zeros to ten
    // digits, so '171551' is looked up as '1715510000'. The list is not const because the loops
    // below add to it.
    std::vector<std::pair<std::string, std::string>> casos{
        {"after the year end", "SELECT COUNT(*) FROM CONDIA_TCE WHERE DATAE > '31.12.2026'"},
        {"before the exercise", "SELECT COUNT(*) FROM CONDIA_TCE WHERE DATAE < '01.01.2026'"},
        {"revenue code one digit short of '17155101'", "SELECT COUNT(*) FROM CONDIA_TCE WHERE CODRE = '1715510'"},
        {"January, up to Quadro 5.1's cut", "SELECT COUNT(*) FROM CONDIA_TCE WHERE DATAE <= '31.01.2026'"},
        {"IE beyond 35", "SELECT COUNT(*) FROM CONDIA_TCE WHERE IE > 35"},
        {"IE 0", "SELECT COUNT(*) FROM CONDIA_TCE WHERE IE = 0"},
        {"debit and credit", "SELECT COUNT(*) FROM CONDIA_TCE WHERE DEBIT <> 0 AND CREDI <> 0"},
        {"no amount", "SELECT COUNT(*) FROM CONDIA_TCE WHERE DEBIT = 0 AND CREDI = 0"},
        {"cents", "SELECT COUNT(*) FROM CONDIA_TCE WHERE MOD(CAST(DEBIT * 100 AS BIGINT), 100) <> 0"},
        {"code without group", "SELECT COUNT(*) FROM CONDIA_TCE WHERE VINCODIGO IS NOT NULL AND VINGRUPO IS NULL"},
        {"group without code", "SELECT COUNT(*) FROM CONDIA_TCE WHERE VINGRUPO IS NOT NULL AND VINCODIGO IS NULL"},
        {"binding group one character short", "SELECT COUNT(*) FROM CONDIA_TCE WHERE CHAR_LENGTH(TRIM(VINGRUPO)) < 3"},
        {"account next to a clause's",
         "SELECT COUNT(*) FROM CONDIA_TCE WHERE BALCO IN ('521120102', '621310101', '621310200', '5211', "
         "'522130100', '62213040', '622130401', '111110201', '821110101', '89911020', '8921', '892120000')"},
        {"named revenue code",
         "SELECT COUNT(*) FROM CONDIA_TCE P JOIN RECTAB R ON R.CODRENUMERO = RPAD(P.CODRE, 10, '0') "
         "WHERE R.NOMRE IS NOT NULL"},
        {"revenue code of a row without name",
         "SELECT COUNT(*) FROM CONDIA_TCE P JOIN RECTAB R ON R.CODRENUMERO = RPAD(P.CODRE, 10, '0') "
         "WHERE R.NOMRE IS NULL"},
        {"revenue code without row",
         "SELECT COUNT(*) FROM CONDIA_TCE P WHERE P.CODRE IS NOT NULL AND NOT EXISTS "
         "(SELECT 1 FROM RECTAB R WHERE R.CODRENUMERO = RPAD(P.CODRE, 10, '0'))"},
        {"revenue code joined directly (6 digits)",
         "SELECT COUNT(*) FROM CONDIA_TCE P JOIN RECTAB R ON R.CODRENUMERO = P.CODRE || '0000'"},
        {"revenue code of 11 to 13 digits", "SELECT COUNT(*) FROM CONDIA_TCE WHERE CHAR_LENGTH(CODRE) > 10"},
        {"unknown bank account",
         "SELECT COUNT(*) FROM CONDIA_TCE P WHERE P.CONTA IS NOT NULL AND "
         "NOT EXISTS (SELECT 1 FROM DESCON C WHERE C.CONTA = P.CONTA)"},
        {"bank posting bound by its account",
         "SELECT COUNT(*) FROM CONDIA_TCE P JOIN DESCON C ON C.CONTA = P.CONTA "
         "WHERE P.BALCO LIKE '1111%' AND P.VINGRUPO IS NULL AND C.VINGRUPO IS NOT NULL"},
        {"account with group only", "SELECT COUNT(*) FROM DESCON WHERE VINGRUPO IS NOT NULL AND VINCODIGO IS NULL"},
        {"account with code only", "SELECT COUNT(*) FROM DESCON WHERE VINGRUPO IS NULL AND VINCODIGO IS NOT NULL"},
        {"account without binding", "SELECT COUNT(*) FROM DESCON WHERE VINGRUPO IS NULL AND VINCODIGO IS NULL"},
        {"unit without TABEMPRESA row",
         "SELECT COUNT(*) FROM CONDIA_TCE P WHERE P.UG IS NOT NULL AND "
         "NOT EXISTS (SELECT 1 FROM TABEMPRESA E WHERE E.EMPRESA = P.UG)"},
        {"budget line that is not there", despesas + "P.FICHA_DES IS NOT NULL AND D.FICHA IS NULL"},
        {"commitment that is not there", despesas + "P.PKEMP IS NOT NULL AND E.PKEMP IS NULL"},
        {"category of the posting", despesas + "P.CDCATEC IS NOT NULL"},
        {"category of the commitment", despesas + "P.CDCATEC IS NULL AND E.CATEC IS NOT NULL"},
        {"category of the budget line", despesas + "P.CDCATEC IS NULL AND E.CATEC IS NULL AND D.CATEC IS NOT NULL"},
        {"former category",
         despesas + "P.CDCATEC IS NULL AND E.CATEC IS NULL AND D.CATEC IS NULL AND E.CATEC_ANT IS NOT NULL"},
        {"no category", despesas + "P.CDCATEC IS NULL AND E.CATEC IS NULL AND D.CATEC IS NULL AND E.CATEC_ANT IS NULL"},
        {"function of the budget line", despesas + "P.CDFUNCAO IS NULL AND D.FUNCAO IS NOT NULL"},
        {"function of the former programme",
         despesas + "P.CDFUNCAO IS NULL AND D.FUNCAO IS NULL AND E.CFPRO_ANT IS NOT NULL"},
        {"subfunction of the budget line", despesas + "P.CDSUBFUNCAO IS NULL AND D.SUBFUNCAO IS NOT NULL"},
        {"subfunction of the former programme",
         despesas + "P.CDSUBFUNCAO IS NULL AND D.SUBFUNCAO IS NULL AND E.CFPRO_ANT IS NOT NULL"},
        {"short former programme behind the subfunction",
         despesas + "P.CDSUBFUNCAO IS NULL AND D.SUBFUNCAO IS NULL AND E.CFPRO_ANT IN ('12', '1')"},
        {"function that is no number", "SELECT COUNT(*) FROM CONDIA_TCE WHERE CDFUNCAO IN ('', '1A')"},
        {"commitment of its own",
         "SELECT COUNT(*) FROM (SELECT PKEMP FROM CONDIA_TCE WHERE PKEMP > 24 GROUP BY PKEMP HAVING COUNT(*) = 1)"},
        {"FUNDEB source with a trailing blank",
         "SELECT COUNT(*) FROM CONDIA_TCE WHERE FONGRUPO = '02' AND FONGRUPO NOT LIKE '02'"},
        {"expense with education function", despesas + "COALESCE(P.CDFUNCAO, D.FUNCAO) = '12'"},
        {"accented names",
         "SELECT COUNT(*) FROM FONGRUPO WHERE FONGRUPODESC CONTAINING 'ç' OR FONGRUPODESC CONTAINING 'ã'"},
    };
    // Nulls in every column a clause joins on or shows.
    const std::pair<const char*, std::vector<const char*>> anulaveis[] = {
        {"CONDIA_TCE",
         {"CODRE", "FONGRUPO", "VINGRUPO", "VINCODIGO", "UG", "CONTA", "CDCATEC", "CDFUNCAO", "CDSUBFUNCAO",
          "FICHA_DES", "PKEMP"}},
        {"DESDIS", {"FUNCAO", "SUBFUNCAO", "CATEC", "MODALIDADE"}},
        {"DESPES", {"FICHA", "CATEC", "CATEC_ANT", "CFPRO_ANT"}},
        {"DESCON", {"BANCO", "RECUR"}},
        {"FONGRUPO", {"FONGRUPODESC"}},
        {"VINCODIGO", {"VINCODIGONOME"}},
        {"TABCATEC", {"NOME"}},
        {"TABSUBFUNCAO", {"NOME"}},
        {"RECTAB", {"NOMRE"}},
        {"TABEMPRESA", {"NOME"}},
    };
    // Builds one case per column, such as "CONDIA_TCE.CODRE null". The first piece is turned into
    // a std::string because two C strings cannot be joined with +.
    for (const auto& [tabela, colunas] : anulaveis)
        for (const char* coluna : colunas)
            casos.push_back({std::string(tabela) + "." + coluna + " null",
                             std::string("SELECT COUNT(*) FROM ") + tabela + " WHERE " + coluna + " IS NULL"});
    // The suite's schema lets a posting lack even these.
    if (test::NoEsquemaDaSuite())
        for (const char* coluna : {"DATAE", "BALCO", "IE", "DEBIT", "CREDI"})
            casos.push_back({std::string("CONDIA_TCE.") + coluna + " null",
                             std::string("SELECT COUNT(*) FROM CONDIA_TCE WHERE ") + coluna + " IS NULL"});
    // The modalities are counted in DESDIS, the budget lines, and not in the postings, so a case
    // says that such a line exists, not that a posting uses it.
    for (int modalidade : {71, 73, 74, 90, 91})
        casos.push_back({"modality " + std::to_string(modalidade),
                         "SELECT COUNT(*) FROM DESDIS WHERE MODALIDADE = " + std::to_string(modalidade)});
    // Each IE value needs a posting of its own; one value missing from the journal fails under its
    // own name.
    for (int ie : {1, 2, 3, 4, 32, 33, 34, 35})
        casos.push_back(
            {"IE " + std::to_string(ie), "SELECT COUNT(*) FROM CONDIA_TCE WHERE IE = " + std::to_string(ie)});
    // Each end date needs a posting on the very day and another later, so that a period limit
    // using < where <= is meant, or no limit at all, changes a figure. This includes the last
    // date, which must have postings beyond it.
    for (const Date& fim : kDatasFimDiarioAleatorio) {
        casos.push_back(
            {"on " + fim.toString(), "SELECT COUNT(*) FROM CONDIA_TCE WHERE DATAE = " + fim.toSqlLiteral()});
        casos.push_back(
            {"after " + fim.toString(), "SELECT COUNT(*) FROM CONDIA_TCE WHERE DATAE > " + fim.toSqlLiteral()});
    }

    // The fixture passes no number of postings, so 300 is the default of
    // `PreencheDiarioAleatorio`. Changing that default means changing this number too.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONDIA_TCE"), 300);
    // EXPECT lets the loop go on after a failure, so a single run lists every case the journal
    // lacks.
    for (const auto& [caso, sql] : casos) EXPECT_GT(conta(sql), 0) << caso;
}

// Three seeds for four test bodies make twelve tests. The promised cases must hold for each seed,
// so they cannot depend on one lucky draw.
INSTANTIATE_TEST_SUITE_P(Sementes, DiarioAleatorioTest, ::testing::Values(1u, 2u, 3u));

// Every table the journal fills, in key order.
const char* const kTabelas[] = {
    "SELECT * FROM CADCLI ORDER BY 1",       "SELECT * FROM TABEMPRESA ORDER BY 1",
    "SELECT * FROM RECTAB ORDER BY 1",       "SELECT * FROM FONGRUPO ORDER BY 1",
    "SELECT * FROM VINCODIGO ORDER BY 1, 2", "SELECT * FROM TABCATEC ORDER BY 1",
    "SELECT * FROM TABSUBFUNCAO ORDER BY 1", "SELECT * FROM DESCON ORDER BY 1",
    "SELECT * FROM DESDIS ORDER BY 1",       "SELECT * FROM DESPES ORDER BY 1",
    "SELECT * FROM CONDIA_TCE ORDER BY 1",
};

// Two databases filled from seed 11 must match table by table, and a third from seed 12 must have
// another journal. Separate databases ensure that equal rows come from the seed and not from
// shared data.
TEST(DiarioAleatorio, SameSeedGivesTheSameRowsAndAnotherSeedOtherPostings) {
    test::TestDatabase primeiro;
    test::TestDatabase mesmaSemente;
    test::TestDatabase outraSemente;
    test::PreencheDiarioAleatorio(primeiro.connection(), 11);
    test::PreencheDiarioAleatorio(mesmaSemente.connection(), 11);
    test::PreencheDiarioAleatorio(outraSemente.connection(), 12);
    for (const char* sql : kTabelas) {
        const auto linhas = primeiro.connection().query(sql).rows;
        // Two empty tables would compare equal, so each table must have rows for the comparison
        // below to mean anything. The queries sort by key because SQL promises no row order
        // without it.
        EXPECT_FALSE(linhas.empty()) << sql;
        EXPECT_TRUE(linhas == mesmaSemente.connection().query(sql).rows) << sql;
    }
    // Only the postings are required to differ between seeds; nothing is asserted about the other
    // tables.
    const char* diario = "SELECT * FROM CONDIA_TCE ORDER BY 1";
    EXPECT_FALSE(primeiro.connection().query(diario).rows == outraSemente.connection().query(diario).rows);
}

// Catalogue Quadro 1 rewrites the digit form of the revenue codes before it
// runs; the journal's RECTAB already holds what the rewrite writes.
TEST(DiarioAleatorio, RevenueCodesHoldTheDigitFormTheModuleWrites) {
    test::TestDatabase db;
    test::PreencheDiarioAleatorio(db.connection(), 4);
    const char* sql = "SELECT PK_RECTAB, CODRE, CODRENUMERO, NOMRE FROM RECTAB ORDER BY 1";
    // The rows are held in a variable of their own before the rewrite runs, since the second query
    // sees the table as the rewrite left it.
    const auto antes = db.connection().query(sql).rows;
    ReescreveCodigosReceita(db.connection());
    // Guards the comparison below, which an empty RECTAB would pass.
    EXPECT_FALSE(antes.empty());
    EXPECT_TRUE(antes == db.connection().query(sql).rows);
}

TEST(DiarioAleatorio, WritesTheNumberOfPostingsAskedFor) {
    // One posting is the smallest journal tried, and 40 and 450 lie on either side of the default
    // of 300, so a fixed number of built-in postings would show up.
    for (int lancamentos : {1, 40, 450}) {
        // A new database in each pass keeps the counts from adding up.
        test::TestDatabase db;
        test::PreencheDiarioAleatorio(db.connection(), 5, lancamentos);
        EXPECT_EQ(db.connection().query("SELECT COUNT(*) FROM CONDIA_TCE").rows.at(0).at(0).asInt64(), lancamentos);
    }
}

}  // namespace
}  // namespace vestrana
