#pragma once
// The list of databases a batch works on, one a line, in every form the
// command line accepts for --db: a file path, "host:path", "host/port:path",
// "inet://host[:port]/path" (or inet4://, inet6://). A label may follow
// after ";" and names the database's folder and row in the summary. Blank
// lines and lines whose first non-blank character is "#" are skipped.
//
//   /dados/CAMPINAS.FDB; Campinas
//   servidor:/dados/SANTOS.FDB
//   inet://10.0.0.5:3050//dados/JUNDIAI.FDB; Jundiaí
#include <string>
#include <vector>

namespace vestrana::cli {

struct BancoDoLote {
    int linha = 0;          // the line of the list, from 1
    std::string local;      // the database as --db would take it
    std::string rotulo;     // the label after ";", or ""
    std::string defeito;    // why the line is not a database location, or ""
};

// The entries of the list's text, in order; a line that is not a location
// is kept with its defect, so that the summary reports it by its number.
std::vector<BancoDoLote> InterpretaListaLote(const std::string& texto);

// The same read from the file `arquivo`; AppError when it cannot be read.
std::vector<BancoDoLote> LeListaLote(const std::string& arquivo);

}  // namespace vestrana::cli
