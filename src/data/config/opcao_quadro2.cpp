/*
 * Reads and writes one key of the suite's configuration file, opening that file on each call, so
 * nothing is cached here.
 */
#include "data/config/opcao_quadro2.h"

#include "data/config/localiza_arquivo_ini.h"

namespace vestrana {

std::string LeOpcaoQuadro2(const Environment& ambiente) { return AbreArquivoTavoIni(ambiente).le("VESTRANA", "QUADRO2"); }

void GravaOpcaoQuadro2(const std::string& valor, const Environment& ambiente) {
    ArquivoIni ini = AbreArquivoTavoIni(ambiente);
    ini.grava("VESTRANA", "QUADRO2", valor);
    ini.salva();
}

}  // namespace vestrana
