// The batch's summary as the office reads it: the table (CSV) row by row,
// and the printed summary with the chart, the ones below a minimum first
// and the failed databases with their reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "cli/aplicacao_qt.h"
#include "cli/saida_quadro.h"
#include "reports/frame/TdmQuadroEnsino.h"
#include "reports/lote/grafico_lote.h"
#include "reports/lote/relatorio_lote.h"
#include "support/pdf_text.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using ::testing::HasSubstr;

// Builds the three minimums from percentages alone, over fixed bases: 1,000,000 of taxes for the
// first, 400,000 of FUNDEB for the other two.
MesEvolucao Figuras(double ensino, double profissionais, double fundeb) {
    MesEvolucao mes;
    mes.fim = Date{2026, 3, 31};
    mes.receitaImpostos = 1000000;
    mes.receitaFundeb = 400000;
    const auto minimo = [](double percentual, double exigido, double base) {
        const double aplicado = base * percentual / 100;
        // The values are positional: required, applied, percentage, shortfall. For 22.1 % against
        // 25 % of 1,000,000 that is 250,000, 221,000, 22.1 and 29,000. The shortfall stops at zero
        // when more than the minimum was applied.
        return AplicacaoMinima{base * exigido / 100, aplicado, percentual, std::max(0.0, base * exigido / 100 - aplicado)};
    };
    mes.ensino = minimo(ensino, 25, mes.receitaImpostos);
    mes.profissionais = minimo(profissionais, 70, mes.receitaFundeb);
    mes.fundeb = minimo(fundeb, 90, mes.receitaFundeb);
    return mes;
}

LinhaResumoLote Calculada(int linha, const std::string& rotulo, MesEvolucao figuras, int examinar) {
    LinhaResumoLote l;
    l.linha = linha;
    l.rotulo = rotulo;
    l.banco = "/dados/" + rotulo + ".FDB";
    l.entidade = "PREFEITURA MUNICIPAL DE " + rotulo;
    l.cnpj = "12.345.678/0001-9" + std::to_string(linha % 10);
    l.exercicio = "2026";
    l.periodo = "01/01/2026 a 31/03/2026";
    l.figuras = figuras;
    l.itensConferidos = 15;
    l.itensAExaminar = examinar;
    l.situacao = examinar ? SituacaoLote::Examinar : SituacaoLote::Ok;
    l.segundos = 1.25;
    return l;
}

ResumoLote Exemplo() {
    ResumoLote resumo;
    resumo.periodo = "01/01/2026 a 31/03/2026";
    resumo.linhas.push_back(Calculada(1, "CAMPINAS", Figuras(27.5, 72, 95), 0));
    resumo.linhas.push_back(Calculada(2, "SANTOS", Figuras(22.1, 71, 91), 2));
    // Entity, CNPJ, year and figures stay unset, which is what leaves the run of empty columns in
    // the table row of the failed database.
    LinhaResumoLote falha;
    falha.linha = 4;
    falha.rotulo = "SOROCABA";
    falha.banco = "/dados/SOROCABA.FDB";
    falha.periodo = resumo.periodo;
    falha.erro = "Base de Dados do sistema não encontrada (/dados/SOROCABA.FDB)";
    resumo.linhas.push_back(falha);
    resumo.linhas.push_back(Calculada(5, "JUNDIAÍ", Figuras(26, 65, 85), 1));
    return resumo;
}

TEST(ResumoLote, TheChartPutsTheMunicipalitiesBelowAMinimumFirst) {
    // The chart function hands back pointers to rows, so the summary is held in a local that
    // outlives the loop.
    const ResumoLote resumo = Exemplo();
    std::vector<std::string> ordem;
    for (const LinhaResumoLote* linha : report::LinhasDoGrafico(resumo)) ordem.push_back(linha->rotulo);
    // Jundiaí misses two minimums, Santos one; the failed database has no bars.
    EXPECT_EQ(ordem, (std::vector<std::string>{"JUNDIAÍ", "SANTOS", "CAMPINAS"}));
}

TEST(ResumoLote, APublicationStoppedHalfwaySaysHowManyQuadrosWerePublished) {
    LinhaResumoLote linha;
    linha.quadrosImpressos = 9;
    // Published counts are set against the 9 printed: none gives "Não", all gives "Sim", and
    // anything between is spelled out as "3 de 9".
    for (const auto& [publicados, texto] : std::vector<std::pair<int, std::string>>{{0, "Não"}, {9, "Sim"}, {3, "3 de 9"}}) {
        linha.quadrosPublicados = publicados;
        EXPECT_EQ(TextoDaPublicacao(linha), texto);
    }
}

TEST(ResumoLote, TheTableHasOneRowPerDatabaseWithItsFiguresOrItsReason) {
    DataSetsDoQuadro tabela({"cdsResumo"});
    PreencheDataSetResumo(Exemplo(), tabela["cdsResumo"]);
    std::ostringstream csv;
    cli::EscreveCsv(csv, tabela);
    EXPECT_THAT(csv.str(), HasSubstr("cdsResumo;2;SANTOS;/dados/SANTOS.FDB;PREFEITURA MUNICIPAL DE SANTOS;"));
    // The table writes a decimal comma without thousands separators (29000,00), while the printed
    // summary groups them (29.000,00).
    EXPECT_THAT(csv.str(), HasSubstr(";22,10;29000,00;"));  // 25 % of 1.000.000 less 221.000 applied
    EXPECT_THAT(csv.str(), HasSubstr(";Examinar (2 de 15);2;;1,25;"));
    // The whole tail of the row is matched, so adding, removing or moving a column breaks this
    // text.
    EXPECT_THAT(csv.str(), HasSubstr("cdsResumo;4;SOROCABA;/dados/SOROCABA.FDB;;;;01/01/2026 a 31/03/2026;;;;;;;;;;;;"
                                     "Falhou;;;0,00;Base de Dados do sistema não encontrada (/dados/SOROCABA.FDB)"));
}

TEST(ResumoLote, ThePrintedSummaryShowsTheChartAndEveryDatabase) {
    // Created before the document is rendered and kept alive to the end of the test.
    cli::AplicacaoQt aplicacao;
    const ResumoLote resumo = Exemplo();
    DataSet cds("cdsResumo");
    PreencheDataSetResumo(resumo, cds);
    test::TemporaryFolder pasta("vestrana-resumo-lote");
    const std::string pdf = pasta.file("resumo.pdf");
    // The document takes both the summary and the data set filled from it, so the data set must be
    // filled first.
    TdmQuadroEnsino::GravaPDF(DocumentoResumoLote(resumo, cds), pdf);
    const std::string texto = test::PdfText(pdf);
    // The header counts add up from the sample: CAMPINAS is OK, SANTOS and JUNDIAÍ are to be
    // examined, SOROCABA failed. The "▼" is expected before JUNDIAÍ, which is below two minimums.
    for (const char* esperado :
         {"Resumo do Lote", "4 banco(s) de dados: 1 OK, 2 a examinar, 1 com falha", "Período: 01/01/2026 a 31/03/2026",
          "Aplicações Mínimas em Educação - Resumo do Lote", "CAMPINAS", "12.345.678/0001-91", "22,10 %", "29.000,00",
          "Examinar (2 de 15)", "Base de Dados do sistema não encontrada", "Página 1 de 1", "▼ JUNDIAÍ"})
        EXPECT_THAT(texto, HasSubstr(esperado));
}

}  // namespace
}  // namespace vestrana
