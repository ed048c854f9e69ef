#pragma once
// Selections of Quadro 3 expense rows shared by the FUNDEB (Quadro 5),
// FUNDEF (Quadro 5.1) and own-resource (Quadro 6) applications.
//
// A criterion is a dataset filter text over the Quadro 3 fields FONGRUPO,
// FUNCAO, SUBFUNCAO, VINGRUPO, VINCODIGO and CATEC (short digit codes and the
// dotted category, all compared as texts). Criteria combine with Todos, Algum
// and Nao, so a quadro row states its selection as a readable list:
//
//   Todos({FonteFundeb, FuncaoEducacao, SubfuncoesBasicas})
//
// "Begins with" is written as the prefix literal 'x*', "matches" as LIKE
// ("_" one character, "%" any run), "is"/"equal to" as a whole-value equality.
#include <string>
#include <vector>

namespace vestrana {

using Criterio = std::string;

// Every criterion of a non-empty list holds (AND).
Criterio Todos(const std::vector<Criterio>& criterios);
// At least one criterion of a non-empty list holds (OR).
Criterio Algum(const std::vector<Criterio>& criterios);
Criterio Nao(const Criterio& criterio);

// `campo` equals one of the values (whole value).
Criterio CampoUmDe(const std::string& campo, const std::vector<std::string>& valores);
// `campo` begins with one of the prefixes.
Criterio CampoComecaCom(const std::string& campo, const std::vector<std::string>& prefixos);
// `campo` matches one of the LIKE patterns.
Criterio CampoCasaCom(const std::string& campo, const std::vector<std::string>& padroes);

namespace criterio {

// The two parameterised selections the constants below are made of.
// No intra-budget modality 71, 73 or 74; modality 91 only as 3.1.91.13 or as
// one of `elementos91Admitidos`.
Criterio ExclusaoModalidadeAdmitindo(const std::vector<std::string>& elementos91Admitidos);
// The Union complementation of one kind: group 260 with its own code, or a
// FUNDEB group with the kind's code.
Criterio VinculoComplementacao(const std::string& codigo260, const std::string& codigo);

// The criteria of the FUNDEB application, by their names in the court's
// layout. Inline constants: one text for the whole program, made before any
// table that includes this header needs it.
// FONGRUPO '02' or '05'
inline const Criterio FonteFundeb = CampoUmDe("FONGRUPO", {"02", "05"});
// FUNCAO '12'
inline const Criterio FuncaoEducacao = CampoUmDe("FUNCAO", {"12"});
// 122, 361, 365, 366, 367, 368
inline const Criterio SubfuncoesBasicas = CampoUmDe("SUBFUNCAO", {"122", "361", "365", "366", "367", "368"});
// the basic ones and 781 to 785
inline const Criterio SubfuncoesAmpliadas =
    Algum({SubfuncoesBasicas, CampoUmDe("SUBFUNCAO", {"781", "782", "783", "784", "785"})});
// 3.1.90.11, .13, .92, .96, 3.1.91.13, 3.1.90.04, .16
inline const Criterio ElementosPessoal = CampoComecaCom(
    "CATEC", {"3.1.90.11", "3.1.90.13", "3.1.90.92", "3.1.90.96", "3.1.91.13", "3.1.90.04", "3.1.90.16"});
// the same without 3.1.91.13
inline const Criterio ElementosPessoalExceto319113 = CampoComecaCom(
    "CATEC", {"3.1.90.11", "3.1.90.13", "3.1.90.92", "3.1.90.96", "3.1.90.04", "3.1.90.16"});
// group 1, not element 91
inline const Criterio GrupoPessoal =
    Todos({CampoCasaCom("CATEC", {"_.1.%"}), Nao(CampoCasaCom("CATEC", {"_._.__.91%"}))});
// no 71/73/74; 91 only as 3.1.91.13
inline const Criterio ExclusaoModalidade = ExclusaoModalidadeAdmitindo({});
// ... or 91 as 3.3.91.39.44
inline const Criterio ExclusaoModalidade44 = ExclusaoModalidadeAdmitindo({"3.3.91.39.44"});
// ... or 91 as 3.3.91.39.34
inline const Criterio ExclusaoModalidade34 = ExclusaoModalidadeAdmitindo({"3.3.91.39.34"});
// no 71/73/74/91 at all
inline const Criterio ExclusaoModalidadeEstrita =
    Nao(CampoCasaCom("CATEC", {"_._.71%", "_._.73%", "_._.74%", "_._.91%"}));
// 260/703 or 26x/27x with code 003
inline const Criterio VinculoVAAR = VinculoComplementacao("703", "003");
// 260/702 or 26x/27x with code 002
inline const Criterio VinculoVAAT = VinculoComplementacao("702", "002");
// VINGRUPO 261, 271, 272
inline const Criterio VinculosProfissionais = CampoUmDe("VINGRUPO", {"261", "271", "272"});
// VINGRUPO 260, 262, 263, 273, 274
inline const Criterio OutrosVinculos = CampoUmDe("VINGRUPO", {"260", "262", "263", "273", "274"});
// VINGRUPO 260, 262, 273, 274
inline const Criterio OutrosVinculosExceto263 = CampoUmDe("VINGRUPO", {"260", "262", "273", "274"});
// VINCODIGO '003'
inline const Criterio CodigoVinculoVAAR = CampoUmDe("VINCODIGO", {"003"});
// CATEC 3.1.90.01*
inline const Criterio Aposentadoria = CampoComecaCom("CATEC", {"3.1.90.01"});
// CATEC 3.1.90.03*
inline const Criterio Pensoes = CampoComecaCom("CATEC", {"3.1.90.03"});
// the 31 codes of other inactive staff
inline const Criterio OutrosInativos = CampoUmDe(
    "CATEC",
    {"3.1.90.91.09", "3.1.90.91.10", "3.1.90.91.15", "3.1.90.91.16", "3.1.90.91.23", "3.1.90.91.28", "3.1.90.91.30",
     "3.1.90.91.36", "3.1.90.91.45", "3.1.90.91.47", "3.1.90.91.53", "3.1.90.91.54", "3.1.90.91.56", "3.1.90.91.57",
     "3.1.90.91.58", "3.1.90.91.59", "3.1.90.92.03", "3.1.90.92.31", "3.1.90.92.59", "3.1.90.94.03", "3.1.90.94.13",
     "3.1.91.13.10", "3.1.91.13.12", "3.1.91.13.21", "3.1.91.13.23", "3.1.91.92.06", "3.1.91.92.10", "3.1.91.92.18",
     "3.1.91.92.22", "3.3.90.59.00", "3.3.90.92.59"});
// CATEC 4.4.% or 4.5.%
inline const Criterio DespesaCapital = CampoCasaCom("CATEC", {"4.4.%", "4.5.%"});
// 122, 365, 366, 367, 368
inline const Criterio SubfuncoesVAAT = CampoUmDe("SUBFUNCAO", {"122", "365", "366", "367", "368"});

}  // namespace criterio

}  // namespace vestrana
