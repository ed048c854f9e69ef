/*
 * Checks which expense rows the criteria select, one row and one criterion at a time. passa() puts
 * a LinhaQ3 into an in-memory DataSet, sets the criterion as its filter and sees whether the row
 * is still counted, so a criterion is judged by its effect and not by its text. Most tests walk a
 * table of Caso, which pairs a criterion and a row with the expected answer; the last two build
 * criteria on the spot. Each call of passa() makes its own DataSet, so the cases share no rows and
 * can stand in any order.
 */
#include "quadros/criterios_despesa.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataset/dataset.h"

namespace vestrana {
namespace {

using namespace criterio;

// One expense row of Quadro 3, as the criteria see it.
struct LinhaQ3 {
    // The defaults are part of the tests: a case changes only the fields it is about and relies on
    // the rest. The subfunction 361 case, for one, uses an unchanged row, so a new default here
    // can turn results elsewhere.
    std::string fongrupo = "02";
    std::string funcao = "12";
    std::string subfuncao = "361";
    std::string vingrupo = "261";
    std::string vincodigo = "001";
    std::string catec = "3.1.90.11.00";
};

// True when the filter keeps the row. The DataSet declares only the six fields below, so a
// criterion that reads another one needs it added here and in LinhaQ3.
bool passa(const Criterio& criterio, const LinhaQ3& linha) {
    DataSet q3;
    for (const char* campo : {"FONGRUPO", "FUNCAO", "SUBFUNCAO", "VINGRUPO", "VINCODIGO"})
        q3.addFieldDef(campo, FieldType::String, 3);
    q3.addFieldDef("CATEC", FieldType::String, 13);
    q3.createDataSet();
    q3.append();
    q3.fieldByName("FONGRUPO").setValue(linha.fongrupo);
    q3.fieldByName("FUNCAO").setValue(linha.funcao);
    q3.fieldByName("SUBFUNCAO").setValue(linha.subfuncao);
    q3.fieldByName("VINGRUPO").setValue(linha.vingrupo);
    q3.fieldByName("VINCODIGO").setValue(linha.vincodigo);
    q3.fieldByName("CATEC").setValue(linha.catec);
    // The row has to be posted before it is counted; until then it is only being edited.
    q3.post();
    q3.setFilter(criterio);
    q3.setFiltered(true);
    // recordCount() counts what the filter lets through, so with a single row it is 1 or 0.
    return q3.recordCount() == 1;
}

LinhaQ3 comCategoria(const std::string& catec) {
    LinhaQ3 linha;
    linha.catec = catec;
    return linha;
}

// Sets both halves of the binding together, because the VAAR and VAAT criteria depend on the pair.
LinhaQ3 comVinculo(const std::string& grupo, const std::string& codigo) {
    LinhaQ3 linha;
    linha.vingrupo = grupo;
    linha.vincodigo = codigo;
    return linha;
}

struct Caso {
    const char* descricao;
    const Criterio& criterio;
    LinhaQ3 linha;
    bool esperado;
};

// The modality exclusions decide which intra-budget and transfer modalities
// reach the FUNDEB application.
TEST(CriteriosDespesa, ExclusoesDeModalidade) {
    const std::vector<Caso> casos{
        {"3.1.91.04 in no exclusion", ExclusaoModalidade, comCategoria("3.1.91.04.00"), false},
        {"3.1.91.04 (44)", ExclusaoModalidade44, comCategoria("3.1.91.04.00"), false},
        {"3.1.91.04 (34)", ExclusaoModalidade34, comCategoria("3.1.91.04.00"), false},
        {"3.1.91.04 strict", ExclusaoModalidadeEstrita, comCategoria("3.1.91.04.00"), false},
        {"3.1.91.13 passes", ExclusaoModalidade, comCategoria("3.1.91.13.00"), true},
        {"3.1.91.13 passes (44)", ExclusaoModalidade44, comCategoria("3.1.91.13.00"), true},
        {"3.1.91.13 passes (34)", ExclusaoModalidade34, comCategoria("3.1.91.13.00"), true},
        {"3.1.91.13 fails strict", ExclusaoModalidadeEstrita, comCategoria("3.1.91.13.00"), false},
        {"3.3.91.39.44 only in (44)", ExclusaoModalidade44, comCategoria("3.3.91.39.44"), true},
        {"3.3.91.39.44 not in (34)", ExclusaoModalidade34, comCategoria("3.3.91.39.44"), false},
        {"3.3.91.39.44 not in plain", ExclusaoModalidade, comCategoria("3.3.91.39.44"), false},
        {"3.3.91.39.34 only in (34)", ExclusaoModalidade34, comCategoria("3.3.91.39.34"), true},
        {"3.3.91.39.34 not in (44)", ExclusaoModalidade44, comCategoria("3.3.91.39.34"), false},
        {"modality 71", ExclusaoModalidade44, comCategoria("3.3.71.70.00"), false},
        {"modality 73", ExclusaoModalidade, comCategoria("3.1.73.11.00"), false},
        {"modality 74", ExclusaoModalidade34, comCategoria("4.4.74.42.00"), false},
        {"modality 90 everywhere", ExclusaoModalidadeEstrita, comCategoria("3.3.90.39.00"), true},
    };
    // All cases run in one test, so the description is what tells which of them failed.
    for (const auto& caso : casos) EXPECT_EQ(passa(caso.criterio, caso.linha), caso.esperado) << caso.descricao;
}

TEST(CriteriosDespesa, ElementosEGrupos) {
    // Personnel elements are matched by their beginning, so the detail 3.1.90.11.01 counts.
    // OutrosInativos compares whole values: neither the shortened 3.1.90.91.0 nor the unlisted
    // 3.1.90.91.11 passes. 3.4.90.52.00 shows that capital is decided by the start of the code,
    // not by a 4 further on.
    const std::vector<Caso> casos{
        {"salary detail is a personnel element", ElementosPessoal, comCategoria("3.1.90.11.01"), true},
        {"3.1.91.13 is a personnel element", ElementosPessoal, comCategoria("3.1.91.13.00"), true},
        {"3.1.91.13 less 3.1.91.13", ElementosPessoalExceto319113, comCategoria("3.1.91.13.00"), false},
        {"3.1.90.16 less 3.1.91.13", ElementosPessoalExceto319113, comCategoria("3.1.90.16.00"), true},
        {"retirement is no personnel element", ElementosPessoal, comCategoria("3.1.90.01.00"), false},
        {"group 1", GrupoPessoal, comCategoria("3.1.90.01.00"), true},
        {"group 1, judicial sentences", GrupoPessoal, comCategoria("3.1.90.91.00"), false},
        {"group 3", GrupoPessoal, comCategoria("3.3.90.39.00"), false},
        {"retirement", Aposentadoria, comCategoria("3.1.90.01.07"), true},
        {"pensions", Pensoes, comCategoria("3.1.90.03.01"), true},
        {"other inactive: listed code", OutrosInativos, comCategoria("3.3.90.59.00"), true},
        {"other inactive: whole value only", OutrosInativos, comCategoria("3.1.90.91.0"), false},
        {"other inactive: unlisted code", OutrosInativos, comCategoria("3.1.90.91.11"), false},
        {"capital 4.4", DespesaCapital, comCategoria("4.4.90.52.00"), true},
        {"capital 4.5", DespesaCapital, comCategoria("4.5.90.61.00"), true},
        {"current is no capital", DespesaCapital, comCategoria("3.4.90.52.00"), false},
    };
    for (const auto& caso : casos) EXPECT_EQ(passa(caso.criterio, caso.linha), caso.esperado) << caso.descricao;
}

TEST(CriteriosDespesa, Vinculos) {
    // Group and code count only as a pair. For VAAR, 703 goes with group 260 and 003 with 261 and
    // 274, so 260/003 fails although each half occurs in a valid pair.
    const std::vector<Caso> casos{
        {"VAAR 260/703", VinculoVAAR, comVinculo("260", "703"), true},
        {"VAAR 261/003", VinculoVAAR, comVinculo("261", "003"), true},
        {"VAAR 274/003", VinculoVAAR, comVinculo("274", "003"), true},
        {"VAAR 260/003", VinculoVAAR, comVinculo("260", "003"), false},
        {"VAAR 275/003", VinculoVAAR, comVinculo("275", "003"), false},
        {"VAAT 260/702", VinculoVAAT, comVinculo("260", "702"), true},
        {"VAAT 263/002", VinculoVAAT, comVinculo("263", "002"), true},
        {"VAAT is not VAAR", VinculoVAAR, comVinculo("263", "002"), false},
        {"professional 272", VinculosProfissionais, comVinculo("272", "001"), true},
        {"professional is not 262", VinculosProfissionais, comVinculo("262", "001"), false},
        {"other 263", OutrosVinculos, comVinculo("263", "001"), true},
        {"other less 263", OutrosVinculosExceto263, comVinculo("263", "001"), false},
        {"other less 263: 274", OutrosVinculosExceto263, comVinculo("274", "001"), true},
    };
    for (const auto& caso : casos) EXPECT_EQ(passa(caso.criterio, caso.linha), caso.esperado) << caso.descricao;
}

TEST(CriteriosDespesa, FonteFuncaoESubfuncoes) {
    LinhaQ3 fonte05;
    fonte05.fongrupo = "05";
    LinhaQ3 fonte01;
    fonte01.fongrupo = "01";
    LinhaQ3 funcao10;
    funcao10.funcao = "10";
    LinhaQ3 subfuncao782;
    subfuncao782.subfuncao = "782";
    // Left as it is, since 361 is the default.
    LinhaQ3 subfuncao361;
    LinhaQ3 subfuncao122;
    subfuncao122.subfuncao = "122";
    // 782 separates the two education lists: the extended one has it and the basic one does not.
    // The VAAT list is no extension of them, as it takes 122 but refuses 361.
    const std::vector<Caso> casos{
        {"source 05", FonteFundeb, fonte05, true},
        {"source 01", FonteFundeb, fonte01, false},
        {"function 10", FuncaoEducacao, funcao10, false},
        {"782 is extended only", SubfuncoesBasicas, subfuncao782, false},
        {"782 extended", SubfuncoesAmpliadas, subfuncao782, true},
        {"361 extended", SubfuncoesAmpliadas, subfuncao361, true},
        {"361 is no VAAT subfunction", SubfuncoesVAAT, subfuncao361, false},
        {"122 VAAT subfunction", SubfuncoesVAAT, subfuncao122, true},
    };
    for (const auto& caso : casos) EXPECT_EQ(passa(caso.criterio, caso.linha), caso.esperado) << caso.descricao;
}

TEST(CriteriosDespesa, CombinacoesSelecionamComoAsPartes) {
    const Criterio ambos = Todos({VinculosProfissionais, CodigoVinculoVAAR});
    // Both parts hold here. The next two rows each break one of them, first the code and then the
    // group.
    EXPECT_TRUE(passa(ambos, comVinculo("261", "003")));
    EXPECT_FALSE(passa(ambos, comVinculo("261", "001")));
    EXPECT_FALSE(passa(ambos, comVinculo("262", "003")));

    // The first row matches by its group alone, as its category is still 3.1.90.11.00, and the
    // second by its category alone, as its group is still 261.
    const Criterio algum = Algum({CampoUmDe("VINGRUPO", {"250"}), CampoComecaCom("CATEC", {"4.4"})});
    EXPECT_TRUE(passa(algum, comVinculo("250", "001")));
    EXPECT_TRUE(passa(algum, comCategoria("4.4.90.52.00")));
    EXPECT_FALSE(passa(algum, comCategoria("3.3.90.39.00")));

    EXPECT_FALSE(passa(Nao(ambos), comVinculo("261", "003")));
    // Shows that Nao() negates the combination as a whole. 261/001 meets the group but not the
    // code; a negation that reached only the first part would refuse this row.
    EXPECT_TRUE(passa(Nao(ambos), comVinculo("261", "001")));
}

// A value carrying an apostrophe stays a literal: it neither breaks the
// filter nor widens the selection.
TEST(CriteriosDespesa, ApostrofoNoValorFicaLiteral) {
    LinhaQ3 linha;
    linha.vingrupo = "2'1";
    EXPECT_TRUE(passa(CampoUmDe("VINGRUPO", {"2'1"}), linha));
    // If the first apostrophe closed the literal, the 261 before it would match the default row
    // and the filter would select it.
    EXPECT_FALSE(passa(CampoUmDe("VINGRUPO", {"261' OR VINGRUPO <> '"}), LinhaQ3{}));
}

}  // namespace
}  // namespace vestrana
