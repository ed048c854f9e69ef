// vestrana: the education module, started by the suite's main program.
#include "app/encerra_por_sinal.h"
#include "app/inicio_modulo.h"
#include "base/signal_watcher.h"
#include "base/standard_descriptors.h"

int main(int argc, char** argv) {
    vestrana::OccupyClosedStandardDescriptors();
    vestrana::SignalWatcher sinais(vestrana::EncerraModuloPorSinal);
    return vestrana::ExecutaModulo(argc, argv);
}
