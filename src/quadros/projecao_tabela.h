#pragma once
// The projection to 31/12 as the outputs show it: one row per minimum (its
// columns as data, each amount with its origin when recording), the line
// that says what it assumes and which forecasts it used, and the check's
// sentence for each minimum.
#include <string>
#include <vector>

#include "dataset/dataset.h"
#include "quadros/projecao_exercicio.h"

namespace vestrana {

struct ColunaProjecao {
    const char* campo;   // the dataset's field: "FALTA"
    const char* titulo;  // the window's heading: "Falta liquidar\naté 31/12"
    const Montante ProjecaoMinimo::*valor;
};

// After ORDEM, MINIMO (the percentage) and TITULO, in this order; MESES and
// NOTA follow them.
const std::vector<ColunaProjecao>& ColunasProjecao();

// "Receita arrecadada acima da previsão atualizada: a base do ano é o
// arrecadado." when it is; "" otherwise.
std::string NotaDaProjecao(const ProjecaoMinimo& minimo);

// The one line the projection block carries: it assumes the forecast revenue
// is collected as budgeted, and names the forecasts it used with their amounts.
std::string PremissaDaProjecao(const ProjecaoExercicio& projecao);

// "Para atingir 25 % até 31/12 faltam R$ X, cerca de R$ Y por mês." (or all
// at once in December, or nothing missing).
std::string FraseDaProjecao(const ProjecaoMinimo& minimo, const ProjecaoExercicio& projecao);

// The rows of cdsProjecao, one per minimum; `cds` is (re)created.
void PreencheDataSetProjecao(const ProjecaoExercicio& projecao, DataSet& cds);
// cdsPremissa: one row, PREMISSA (the line above) and the three forecasts
// used (PREVISAO_IMPOSTOS, PREVISAO_FUNDEB_SEM_VAAR, PREVISAO_FUNDEB).
void PreencheDataSetPremissa(const ProjecaoExercicio& projecao, DataSet& cds);

}  // namespace vestrana
