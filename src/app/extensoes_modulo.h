#pragma once
// The forms and steps the windows run that belong to other parts of the
// module, reached through one table of the windows' context so that tests
// can put stand-ins in their place.
#include <functional>
#include <string>

class QWidget;

namespace vestrana {

class Tdm;
class TdmQuadroEnsino;
struct ContextoJanelas;
class Trimestre;

struct ExtensoesPrincipal {
    // The signature form, modal, on the entity `codEmp` ("" = the first
    // listed): menu "Configurar Assinaturas", and the question before a
    // print for an entity without signatures.
    std::function<void(ContextoJanelas&, QWidget*, const std::string& codEmp)> abreDefineAssina;
    // The bank-account pre-step, run by "&Demonstrativos" when some journal
    // lines lack their bank account.
    std::function<void(Tdm&)> ACERTA_CONTAS_BANCARIA;
    // Publication of a quarter's print whose dates are the quarter's; set
    // while the module's session runs (ServicosModulo), and without it
    // nothing is published.
    std::function<void(TdmQuadroEnsino&, const Trimestre&)> publicaAposImpressao;
};

// The module's own table: the signature form and the pre-step, no
// publication.
ExtensoesPrincipal ExtensoesDoModulo();

}  // namespace vestrana
