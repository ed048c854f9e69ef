#include "quadros/criterios_despesa.h"

#include <fmt/ranges.h>

#include "base/literal_texto.h"

namespace vestrana {

namespace {

// The criteria joined by `operador`, each in parentheses of its own, the
// whole in parentheses, so it combines as it stands.
Criterio junta(const std::vector<Criterio>& criterios, const char* operador) {
    // A and B with " AND " give ((A) AND (B)); an empty list would leave (()), with no condition
    // inside.
    return fmt::format("(({}))", fmt::join(criterios, std::string(")") + operador + "("));
}

Criterio comparacoes(const std::string& campo, const char* operador, const std::vector<std::string>& valores,
                     const char* sufixo) {
    std::vector<Criterio> partes;
    for (const auto& valor : valores) partes.push_back(campo + operador + LiteralTexto(valor + sufixo));
    return Algum(partes);
}

}  // namespace

Criterio Todos(const std::vector<Criterio>& criterios) { return junta(criterios, " AND "); }

Criterio Algum(const std::vector<Criterio>& criterios) { return junta(criterios, " OR "); }

Criterio Nao(const Criterio& criterio) { return "(NOT (" + criterio + "))"; }

Criterio CampoUmDe(const std::string& campo, const std::vector<std::string>& valores) {
    return comparacoes(campo, " = ", valores, "");
}

Criterio CampoComecaCom(const std::string& campo, const std::vector<std::string>& prefixos) {
    return comparacoes(campo, " = ", prefixos, "*");
}

Criterio CampoCasaCom(const std::string& campo, const std::vector<std::string>& padroes) {
    return comparacoes(campo, " LIKE ", padroes, "");
}

namespace criterio {

Criterio ExclusaoModalidadeAdmitindo(const std::vector<std::string>& elementos91Admitidos) {
    std::vector<std::string> admitidos{"3.1.91.13"};
    admitidos.insert(admitidos.end(), elementos91Admitidos.begin(), elementos91Admitidos.end());
    return Todos({Nao(CampoCasaCom("CATEC", {"_._.71%", "_._.73%", "_._.74%"})),
                  Algum({Nao(CampoCasaCom("CATEC", {"_._.91%"})), CampoComecaCom("CATEC", admitidos)})});
}

// With 703 and 003, group 260 passes only with 703 and group 261 only with 003; 260 with 003
// fails.
Criterio VinculoComplementacao(const std::string& codigo260, const std::string& codigo) {
    return Algum({Todos({CampoUmDe("VINGRUPO", {"260"}), CampoUmDe("VINCODIGO", {codigo260})}),
                  Todos({CampoUmDe("VINGRUPO", {"261", "262", "263", "271", "272", "273", "274"}),
                         CampoUmDe("VINCODIGO", {codigo})})});
}

}  // namespace criterio

}  // namespace vestrana
