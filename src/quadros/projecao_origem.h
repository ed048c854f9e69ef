#pragma once
// Where a projected amount comes from: the projection computed again with
// every origin recorded, in a computation of its own inside one read-only
// snapshot, so that the postings listed under its journal sums are those it
// read. The year window's double click and `vestrana-cli origem projecao`
// both ask here.
#include <string>
#include <vector>

#include "base/dates.h"
#include "data/firebird/connection.h"
#include "quadros/motor/calculo.h"
#include "quadros/origem/arvore_origem.h"
#include "quadros/origem/linha_escolhida.h"

namespace vestrana {

// The name `vestrana-cli origem` takes for the projection, and its datasets.
inline constexpr const char* kNomeProjecao = "projecao";
const std::vector<std::string>& DataSetsDaProjecao();  // cdsProjecao, cdsPremissa

struct PedidoOrigemProjecao {
    std::string anoExercicio;
    Date ate;
    int grUnidIndex = 0;
    std::string dataSet;  // one of DataSetsDaProjecao
    ChaveLinha linha;     // MINIMO=25 (cdsProjecao); none for cdsPremissa's one row
    std::string campo;    // FALTA, POR_MES, ...
};

// The origin tree of the amount asked for. A dataset, row or field the
// projection lacks fails with a Portuguese message, as a quadro's would.
ArvoreOrigem OrigemDaProjecao(fb::Connection& conexao, Motor motor, const PedidoOrigemProjecao& pedido);

}  // namespace vestrana
