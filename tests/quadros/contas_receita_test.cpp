// The revenue columns' account rules are written once: the check's revenue
// postings to examine and the quick engine's slices come from the columns'
// clauses, so every account a column reads is examined by the check and
// read in a slice, and a changed account moves both.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "quadros/contas_receita.h"
#include "quadros/motor/retrato_diario.h"

namespace vestrana {
namespace {

std::vector<std::string> padroesDasColunas(const ColunasDeConta& bloco) {
    std::vector<std::string> padroes;
    for (const auto* coluna : {&bloco.previsaoInicial, &bloco.previsaoAtualizada, &bloco.arrecadacao, &bloco.deducao}) {
        if (!*coluna) continue;
        const auto daColuna = (*coluna)->padroesDeConta();
        EXPECT_TRUE(daColuna.has_value()) << (*coluna)->sql();
        if (daColuna) padroes.insert(padroes.end(), daColuna->begin(), daColuna->end());
    }
    return padroes;
}

bool comecaPorAlgum(const std::string& padrao, const std::vector<std::string>& prefixos) {
    return std::any_of(prefixos.begin(), prefixos.end(),
                       [&](const std::string& prefixo) { return padrao.starts_with(prefixo); });
}

TEST(ContasReceitaTest, CadaContaDasColunasEExaminadaPelaConferenciaELidaNumaFatia) {
    std::vector<std::string> prefixosDaConferencia;
    for (const std::string& padrao : PadroesContaReceita()) {
        ASSERT_TRUE(padrao.ends_with("%")) << padrao;
        prefixosDaConferencia.push_back(padrao.substr(0, padrao.size() - 1));
    }
    for (const ColunasDeConta* bloco : {&ColunasReceitaQ1(), &ColunasDeducaoQ1(), &ColunasReceitaQ2()})
        for (const std::string& padrao : padroesDasColunas(*bloco)) {
            EXPECT_TRUE(comecaPorAlgum(padrao, prefixosDaConferencia)) << padrao;
            EXPECT_TRUE(comecaPorAlgum(padrao, FatiasDoDiario())) << padrao;
        }
    for (const std::string& prefixo : PrefixosContaReceita())
        EXPECT_NE(std::find(FatiasDoDiario().begin(), FatiasDoDiario().end(), prefixo), FatiasDoDiario().end())
            << prefixo;
    EXPECT_EQ(PadroesContaReceita(), (std::vector<std::string>{"521%", "6212%", "6213%"}));
    EXPECT_EQ(TiposDeReceita().sql(), "(P.IE <= " + std::to_string(kUltimoTipoReceita) + ")");
}

TEST(ContasReceitaTest, OsPadroesAbrangentesSeguemAsColunas) {
    const ColunasDeConta mudada{Como(Balco(), "5231%"), Como(Balco(), "523%"),
                                Todas({Como(Balco(), "6218%"), NaoComo(Balco(), "62181%")}), std::nullopt};
    EXPECT_EQ(PadroesAbrangentes({mudada}), (std::vector<std::string>{"523%", "6218%"}));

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
    for (const Caso& caso : casos) EXPECT_EQ(PadroesAbrangentes({caso.bloco}), caso.esperados) << caso.nome;

    const ColunasDeConta semConta{Como(Codre(), "1112%")};
    EXPECT_THROW(PadroesAbrangentes({semConta}), std::logic_error);
}

}  // namespace
}  // namespace vestrana
