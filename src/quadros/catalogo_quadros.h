#pragma once
// The nine quadros of the catalogue: for each, what the windows show for it
// (the catalogue's line, the period dialog's caption, title and help topic),
// the datasets its report module fills (in print order), how its generators
// run, and the texts it publishes under. Its printed layout is the row of the
// reports' layout table with the same number (reports/leiautes).
//
// The catalogue numbers are not the unit numbers:
//
//   catalogue | generator unit                    | report module     | datasets
//   ----------+-----------------------------------+-------------------+--------------------------------
//   1         | TEnsinoQ1  (UClasseEnsinoQuadro1)  | TdmQuadroEnsino1  | cdsQ1
//   2         | TEnsinoQ2  (UClasseEnsinoQuadro2)  | TdmQuadroEnsino2  | cdsQ2, cdsFundeb
//   3         | TEnsinoQ3  (UClasseEnsinoQuadro3)  | TdmQuadroEnsino3  | cdsQ3
//   4         | TEnsinoQ4  (UClasseEnsinoQuadro4)  | TdmQuadroEnsino4  | cdsQ4
//   5         | TEnsinoQ5  (UClasseEnsinoQuadro5)  | TdmQuadroEnsino5  | cdsQ5A ... cdsQ5E
//   5.1       | TEnsinoQ51 (UClasseEnsinoQuadro51) | TdmQuadroEnsino51 | cdsQ51A, cdsQ51B, cdsQ51C
//   6         | TEnsinoQ6  (UClasseEnsinoQuadro6)  | TdmQuadroEnsino6  | cdsQ6A, cdsQ6B, cdsQ6C
//   7         | TEnsinoQ8  (UClasseEnsinoQuadro8)  | TdmQuadroEnsino8  | cdsQ8
//   8         | TEnsinoQ9  (UClasseEnsinoQuadro9)  | TdmQuadroEnsino9  | cdsQ9A1, cdsQ9A2, cdsQ9B
//   (none)    | TEnsinoQ7  (UClasseEnsinoQuadro7)  | (none)            | run by catalogue 8 only
//
// The tests are named after the unit (tests/quadros/UClasseEnsinoQuadro8_test.cpp,
// fixture TEnsinoQ8Test).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "quadros/UClasseEnsinoQuadro9.h"
#include "quadros/motor/calculo.h"
#include "dataset/dataset.h"
#include "quadros/origem/origem_valor.h"
#include "quadros/run_parameters.h"

namespace vestrana {

// A single amount a layout shows besides the datasets, with its origin
// when recording.
struct ValorDoQuadro {
    Variant valor;
    Origem origem;
};

// The name the outputs print Quadro 5's VAAT collection under.
inline constexpr const char* kArrecadadoVAAT = "ARRECADADO_VAAT";

// The datasets of one quadro by name ("cdsQ1", ...), in print order, plus
// the single values a layout shows besides them (Quadro 5's VAAT caption).
class DataSetsDoQuadro {
public:
    explicit DataSetsDoQuadro(const std::vector<std::string>& nomes);
    DataSet& operator[](const std::string& nome);
    const std::vector<std::string>& nomes() const { return nomes_; }

    // Quadro 5's VAAT complementation collected (TEnsinoQ5::ARRECADADO_VAAT).
    std::optional<ValorDoQuadro> arrecadadoVAAT;
    // Quadro 8's figures, which its datasets show (TEnsinoQ9::CalculaFiguras).
    std::optional<FigurasResumo> figurasResumo;
    // The single values the quadro holds, by the names the outputs print
    // them under, in name order.
    std::vector<std::pair<std::string, const ValorDoQuadro*>> valores() const;

private:
    std::vector<std::string> nomes_;
    std::map<std::string, std::unique_ptr<DataSet>> dataSets_;
};

// A row as the catalogue writes it.
struct DescricaoQuadro {
    std::string numero;         // catalogue numbering: "1" ... "5.1" ... "8"
    std::string modulo;         // report module: "TdmQuadroEnsino1"
    std::string demonstrativo;  // the catalogue's line: "RECEITAS DE IMPOSTOS"
    std::string tituloDialogo;  // the period dialog's title, lines broken by "\r\n"
    std::string topicoAjuda;    // the period dialog's help topic, "" for none
    std::vector<std::string> dataSets;
    // The module opens the wait window before the journal check and rewrites
    // the digit form of the revenue codes after it (Quadro 1).
    bool reescreveCodigosReceita = false;
    // Runs the generators with the run parameters into the module's
    // datasets, passing each step's results to the steps that read them.
    std::function<void(const Calculo&, const RunParameters&, DataSetsDoQuadro&)> gera;

    // "QUADRO 1": the catalogue's second column and the dialog's caption.
    std::string nome() const { return "QUADRO " + numero; }
    // The catalogue's first column: the number with two digits before any
    // point ("01", "05.1").
    std::string numeroNaLista() const;
};

// A row with the texts made from its number and line.
struct QuadroDefinicao : DescricaoQuadro {
    std::string sigla;   // "QUADRO 1_ENSINO"
    std::string titulo;  // "QUADRO 1 - RECEITAS DE IMPOSTOS"
};

const std::vector<QuadroDefinicao>& CatalogoQuadros();
// The row at `indice` of the catalogue; nullptr outside it.
const QuadroDefinicao* QuadroDoCatalogo(int indice);
// Throws AppError "Quadro inexistente: N", with the catalogue's numbers, for
// a number outside the catalogue.
const QuadroDefinicao& BuscaQuadro(const std::string& numero);
// The catalogue's numbers as a text tells them: "1, 2, ..., 7 ou 8" (or,
// with " e ", "1, 2, ..., 7 e 8").
std::string NumerosDoCatalogo(const char* ultimaJuncao = " ou ");

}  // namespace vestrana
