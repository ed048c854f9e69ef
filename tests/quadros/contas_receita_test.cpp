// Each quadro's account rules are written once: the check's postings to
// examine and the quick engine's revenue slices come from the quadros'
// clauses, so every account a column reads is examined by the check and
// read in a slice, and a changed account moves both.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "quadros/UClasseEnsinoQuadro3.h"
#include "quadros/UClasseEnsinoQuadro4.h"
#include "quadros/UClasseEnsinoQuadro51.h"
#include "quadros/UClasseEnsinoQuadro8.h"
#include "quadros/contas_receita.h"
#include "quadros/motor/retrato_diario.h"

namespace vestrana {
namespace {

std::vector<std::string> padroesDasContas(const std::vector<CondicaoSql>& contas) {
    std::vector<std::string> padroes;
    for (const CondicaoSql& conta : contas) {
        const auto daConta = conta.padroesDeConta();
        EXPECT_TRUE(daConta.has_value()) << conta.sql();
        if (daConta) padroes.insert(padroes.end(), daConta->begin(), daConta->end());
    }
    return padroes;
}

bool comecaPorAlgum(const std::string& padrao, const std::vector<std::string>& prefixos) {
    return std::any_of(prefixos.begin(), prefixos.end(),
                       [&](const std::string& prefixo) { return padrao.starts_with(prefixo); });
}

TEST(ContasReceitaTest, CadaContaDasColunasEExaminadaPelaConferenciaELidaNumaFatia) {
    std::vector<std::string> dasColunas;
    for (const ColunasDeConta* bloco : {&ColunasReceitaQ1(), &ColunasDeducaoQ1(), &ColunasReceitaQ2()}) {
        const auto padroes = padroesDasContas(bloco->presentes());
        dasColunas.insert(dasColunas.end(), padroes.begin(), padroes.end());
    }
    const std::vector<std::string> prefixosDaConferencia = PrefixosContaReceita();
    for (const std::string& padrao : dasColunas) {
        EXPECT_TRUE(comecaPorAlgum(padrao, prefixosDaConferencia)) << padrao;
        EXPECT_TRUE(comecaPorAlgum(padrao, FatiasDoDiario())) << padrao;
    }
    // The check examines no account the columns do not read, and each of
    // its prefixes is a slice of its own.
    for (const std::string& padrao : PadroesContaReceita())
        EXPECT_NE(std::find(dasColunas.begin(), dasColunas.end(), padrao), dasColunas.end()) << padrao;
    for (const std::string& prefixo : prefixosDaConferencia)
        EXPECT_NE(std::find(FatiasDoDiario().begin(), FatiasDoDiario().end(), prefixo), FatiasDoDiario().end())
            << prefixo;
}

// The check's other lists are the covering patterns of these conditions.
TEST(ContasReceitaTest, AsContasDosOutrosQuadrosSaoLidasNumaFatia) {
    const std::vector<std::vector<CondicaoSql>> grupos{TEnsinoQ3::ContasDasColunas(), TEnsinoQ4::ContasDoBloco(1),
                                                       TEnsinoQ4::ContasDoBloco(2), {TEnsinoQ51::ContaSaldoFundef()},
                                                       {TEnsinoQ8::ContaRepasses()}};
    for (const auto& grupo : grupos) {
        EXPECT_FALSE(grupo.empty());
        for (const std::string& padrao : padroesDasContas(grupo))
            EXPECT_TRUE(comecaPorAlgum(padrao, FatiasDoDiario())) << padrao;
    }
}

TEST(ContasReceitaTest, OsPadroesAbrangentesSeguemAsColunas) {
    const ColunasDeConta mudada{Como(Balco(), "5231%"), Como(Balco(), "523%"),
                                Todas({Como(Balco(), "6218%"), NaoComo(Balco(), "62181%")}), std::nullopt};
    EXPECT_EQ(PadroesAbrangentes(mudada.presentes()), (std::vector<std::string>{"523%", "6218%"}));

    struct Caso {
        const char* nome;
        ColunasDeConta bloco;
        std::vector<std::string> esperados;
    };
    const std::vector<Caso> casos{
        {"conta exata dentro de um prefixo", {Como(Balco(), "521120101"), Como(Balco(), "521%")}, {"521%"}},
        {"curinga de um caractere não abrange",
         {Como(Balco(), "52_1%"), Como(Balco(), "5211%")},
         {"52_1%", "5211%"}},
        {"alternativas somam seus padrões",
         {Alguma({Como(Balco(), "6212%"), Como(Balco(), "6213%")}), Como(Balco(), "62121%")},
         {"6212%", "6213%"}},
        {"padrão repetido conta uma vez", {Como(Balco(), "6212%"), Como(Balco(), "6212%")}, {"6212%"}},
    };
    for (const Caso& caso : casos) EXPECT_EQ(PadroesAbrangentes(caso.bloco.presentes()), caso.esperados) << caso.nome;

    EXPECT_THROW(PadroesAbrangentes({Como(Codre(), "1112%")}), std::logic_error);
}

}  // namespace
}  // namespace vestrana
