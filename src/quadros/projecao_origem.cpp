/*
 * Recomputes the projection while recording origins, fills both datasets, picks one cell and
 * builds its origin tree. Calculation, selection and tree share one snapshot on the same
 * connection.
 */
#include "quadros/projecao_origem.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "base/errors.h"
#include "data/firebird/read_only_snapshot.h"
#include "quadros/catalogo_quadros.h"
#include "quadros/projecao_tabela.h"

namespace vestrana {

const std::vector<std::string>& DataSetsDaProjecao() {
    static const std::vector<std::string> nomes{"cdsProjecao", "cdsPremissa"};
    return nomes;
}

ArvoreOrigem OrigemDaProjecao(fb::Connection& conexao, Motor motor, const PedidoOrigemProjecao& pedido) {
    const auto& nomes = DataSetsDaProjecao();
    // Checked before the snapshot opens, so a wrong name fails without computing anything.
    if (std::find(nomes.begin(), nomes.end(), pedido.dataSet) == nomes.end())
        throw AppError(fmt::format("A projeção não tem o conjunto de dados {} (tem {}).", pedido.dataSet,
                                   fmt::join(nomes, ", ")));
    return fb::InReadOnlySnapshot(conexao, [&] {
        DataSetsDoQuadro dataSets(nomes);
        {
            // The recorder's scope must cover the calculation and the filling of both datasets;
            // the selection and the tree come after it ends.
            const RegistroOrigens registro;
            const ProjecaoExercicio projecao =
                CalculaProjecao(Calculo(conexao, motor), pedido.anoExercicio, pedido.ate, pedido.grUnidIndex);
            PreencheDataSetProjecao(projecao, dataSets["cdsProjecao"]);
            PreencheDataSetPremissa(projecao, dataSets["cdsPremissa"]);
        }
        DataSet& cds = dataSets[pedido.dataSet];
        const ValorEscolhido escolhido = ValorDasLinhas(cds, {LinhaUnica(cds, pedido.linha)}, pedido.campo);
        // Fields such as TITULO or MESES are written as plain values, not through GravaMontante,
        // so they have no origin to show.
        if (!escolhido.origem)
            throw AppError("O valor de " + pedido.campo + " nessa linha não é calculado (não tem origem registrada).");
        return MontaArvore(escolhido.origem, escolhido.celula, escolhido.valor, &conexao);
    });
}

}  // namespace vestrana
