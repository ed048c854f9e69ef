#pragma once
// The evolution of the exercise as a table, one row per month: the columns
// the command line writes and the window shows, as data.
#include <string>
#include <vector>

#include "dataset/dataset.h"
#include "quadros/evolucao_exercicio.h"

namespace vestrana {

struct ColunaEvolucao {
    const char* campo;   // the dataset's field: "ENSINO_PERCENTUAL"
    const char* titulo;  // the window's heading, in two lines: "% ensino\n(mín. 25)"
    double (*valor)(const MesEvolucao& mes);
    bool percentual;     // a percentage ("0.00 %"), else an amount
};

// After MES and ATE, in this order.
const std::vector<ColunaEvolucao>& ColunasEvolucao();

// "Janeiro" ... "Dezembro"; "Jan" ... "Dez".
std::string NomeDoMes(int mes);
std::string AbreviaturaDoMes(int mes);
// The month of a row for people: its name, with the date when the period
// ends before the month does ("Maio (até 15/05)").
std::string MesDaLinha(const MesEvolucao& mes);

// MES (the month's name), ATE (the date its period ends, dd/mm/aaaa) and the
// columns above, one row per month; `cds` is (re)created.
void PreencheDataSetEvolucao(const EvolucaoExercicio& evolucao, DataSet& cds);

}  // namespace vestrana
