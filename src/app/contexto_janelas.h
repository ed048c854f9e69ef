#pragma once
// What the module's windows reach beyond their own widgets, handed to each by
// its constructor: the data module, the forms and steps of other parts of
// the module, the page-view log, the layout-version text and the engine of
// the computations. Start-up makes one for the session and the services plug
// into it while they live; tests make their own.
#include <string>

#include "app/Intercept.TForm.h"
#include "app/extensoes_modulo.h"

namespace vestrana {

class Tdm;
// quadros/motor/calculo.h names the engines; the windows only carry the choice.
enum class Motor;

struct ContextoJanelas {
    // `motorDoCalculo` is the settings' choice, read by whoever starts the
    // windows.
    ContextoJanelas(Tdm& modulo, Motor motorDoCalculo) : dm(modulo), motor(motorDoCalculo) {}
    ContextoJanelas(const ContextoJanelas&) = delete;
    ContextoJanelas& operator=(const ContextoJanelas&) = delete;

    Tdm& dm;
    Motor motor;
    ExtensoesPrincipal extensoes = ExtensoesDoModulo();
    // Where page views go; unset, nowhere.
    RegistroVisualizacao visualizacoes;
    // Appended to each report's version label; the main window sets it when
    // first shown.
    std::string versaoLeiaute;
    // The entry of the preview's zoom list the user chose last; the page's
    // width until then.
    int zoomDaVisualizacao = 1;
};

}  // namespace vestrana
