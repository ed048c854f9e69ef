/*
 * Fills the null names of a query result in place, asking Calculo once per distinct code and
 * reusing the answer, found or not, for later rows.
 */
#include "quadros/nomes_receita.h"

#include <map>

namespace vestrana {

namespace {

constexpr std::size_t kDigitosCodigo = 10;  // the rewritten digit form of a masked code

}  // namespace

void CompletaNomesReceita(const Calculo& calculo, fb::ResultSet& rs) {
    const int codigo = rs.indexOf("CODRE");
    const int nome = rs.indexOf("NOMRE");
    if (codigo < 0 || nome < 0) return;
    std::map<std::string, Variant> achados;
    for (auto& linha : rs.rows) {
        if (!linha[nome].isNull() || linha[codigo].isNull()) continue;
        const std::string codre = linha[codigo].asString();
        if (codre.empty()) continue;
        auto achado = achados.find(codre);
        if (achado == achados.end()) {
            Variant encontrado;
            // The size is tested first because the subtraction below is unsigned: eleven
            // characters would wrap to a huge count of zeros.
            if (codre.size() <= kDigitosCodigo)
                encontrado = calculo.nomeReceita(codre + std::string(kDigitosCodigo - codre.size(), '0'));
            achado = achados.emplace(codre, encontrado.isNull() ? Variant(kReceitaSemNome) : encontrado).first;
        }
        linha[nome] = achado->second;
    }
}

}  // namespace vestrana
