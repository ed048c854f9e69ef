#pragma once
// Selections of Quadro 3 expense rows shared by the FUNDEB (Quadro 5),
// FUNDEF (Quadro 5.1) and own-resource (Quadro 6) applications.
//
// A criterion is a dataset filter text over the Quadro 3 fields FONGRUPO,
// FUNCAO, SUBFUNCAO, VINGRUPO, VINCODIGO and CATEC (short digit codes and the
// dotted category, all compared as texts). Criteria combine with Todos, Algum
// and Nao, so a quadro row states its selection as a readable list:
//
//   Todos({FonteFundeb(), FuncaoEducacao(), SubfuncoesBasicas()})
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

// The criteria of the FUNDEB application, by their names in the court's
// layout. Each returns the same text on every call.
const Criterio& FonteFundeb();                   // FONGRUPO '02' or '05'
const Criterio& FuncaoEducacao();                // FUNCAO '12'
const Criterio& SubfuncoesBasicas();             // 122, 361, 365, 366, 367, 368
const Criterio& SubfuncoesAmpliadas();           // the basic ones and 781 to 785
const Criterio& ElementosPessoal();              // 3.1.90.11, .13, .92, .96, 3.1.91.13, 3.1.90.04, .16
const Criterio& ElementosPessoalExceto319113();  // the same without 3.1.91.13
const Criterio& GrupoPessoal();                  // group 1, not element 91
const Criterio& ExclusaoModalidade();            // no 71/73/74; 91 only as 3.1.91.13
const Criterio& ExclusaoModalidade44();          // ... or 91 as 3.3.91.39.44
const Criterio& ExclusaoModalidade34();          // ... or 91 as 3.3.91.39.34
const Criterio& ExclusaoModalidadeEstrita();     // no 71/73/74/91 at all
const Criterio& VinculoVAAR();                   // 260/703 or 26x/27x with code 003
const Criterio& VinculoVAAT();                   // 260/702 or 26x/27x with code 002
const Criterio& VinculosProfissionais();         // VINGRUPO 261, 271, 272
const Criterio& OutrosVinculos();                // VINGRUPO 260, 262, 263, 273, 274
const Criterio& OutrosVinculosExceto263();       // VINGRUPO 260, 262, 273, 274
const Criterio& CodigoVinculoVAAR();             // VINCODIGO '003'
const Criterio& Aposentadoria();                 // CATEC 3.1.90.01*
const Criterio& Pensoes();                       // CATEC 3.1.90.03*
const Criterio& OutrosInativos();                // the 31 codes of other inactive staff
const Criterio& DespesaCapital();                // CATEC 4.4.% or 4.5.%
const Criterio& SubfuncoesVAAT();                // 122, 365, 366, 367, 368

}  // namespace criterio

}  // namespace vestrana
