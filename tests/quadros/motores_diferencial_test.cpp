// The guarantee that the memory engine did not move a figure: on random
// journals, every quadro of the catalogue computed by the designed SQL
// statements and by the snapshot gives the same datasets, row for row and
// field for field, at several end dates and in both units. The memory side
// computes the whole catalogue of a period as one computation, as a print
// of all nine does, so its cache of base quadros is compared too.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quadros/calcula_quadro.h"
#include "quadros/catalogo_quadros.h"
#include "support/compara_quadros.h"
#include "support/diario_aleatorio.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using test::ComparaDataSets;
using test::kDatasFimDiarioAleatorio;

class MotoresDiferencialTest : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override { test::PreencheDiarioAleatorio(db.connection(), GetParam()); }

    std::unique_ptr<DataSetsDoQuadro> calcula(const QuadroDefinicao& quadro, const RunParameters& parametros,
                                              const Calculo& calculo) {
        auto dataSets = std::make_unique<DataSetsDoQuadro>(quadro.dataSets);
        calculo.preveParametros(parametros);
        quadro.gera(calculo, parametros, *dataSets);
        return dataSets;
    }

    test::TestDatabase db;
};

TEST_P(MotoresDiferencialTest, BothEnginesGiveTheSameDatasetsForEveryQuadro) {
    for (const Date& fim : kDatasFimDiarioAleatorio) {
        for (int unidade : {0, 1}) {
            const RunParameters parametros =
                PeriodoQuadro{{2026, 1, 1}, fim, unidade, test::kExercicioDiarioAleatorio}.parametros();
            const Calculo memoria(db.connection(), Motor::Memoria);
            for (const QuadroDefinicao& quadro : CatalogoQuadros()) {
                const std::string contexto =
                    "semente " + std::to_string(GetParam()) + ", quadro " + quadro.numero + ", até " +
                    fim.toString() + ", unidade " + std::to_string(parametros.DivisorUnidade);
                const auto porSql = calcula(quadro, parametros, Calculo(db.connection(), Motor::Sql));
                const auto porMemoria = calcula(quadro, parametros, memoria);
                ComparaDataSets(contexto, *porSql, *porMemoria);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sementes, MotoresDiferencialTest, ::testing::Values(11u, 12u, 13u, 14u, 15u, 16u));

}  // namespace
}  // namespace vestrana
