#pragma once
// The nine quadros of the catalogue: for each, the datasets its report
// module fills (in print order), how its generators run, and the texts it
// publishes under.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/firebird/connection.h"
#include "dataset/dataset.h"
#include "quadros/run_parameters.h"

namespace vestrana {

// The datasets of one quadro by name ("cdsQ1", ...), in print order, plus
// the single values a layout shows besides them (Quadro 5's VAAT caption).
class DataSetsDoQuadro {
public:
    explicit DataSetsDoQuadro(const std::vector<std::string>& nomes);
    DataSet& operator[](const std::string& nome);
    const std::vector<std::string>& nomes() const { return nomes_; }
    std::map<std::string, Variant> valores;

private:
    std::vector<std::string> nomes_;
    std::map<std::string, std::unique_ptr<DataSet>> dataSets_;
};

struct QuadroDefinicao {
    std::string numero;  // catalogue numbering: "1" ... "5.1" ... "8"
    std::string modulo;  // report module: "TdmQuadroEnsino1"
    std::string sigla;   // "QUADRO 1_ENSINO"
    std::string titulo;  // "QUADRO 1 - RECEITAS DE IMPOSTOS"
    std::vector<std::string> dataSets;
    // The module opens the wait window before the journal check and rewrites
    // the digit form of the revenue codes after it (Quadro 1).
    bool reescreveCodigosReceita = false;
    // Writes the run parameters into the generator unit of the module.
    std::function<void(const RunParameters&)> defineParametros;
    // Runs the generators, in order, into the module's datasets.
    std::function<void(fb::Connection&, DataSetsDoQuadro&)> gera;
};

const std::vector<QuadroDefinicao>& CatalogoQuadros();
// Throws AppError "Quadro inexistente: N" for a number outside the catalogue.
const QuadroDefinicao& BuscaQuadro(const std::string& numero);

}  // namespace vestrana
