#include "quadros/criterios_despesa.h"

#include <fmt/ranges.h>

#include "quadros/literal_texto.h"

namespace vestrana {

namespace {

// The criteria joined by `operador`, each in parentheses of its own, the
// whole in parentheses, so it combines as it stands.
Criterio junta(const std::vector<Criterio>& criterios, const char* operador) {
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

namespace {

const std::vector<std::string> kSubfuncoesBasicas{"122", "361", "365", "366", "367", "368"};
const std::vector<std::string> kSubfuncoesAtipicas{"781", "782", "783", "784", "785"};
const std::vector<std::string> kGruposComplementacao{"261", "262", "263", "271", "272", "273", "274"};

std::vector<std::string> elementosPessoal(bool com319113) {
    std::vector<std::string> prefixos{"3.1.90.11", "3.1.90.13", "3.1.90.92", "3.1.90.96"};
    if (com319113) prefixos.push_back("3.1.91.13");
    prefixos.insert(prefixos.end(), {"3.1.90.04", "3.1.90.16"});
    return prefixos;
}

// No intra-budget modality 71, 73 or 74; modality 91 only as 3.1.91.13 or
// as the extra element a variant admits.
Criterio exclusaoModalidade(const std::vector<std::string>& elementos91Admitidos) {
    std::vector<std::string> admitidos{"3.1.91.13"};
    admitidos.insert(admitidos.end(), elementos91Admitidos.begin(), elementos91Admitidos.end());
    return Todos({Nao(CampoCasaCom("CATEC", {"_._.71%", "_._.73%", "_._.74%"})),
                  Algum({Nao(CampoCasaCom("CATEC", {"_._.91%"})), CampoComecaCom("CATEC", admitidos)})});
}

// The Union complementation of one kind: group 260 with its own code, or a
// FUNDEB group with the kind's code.
Criterio vinculoComplementacao(const std::string& codigo260, const std::string& codigo) {
    return Algum({Todos({CampoUmDe("VINGRUPO", {"260"}), CampoUmDe("VINCODIGO", {codigo260})}),
                  Todos({CampoUmDe("VINGRUPO", kGruposComplementacao), CampoUmDe("VINCODIGO", {codigo})})});
}

}  // namespace

const Criterio& FonteFundeb() {
    static const Criterio c = CampoUmDe("FONGRUPO", {"02", "05"});
    return c;
}

const Criterio& FuncaoEducacao() {
    static const Criterio c = CampoUmDe("FUNCAO", {"12"});
    return c;
}

const Criterio& SubfuncoesBasicas() {
    static const Criterio c = CampoUmDe("SUBFUNCAO", kSubfuncoesBasicas);
    return c;
}

const Criterio& SubfuncoesAmpliadas() {
    static const Criterio c = Algum({SubfuncoesBasicas(), CampoUmDe("SUBFUNCAO", kSubfuncoesAtipicas)});
    return c;
}

const Criterio& ElementosPessoal() {
    static const Criterio c = CampoComecaCom("CATEC", elementosPessoal(true));
    return c;
}

const Criterio& ElementosPessoalExceto319113() {
    static const Criterio c = CampoComecaCom("CATEC", elementosPessoal(false));
    return c;
}

const Criterio& GrupoPessoal() {
    static const Criterio c = Todos({CampoCasaCom("CATEC", {"_.1.%"}), Nao(CampoCasaCom("CATEC", {"_._.__.91%"}))});
    return c;
}

const Criterio& ExclusaoModalidade() {
    static const Criterio c = exclusaoModalidade({});
    return c;
}

const Criterio& ExclusaoModalidade44() {
    static const Criterio c = exclusaoModalidade({"3.3.91.39.44"});
    return c;
}

const Criterio& ExclusaoModalidade34() {
    static const Criterio c = exclusaoModalidade({"3.3.91.39.34"});
    return c;
}

const Criterio& ExclusaoModalidadeEstrita() {
    static const Criterio c = Nao(CampoCasaCom("CATEC", {"_._.71%", "_._.73%", "_._.74%", "_._.91%"}));
    return c;
}

const Criterio& VinculoVAAR() {
    static const Criterio c = vinculoComplementacao("703", "003");
    return c;
}

const Criterio& VinculoVAAT() {
    static const Criterio c = vinculoComplementacao("702", "002");
    return c;
}

const Criterio& VinculosProfissionais() {
    static const Criterio c = CampoUmDe("VINGRUPO", {"261", "271", "272"});
    return c;
}

const Criterio& OutrosVinculos() {
    static const Criterio c = CampoUmDe("VINGRUPO", {"260", "262", "263", "273", "274"});
    return c;
}

const Criterio& OutrosVinculosExceto263() {
    static const Criterio c = CampoUmDe("VINGRUPO", {"260", "262", "273", "274"});
    return c;
}

const Criterio& CodigoVinculoVAAR() {
    static const Criterio c = CampoUmDe("VINCODIGO", {"003"});
    return c;
}

const Criterio& Aposentadoria() {
    static const Criterio c = CampoComecaCom("CATEC", {"3.1.90.01"});
    return c;
}

const Criterio& Pensoes() {
    static const Criterio c = CampoComecaCom("CATEC", {"3.1.90.03"});
    return c;
}

const Criterio& OutrosInativos() {
    static const Criterio c = CampoUmDe(
        "CATEC",
        {"3.1.90.91.09", "3.1.90.91.10", "3.1.90.91.15", "3.1.90.91.16", "3.1.90.91.23", "3.1.90.91.28", "3.1.90.91.30",
         "3.1.90.91.36", "3.1.90.91.45", "3.1.90.91.47", "3.1.90.91.53", "3.1.90.91.54", "3.1.90.91.56", "3.1.90.91.57",
         "3.1.90.91.58", "3.1.90.91.59", "3.1.90.92.03", "3.1.90.92.31", "3.1.90.92.59", "3.1.90.94.03", "3.1.90.94.13",
         "3.1.91.13.10", "3.1.91.13.12", "3.1.91.13.21", "3.1.91.13.23", "3.1.91.92.06", "3.1.91.92.10", "3.1.91.92.18",
         "3.1.91.92.22", "3.3.90.59.00", "3.3.90.92.59"});
    return c;
}

const Criterio& DespesaCapital() {
    static const Criterio c = CampoCasaCom("CATEC", {"4.4.%", "4.5.%"});
    return c;
}

const Criterio& SubfuncoesVAAT() {
    static const Criterio c = CampoUmDe("SUBFUNCAO", {"122", "365", "366", "367", "368"});
    return c;
}

}  // namespace criterio

}  // namespace vestrana
