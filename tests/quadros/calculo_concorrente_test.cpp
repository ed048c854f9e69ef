// Computations share nothing: every quadro of the catalogue, for several
// periods and both units, computed on four threads at once (each with its
// connection to the same database and its own computation, as the windows'
// workers and a batch run them) gives the datasets it gives alone. A run
// parameter or an intermediate amount kept anywhere but in the computation
// would leak from one thread's quadro into another's.
#include <gtest/gtest.h>

#include <barrier>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "quadros/catalogo_quadros.h"
#include "quadros/motor/calculo.h"
#include "quadros/periodo_quadro.h"
#include "support/compara_quadros.h"
#include "support/diario_aleatorio.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

constexpr int kLinhas = 4;

struct Tarefa {
    const QuadroDefinicao* quadro;
    PeriodoQuadro periodo;
    Motor motor;

    std::string descricao() const {
        return "quadro " + quadro->numero + " de " + periodo.inicio.toString() + " a " + periodo.fim.toString() +
               ", unidade " + std::to_string(periodo.grUnidIndex) + ", motor " + TextoDoMotor(motor);
    }
};

// Every quadro for a quarter, a half-year from April and the year, in both
// units, the engines alternating.
std::vector<Tarefa> Tarefas() {
    const std::string ano = test::kExercicioDiarioAleatorio;
    const std::vector<std::pair<Date, Date>> periodos{
        {{2026, 1, 1}, {2026, 3, 31}}, {{2026, 4, 1}, {2026, 9, 30}}, {{2026, 1, 1}, {2026, 12, 31}}};
    std::vector<Tarefa> tarefas;
    for (const QuadroDefinicao& quadro : CatalogoQuadros())
        for (const auto& [inicio, fim] : periodos)
            for (int unidade : {0, 1})
                tarefas.push_back({&quadro, {inicio, fim, unidade, ano},
                                   tarefas.size() % 2 == 0 ? Motor::Memoria : Motor::Sql});
    return tarefas;
}

// The generators of the task in a computation of its own. (The print's
// journal check compares months only, and the random journal runs into
// January 2027: it is left out.)
std::unique_ptr<DataSetsDoQuadro> Calcula(fb::Connection& conexao, const Tarefa& tarefa) {
    auto dataSets = std::make_unique<DataSetsDoQuadro>(tarefa.quadro->dataSets);
    const Calculo calculo(conexao, tarefa.motor);
    const RunParameters parametros = tarefa.periodo.parametros();
    calculo.preveParametros(parametros);
    tarefa.quadro->gera(calculo, parametros, *dataSets);
    return dataSets;
}

TEST(CalculoConcorrente, QuadrosOfDifferentPeriodsAndUnitsOnFourThreadsGiveTheirSequentialDatasets) {
    test::TestDatabase db;
    test::PreencheDiarioAleatorio(db.connection(), 11);
    const std::vector<Tarefa> tarefas = Tarefas();

    std::vector<std::unique_ptr<DataSetsDoQuadro>> sozinhos;
    for (const Tarefa& tarefa : tarefas) sozinhos.push_back(Calcula(db.connection(), tarefa));

    // Thread t computes tasks t, t + 4, ...: neighbouring tasks, a different
    // quadro, period, unit or engine each, run at the same moment.
    std::vector<std::unique_ptr<DataSetsDoQuadro>> juntos(tarefas.size());
    std::vector<std::string> falhas(tarefas.size());
    std::barrier largada(kLinhas);
    std::vector<std::thread> linhas;
    for (int t = 0; t < kLinhas; ++t)
        linhas.emplace_back([&, t] {
            fb::Connection conexao;
            conexao.open(db.params());
            largada.arrive_and_wait();
            for (std::size_t i = static_cast<std::size_t>(t); i < tarefas.size(); i += kLinhas) {
                try {
                    juntos[i] = Calcula(conexao, tarefas[i]);
                } catch (const std::exception& e) {
                    falhas[i] = e.what();
                }
            }
        });
    for (auto& linha : linhas) linha.join();

    for (std::size_t i = 0; i < tarefas.size(); ++i) {
        ASSERT_EQ(falhas[i], "") << tarefas[i].descricao();
        test::ComparaDataSets(tarefas[i].descricao(), *sozinhos[i], *juntos[i]);
    }
}

}  // namespace
}  // namespace vestrana
