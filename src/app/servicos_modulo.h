#pragma once
// The services of a running module beyond its data module, made once the
// main window exists, as the start-up order has it: the log module the
// publication's audit writes through, the publication after a quarter's
// print (for the user of launch argument 2, under the configured cipher),
// and the page views of the form-show hook. They are plugged into the
// windows' context while the object lives.
#include <QStringList>

#include "analytics/GA.Core.GoogleAnalytics.h"
#include "base/cifra_texto.h"
#include "logging/Dados_Log.h"
#include "publication/salva_web.h"

namespace vestrana {

class Tdm;
struct ContextoJanelas;

class ServicosModulo {
public:
    // `argumentos` are the launch arguments (0 = the executable's path).
    // Throws AppError when the cipher settings are missing.
    ServicosModulo(ContextoJanelas& contexto, const QStringList& argumentos);
    ~ServicosModulo();
    ServicosModulo(const ServicosModulo&) = delete;
    ServicosModulo& operator=(const ServicosModulo&) = delete;

    TdmLog& log() { return log_; }

private:
    ContextoJanelas& contexto_;
    Tdm& dm_;
    TdmLog log_;
    CifraTexto cifra_;
    SessaoPublicacao publicacao_;
};

// What the page-view client is told of this machine: the operating system,
// the suite's "Tavo.ini", the entity's city and state, and the primary
// screen's size and colour depth.
AmbienteAnalytics AmbienteDaMaquina(Tdm& dm);

}  // namespace vestrana
