#include "quadros/contas_receita.h"

#include <algorithm>
#include <stdexcept>

namespace vestrana {

namespace {

const char* const kDeducaoFundebPrevisaoInicial = "521120101%";
const char* const kDeducaoFundebPrevisaoAtualizada = "521210301%";

std::string inicioLiteral(const std::string& padrao) { return padrao.substr(0, padrao.find_first_of("%_")); }

// Whether `padrao` selects only accounts `outro` ("prefix%") selects too.
bool abrangido(const std::string& padrao, const std::string& outro) {
    const std::string inicio = inicioLiteral(outro);
    return outro == inicio + "%" && padrao != outro && padrao.starts_with(inicio);
}

}  // namespace

CondicaoSql ContaPrevisaoInicial() { return Como(Balco(), "5211%"); }
CondicaoSql ContaPrevisaoAtualizada() { return Como(Balco(), "521%"); }
CondicaoSql ContaArrecadacao() { return Como(Balco(), "6212%"); }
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

std::vector<std::string> PadroesAbrangentes(const std::vector<ColunasDeConta>& blocos) {
    std::vector<std::string> todos;
    for (const ColunasDeConta& bloco : blocos)
        for (const auto* coluna : {&bloco.previsaoInicial, &bloco.previsaoAtualizada, &bloco.arrecadacao, &bloco.deducao}) {
            if (!*coluna) continue;
            const auto padroes = (*coluna)->padroesDeConta();
            if (!padroes) throw std::logic_error("Coluna de receita sem conta");
            for (const std::string& padrao : *padroes)
                if (std::find(todos.begin(), todos.end(), padrao) == todos.end()) todos.push_back(padrao);
        }
    std::vector<std::string> abrangentes;
    for (const std::string& padrao : todos)
        if (std::none_of(todos.begin(), todos.end(), [&](const std::string& outro) { return abrangido(padrao, outro); }))
            abrangentes.push_back(padrao);
    return abrangentes;
}

std::vector<std::string> PadroesContaReceita() {
    return PadroesAbrangentes({ColunasReceitaQ1(), ColunasDeducaoQ1(), ColunasReceitaQ2()});
}

std::vector<std::string> PrefixosContaReceita() {
    std::vector<std::string> prefixos;
    for (const std::string& padrao : PadroesContaReceita()) prefixos.push_back(inicioLiteral(padrao));
    return prefixos;
}

}  // namespace vestrana
