#pragma once
// The quadros the check reads, computed as they print (unit R$ 1), all in
// one computation: the journal is read once and the base quadros are shared,
// so the summary and its sources come from the same reading.
#include <map>
#include <memory>
#include <string>

#include "base/ui.h"
#include "quadros/calcula_quadro.h"

namespace vestrana {

class QuadrosConferidos {
public:
    // Computes Quadros 1, 2, 4, 5, 5.1, 6 and 8 for `periodo`. The revenue
    // codes' digit form must already be rewritten (the check does it before
    // its read-only snapshot begins).
    QuadrosConferidos(const Calculo& calculo, Ui& ui, const PeriodoQuadro& periodo);

    // The dataset `dataSet` of catalogue quadro `numero` ("cdsQ5C" of "5").
    DataSet& operator()(const std::string& numero, const std::string& dataSet);
    // Quadro 8's figures, as its datasets show them.
    FigurasResumo& figurasResumo();

private:
    std::map<std::string, std::unique_ptr<DataSetsDoQuadro>> quadros_;
};

// A figure of a quadro: the sum of the numeric `coluna` over the rows of the
// dataset that pass `filtro` (every row when empty).
struct SelecaoQuadro {
    const char* quadro;
    const char* dataSet;
    const char* filtro;
    const char* coluna;
};

double SomaDoQuadro(QuadrosConferidos& quadros, const SelecaoQuadro& selecao);
// The same column of another selection.
double SomaDoQuadro(QuadrosConferidos& quadros, const SelecaoQuadro& selecao, const std::string& coluna);

}  // namespace vestrana
