// The spreadsheet's tables read from a layout, and the printed amounts it
// turns back into numbers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_test_support.h"
#include "reports/planilha/colunas_planilha.h"
#include "reports/planilha/planilha_quadro.h"

namespace vestrana::report {
namespace {

using testing::Fill;

TEST(Planilha, APrintedAmountIsANumberAndNothingElseIs) {
    struct Caso {
        const char* texto;
        bool numero;
        double valor;
        bool percentual;
    };
    const Caso casos[] = {
        {"1.234,56", true, 1234.56, false},   {"-0,50", true, -0.5, false},  {"25,00 %", true, 25, true},
        {"1234567,89", true, 1234567.89, false}, {"36.630.803,27", true, 36630803.27, false},
        {"12.34,56", false, 0, false},        {"1.2345,00", false, 0, false}, {"1,5", false, 0, false},
        {"2026", false, 0, false},            {"1,e5", false, 0, false},      {"01/01/2026", false, 0, false},
        {"", false, 0, false},                {"-", false, 0, false},         {".123,00", false, 0, false},
    };
    for (const Caso& caso : casos) {
        double numero = 0;
        bool percentual = false;
        EXPECT_EQ(NumeroDoTexto(caso.texto, numero, percentual), caso.numero) << caso.texto;
        if (!caso.numero) continue;
        EXPECT_DOUBLE_EQ(numero, caso.valor) << caso.texto;
        EXPECT_EQ(percentual, caso.percentual) << caso.texto;
    }
}

TEST(Planilha, TablesComeInPrintOrderWithTheHeadsPrintedOverEachColumn) {
    DataSet principal("cdsPrincipal");
    Fill(principal, {{"GRUPO", FieldType::String, 20}, {"TITULO", FieldType::String, 20}, {"VALOR", FieldType::Double},
                     {"VALOR_PER", FieldType::Double}, {"TIPO", FieldType::String, 1}, {"SALDO", FieldType::Double},
                     {"OCULTO", FieldType::Double}},
         {{"A", "um", 1.0, 10.0, "D", 2.0, 5.0}});
    DataSet antes("cdsAntes");
    Fill(antes, {{"TITULO", FieldType::String, 20}, {"VALOR", FieldType::Double}}, {{"x", 2.0}});
    DataSet depois("cdsDepois");
    Fill(depois, {{"VALOR", FieldType::Double}}, {{3.0}});

    ReportLayout relatorio(principal);
    relatorio.pageHeader.label({0, 0, 200, 5}, "Título do quadro");
    Group& grupo = relatorio.body.addGroup("GRUPO");
    Subreport& sub = grupo.header.subreport({0, 0, 100, 1}, antes);
    sub.bands.title.label({0, 0, 100, 4}, "Receitas");  // over both of its columns: the table's title
    sub.bands.detail.text({0, 0, 60, 4}, "TITULO");
    sub.bands.detail.text({60, 0, 40, 4}, "VALOR", {}, "#,0.00");
    // The group's name across the page, with the heads of the columns.
    grupo.header.text({0, 5, 200, 4}, "GRUPO");
    grupo.header.label({100, 5, 30, 4}, "Valor");
    grupo.header.label({130, 5, 20, 4}, "%");
    grupo.footer.label({0, 0, 100, 4}, "TOTAL");  // names a row of sums, beside them
    grupo.footer.sum({100, 0, 30, 4}, "VALOR", "#,0.00");
    relatorio.body.detail.text({130, 0, 20, 4}, "VALOR_PER", {}, "0.00 %");
    relatorio.body.detail.text({100, 0, 30, 4}, "VALOR", {}, "#,0.00");
    relatorio.body.detail.text({0, 0, 100, 4}, "TITULO");
    // A debit/credit letter whose neighbour's head reaches over it.
    relatorio.body.detail.text({150, 0, 4, 4}, "TIPO");
    relatorio.body.detail.text({154, 0, 20, 4}, "SALDO", {}, "#,0.00");
    grupo.header.label({151, 5, 23, 4}, "Saldo");
    relatorio.body.summary.subreport({0, 0, 100, 1}, depois).bands.detail.text({0, 0, 30, 4}, "VALOR");

    const std::vector<TabelaPlanilha> tabelas = TabelasDaPlanilha(relatorio);
    ASSERT_EQ(tabelas.size(), 3u);
    EXPECT_EQ(tabelas[0].dataSet, &antes);
    EXPECT_EQ(tabelas[1].dataSet, &principal);
    EXPECT_EQ(tabelas[2].dataSet, &depois);

    const auto cabecas = [](const TabelaPlanilha& tabela) {
        std::vector<std::string> saida;
        for (const ColunaPlanilha& coluna : tabela.colunas) saida.push_back(coluna.campo + ": " + coluna.cabeca);
        return saida;
    };
    EXPECT_THAT(cabecas(tabelas[0]), ::testing::ElementsAre("TITULO: Discriminação", "VALOR: Valor"));
    // The group's field first, then the detail from left to right; a lone
    // "%" says of what; the field the print does not show is left out.
    EXPECT_THAT(cabecas(tabelas[1]), ::testing::ElementsAre("GRUPO: Grupo", "TITULO: Discriminação", "VALOR: Valor",
                                                            "VALOR_PER: Valor %", "TIPO: D/C", "SALDO: Saldo"));
    EXPECT_EQ(tabelas[1].colunas[3].mascara, "0.00 %");
}

}  // namespace
}  // namespace vestrana::report
