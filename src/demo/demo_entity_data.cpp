// The demo municipality and its management units (fictitious).
#include "demo/demo_data.h"

namespace vestrana::demo {

const EntityRecord& Entity() {
    // The initializers name their members and must follow the order of EntityRecord's declaration.
    // The codes are text, punctuation included.
    static const EntityRecord entity{
        .nome = "PREFEITURA MUNICIPAL DE VALE DAS ARAUCÁRIAS",
        .endereco = "Praça Cônego Almeida, 150 - Centro - CEP 19990-000",
        .cnpj = "46.523.171/0001-04",
        .estado = "SP",
        .cidade = "VALE DAS ARAUCÁRIAS",
        .cidadeIbge = "3599901",
    };
    return entity;
}

std::span<const ManagementUnit> ManagementUnits() {
    // Unit 4 is the only one marked "S" as incorporated, so it exercises that case; units 3 and 4
    // are the two with "I" instead of "D".
    static const ManagementUnit units[] = {
        {1, "PREFEITURA MUNICIPAL DE VALE DAS ARAUCÁRIAS", "D", "N"},
        {2, "CÂMARA MUNICIPAL DE VALE DAS ARAUCÁRIAS", "D", "N"},
        {3, "INSTITUTO DE PREVIDÊNCIA DOS SERVIDORES MUNICIPAIS", "I", "N"},
        {4, "AUTARQUIA MUNICIPAL DE ÁGUA E ESGOTO (EXTINTA)", "I", "S"},
    };
    return units;
}

}  // namespace vestrana::demo
