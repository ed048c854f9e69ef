/*
 * Builds the P.BALCO conditions for the revenue columns of Quadros 1 and 2 and derives from them
 * the covering patterns and prefixes of the accounts. Quadro 1 reuses the four Quadro 2 conditions
 * and carves the FUNDEB deductions out of its forecasts into a block of their own. Each block is a
 * function-local static, built on its first use and then shared by reference.
 */
#include "quadros/contas_receita.h"

namespace vestrana {

namespace {

const char* const kDeducaoFundebPrevisaoInicial = "521120101%";
const char* const kDeducaoFundebPrevisaoAtualizada = "521210301%";

}  // namespace

CondicaoSql ContaPrevisaoInicial() { return Como(Balco(), "5211%"); }
CondicaoSql ContaPrevisaoAtualizada() { return Como(Balco(), "521%"); }
CondicaoSql ContaArrecadacao() { return Como(Balco(), "6212%"); }
// Account 621310200 matches and is kept; 621310100 also begins with 6213 but falls under the
// 6213101 exclusion, and ColunasDeducaoQ1 takes it as a collection instead.
CondicaoSql ContaDeducao() { return Todas({Como(Balco(), "6213%"), NaoComo(Balco(), "6213101%")}); }

const ColunasDeConta& ColunasReceitaQ2() {
    static const ColunasDeConta colunas{ContaPrevisaoInicial(), ContaPrevisaoAtualizada(), ContaArrecadacao(),
                                        ContaDeducao()};
    return colunas;
}

const ColunasDeConta& ColunasReceitaQ1() {
    static const ColunasDeConta colunas{
        Todas({ContaPrevisaoInicial(), NaoComo(Balco(), kDeducaoFundebPrevisaoInicial)}),
        Todas({ContaPrevisaoAtualizada(), NaoComo(Balco(), kDeducaoFundebPrevisaoInicial),
               NaoComo(Balco(), kDeducaoFundebPrevisaoAtualizada)}),
        ContaArrecadacao(),
        ContaDeducao(),
    };
    return colunas;
}

const ColunasDeConta& ColunasDeducaoQ1() {
    static const ColunasDeConta colunas{
        Como(Balco(), kDeducaoFundebPrevisaoInicial),
        Alguma({Como(Balco(), kDeducaoFundebPrevisaoInicial), Como(Balco(), kDeducaoFundebPrevisaoAtualizada)}),
        Como(Balco(), "621310100%"),
        std::nullopt,
    };
    return colunas;
}

CondicaoSql TiposDeReceita() { return TipoLancamento(Comparacao::MenorOuIgual, kUltimoTipoReceita); }

std::vector<CondicaoSql> ColunasDeConta::presentes() const {
    std::vector<CondicaoSql> contas;
    // The outer dereference reaches the optional and the inner one its condition, so a block
    // without a column, such as ColunasDeducaoQ1 without deducao, contributes nothing for it.
    for (const auto* coluna : {&previsaoInicial, &previsaoAtualizada, &arrecadacao, &deducao})
        if (*coluna) contas.push_back(**coluna);
    return contas;
}

std::vector<std::string> PadroesContaReceita() {
    std::vector<CondicaoSql> contas;
    for (const ColunasDeConta* bloco : {&ColunasReceitaQ1(), &ColunasDeducaoQ1(), &ColunasReceitaQ2()}) {
        const auto doBloco = bloco->presentes();
        contas.insert(contas.end(), doBloco.begin(), doBloco.end());
    }
    return PadroesAbrangentes(contas);
}

std::vector<std::string> PrefixosContaReceita() {
    std::vector<std::string> prefixos;
    // Cuts at the first LIKE wildcard: "521%" gives "521". A pattern without one is kept whole,
    // since substr then receives npos.
    for (const std::string& padrao : PadroesContaReceita()) prefixos.push_back(padrao.substr(0, padrao.find_first_of("%_")));
    return prefixos;
}

}  // namespace vestrana
