// vestrana: the education module, started by the suite's main program.
#include <cstdio>
#include <cstring>

#include "app/encerra_por_sinal.h"
#include "app/inicio_modulo.h"
#include "base/signal_watcher.h"
#include "base/standard_descriptors.h"
#include "base/version.h"

int main(int argc, char** argv) {
    // What an administrator asks of an installed program, with no window.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("vestrana " VESTRANA_VERSION);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    vestrana::OccupyClosedStandardDescriptors();
    vestrana::SignalWatcher sinais(vestrana::EncerraModuloPorSinal);
    return vestrana::ExecutaModulo(argc, argv);
}
