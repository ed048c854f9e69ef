#pragma once
// Database locations from the configuration file, by path-kind code:
// "B" the current database folder (as a connection string), "BA" the
// previous exercise's, "BA"+n the one n years back, "D" the current data
// folder as a file path.
#include <string>

#include "base/environment.h"

namespace vestrana {

// Throws ConversionError when "ano" is empty or not a number and the code
// needs arithmetic on it.
std::string RetornaCaminho(const std::string& codigo, const Environment& ambiente = Environment::current());

// Opens and closes a connection to folder-of-kind + file: true when it works.
// The first "D" of the kind becomes "B".
bool TestaConexaoBase(const std::string& nomeArquivo, const std::string& tipo,
                      const Environment& ambiente = Environment::current());

// The connection set-up of the main connection: the database parameter
// ("B" folder + "TAVO" + year + ".FDB") and whether the database answered
// (when it does not, the module shows its message and ends). A year that is
// not a number throws ConversionError.
struct ConexaoConfigurada {
    std::string database;
    bool alcancavel = false;
};
ConexaoConfigurada ConfiguraConexao(const Environment& ambiente = Environment::current());

// The message and title shown when the database cannot be reached.
extern const char* const kMensagemBaseNaoEncontrada;
extern const char* const kTituloBaseNaoEncontrada;

}  // namespace vestrana
