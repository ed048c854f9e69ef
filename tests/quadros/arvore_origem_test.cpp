// The origin of every amount: on the demo municipality and on random
// journals, each amount of each dataset of each quadro carries an origin
// tree whose arithmetic gives the amount, and each journal sum in it is the
// sum of the postings listed under it.
#include "quadros/origem/arvore_origem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/banco_demo.h"
#include "quadros/calcula_quadro.h"
#include "quadros/origem/linha_escolhida.h"
#include "quadros/origem/valor_nomeado.h"
#include "support/diario_aleatorio.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

// Amounts are the floating fields, and the texts a quadro prints an amount
// in (Quadros 7 and 8: VALOR).
bool EValor(const FieldDef& def) {
    return def.type == FieldType::Double || def.name == "VALOR";
}

struct Contagem {
    int valores = 0;
    int somasDoDiario = 0;
};

void ContaSomas(const ArvoreOrigem& arvore, Contagem& contagem) {
    for (const LinhaArvore& linha : arvore.linhas) contagem.somasDoDiario += linha.lancamentos ? 1 : 0;
}

void ConfereValor(const std::string& contexto, const ValorEscolhido& v, fb::Connection& conexao, Contagem& contagem) {
    ++contagem.valores;
    ASSERT_TRUE(v.origem) << contexto << ": sem origem em " << v.celula;
    const ArvoreOrigem arvore = MontaArvore(v.origem, v.celula, v.valor, &conexao);
    ContaSomas(arvore, contagem);
    ASSERT_TRUE(arvore.divergencias.empty()) << contexto << ": " << v.celula << ": " << arvore.divergencias.front();
}

// Walks every amount of the quadro's datasets, as the print shows them, and
// its single values (Quadro 5's VAAT collection).
void ConfereQuadro(const std::string& contexto, DataSetsDoQuadro& dataSets, fb::Connection& conexao,
                   Contagem& contagem) {
    for (const auto& [nome, valor] : dataSets.valores())
        ConfereValor(contexto, ValorNomeado(dataSets, nome), conexao, contagem);
    for (const std::string& nome : dataSets.nomes()) {
        DataSet& cds = dataSets[nome];
        if (!cds.active()) continue;
        std::vector<std::uint64_t> linhas;
        for (cds.first(); !cds.eof(); cds.next()) linhas.push_back(cds.rowId());
        for (std::uint64_t linha : linhas)
            for (const FieldDef& def : cds.fieldDefs()) {
                if (!EValor(def)) continue;
                const ValorEscolhido v = ValorDasLinhas(cds, {linha}, def.name);
                if (v.valor.isNull() || v.valor.asString().empty()) continue;
                ConfereValor(contexto, v, conexao, contagem);
            }
    }
}

// The random journals run past the period's last month, which the print's
// journal check refuses: their quadros run the generators themselves.
std::unique_ptr<DataSetsDoQuadro> Gera(const QuadroDefinicao& quadro, const Calculo& calculo,
                                       const PeriodoQuadro& periodo) {
    auto dataSets = std::make_unique<DataSetsDoQuadro>(quadro.dataSets);
    const RunParameters parametros = periodo.parametros();
    calculo.preveParametros(parametros);
    quadro.gera(calculo, parametros, *dataSets);
    return dataSets;
}

std::unique_ptr<DataSetsDoQuadro> GeraComOrigens(const QuadroDefinicao& quadro, const Calculo& calculo,
                                                 const PeriodoQuadro& periodo) {
    const RegistroOrigens registro;
    return Gera(quadro, calculo, periodo);
}

class OrigemAleatoriaTest : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override { test::PreencheDiarioAleatorio(db.connection(), GetParam()); }
    test::TestDatabase db;
};

TEST_P(OrigemAleatoriaTest, EveryAmountOfEveryQuadroIsExplainedByItsTreeAndItsPostings) {
    struct Caso {
        Date fim;
        int unidade;
        Motor motor;
    };
    std::vector<Caso> casos;
    for (const Date& fim : test::kDatasFimDiarioAleatorio)
        for (int unidade : {0, 1}) casos.push_back({fim, unidade, Motor::Memoria});
    casos.push_back({test::kDatasFimDiarioAleatorio.back(), 0, Motor::Sql});
    Contagem contagem;
    for (const auto& [fim, unidade, motor] : casos) {
        const Calculo calculo(db.connection(), motor);
        for (const QuadroDefinicao& quadro : CatalogoQuadros()) {
            const std::string contexto = "semente " + std::to_string(GetParam()) + ", quadro " + quadro.numero +
                                         ", até " + fim.toString() + ", unidade " + std::to_string(unidade) +
                                         ", motor " + TextoDoMotor(motor);
            auto dataSets =
                GeraComOrigens(quadro, calculo, {{2026, 1, 1}, fim, unidade, test::kExercicioDiarioAleatorio});
            ConfereQuadro(contexto, *dataSets, db.connection(), contagem);
        }
    }
    // The walk reached the journal, not only constants.
    EXPECT_GT(contagem.valores, 1000);
    EXPECT_GT(contagem.somasDoDiario, 1000);
}

INSTANTIATE_TEST_SUITE_P(Sementes, OrigemAleatoriaTest, ::testing::Values(21u, 22u));

TEST(OrigemDemoTest, EveryAmountOfEveryQuadroOfTheDemoIsExplained) {
    test::BancoDemo demo(20000);
    fb::Connection& conexao = demo.conexao();
    Contagem contagem;
    for (const QuadroDefinicao& quadro : CatalogoQuadros()) {
        // As the module prints it: journal check and revenue codes first.
        DataSetsDoQuadro dataSets(quadro.dataSets);
        test::ScriptedUi ui;
        {
            const RegistroOrigens registro;
            CalculaQuadro(quadro, Calculo(conexao), ui, {{2026, 1, 1}, {2026, 3, 31}, 0, "2026"}, dataSets);
        }
        ConfereQuadro("demo, quadro " + quadro.numero, dataSets, conexao, contagem);
    }
    EXPECT_GT(contagem.somasDoDiario, 100);
}

// The command line writes the tree after the computation's datasets, which
// held its nodes as cell notes, are gone.
TEST(OrigemDemoTest, TheTreeKeepsItsNodesAfterTheDatasetsAreGone) {
    test::TestDatabase db;
    test::PreencheDiarioAleatorio(db.connection(), 21);
    const QuadroDefinicao& quadro = CatalogoQuadros().front();
    std::weak_ptr<const NoOrigem> raiz;
    ArvoreOrigem arvore;
    {
        RegistroOrigens registro;
        auto dataSets = Gera(quadro, Calculo(db.connection()), {{2026, 1, 1}, {2026, 12, 31}, 0, "2026"});
        DataSet& cds = (*dataSets)[quadro.dataSets.front()];
        ValorEscolhido v;
        for (cds.first(); !cds.eof() && !v.origem; cds.next()) v = ValorDasLinhas(cds, {cds.rowId()}, "ACUMULADO");
        ASSERT_TRUE(v.origem);
        raiz = v.origem;
        arvore = MontaArvore(v.origem, v.celula, v.valor, nullptr);
    }
    ASSERT_FALSE(raiz.expired());
    ASSERT_FALSE(arvore.linhas.empty());
    EXPECT_EQ(arvore.linhas.front().no, raiz.lock().get());
    EXPECT_DOUBLE_EQ(arvore.linhas.front().no->valor, Recalcula(*arvore.linhas.front().no));
}

TEST(OrigemDesligadaTest, NothingIsRecordedUnlessAsked) {
    test::TestDatabase db;
    test::PreencheDiarioAleatorio(db.connection(), 21);
    for (const QuadroDefinicao& quadro : CatalogoQuadros()) {
        auto dataSets = Gera(quadro, Calculo(db.connection()), {{2026, 1, 1}, {2026, 12, 31}, 0, "2026"});
        for (const std::string& nome : dataSets->nomes()) {
            DataSet& cds = (*dataSets)[nome];
            if (!cds.active()) continue;
            for (cds.first(); !cds.eof(); cds.next())
                for (const FieldDef& def : cds.fieldDefs())
                    EXPECT_FALSE(cds.fieldByName(def.name).note()) << quadro.numero << " " << nome << " " << def.name;
        }
    }
}

}  // namespace
}  // namespace vestrana
