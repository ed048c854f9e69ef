#include "quadros/colunas_do_diario.h"

#include <cstddef>

namespace vestrana {

namespace {

// The columns the statements compare with patterns without '%', the
// shortest of those patterns, and what the patterns are.
struct ColunaComparada {
    const char* coluna;
    std::size_t menorPadrao;
    const char* padroes;
};

// Accounts of Quadros 3 and 4 ("111110100", "853210000"), bindings of the
// FUNDEB lines ("263").
const ColunaComparada kColunasComparadas[] = {
    {"BALCO", 9, "os padrões de conta"},
    {"VINGRUPO", 3, "os padrões de vinculação"},
};

constexpr int kTipoChar = 14;  // RDB$FIELD_TYPE of CHAR

}  // namespace

std::vector<std::string> ColunasQueOsComandosNaoEncontram(fb::Connection& conexao) {
    const fb::ResultSet rs = conexao.query(
        "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH) "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE RF.RDB$RELATION_NAME = 'CONDIA_TCE'");
    std::vector<std::string> avisos;
    for (const ColunaComparada& comparada : kColunasComparadas) {
        for (const auto& linha : rs.rows) {
            if (linha[0].asString() != comparada.coluna || linha[1].asInt64() != kTipoChar) continue;
            const long long tamanho = linha[2].asInt64();
            if (tamanho <= static_cast<long long>(comparada.menorPadrao)) continue;
            avisos.push_back("A coluna " + std::string(comparada.coluna) + " de CONDIA_TCE é CHAR(" +
                             std::to_string(tamanho) + "): " + comparada.padroes +
                             " não encontram os valores completados com brancos; os quadros sairiam sem esses "
                             "lançamentos.");
        }
    }
    return avisos;
}

}  // namespace vestrana
