#pragma once
// Where the suite's configuration file is: the executable's folder, or in
// terminal-services mode a per-user copy under APPDATA.
#include <string>

#include "base/environment.h"
#include "data/config/arquivo_ini.h"

namespace vestrana {

// The folder (ending with a separator) that holds `nomeArquivo`.
std::string LocalizaArquivoIni(const std::string& nomeArquivo, const Environment& ambiente = Environment::current());

// The suite's configuration file "TAVO.INI" where LocalizaArquivoIni finds it.
ArquivoIni AbreArquivoTavoIni(const Environment& ambiente = Environment::current());

}  // namespace vestrana
