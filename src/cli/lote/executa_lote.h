#pragma once
// The batch run: the databases of the list taken in order by `paralelo`
// workers (threads of this process), each database on connections of its
// own. After Ctrl-C no new database is taken; the ones running stop at their
// next step and roll back what they had not committed, and the rows of the
// ones never started say so.
#include <vector>

#include "cli/lote/lista_lote.h"
#include "cli/lote/processa_banco.h"
#include "cli/lote/progresso_lote.h"
#include "reports/lote/resumo_lote.h"

namespace vestrana::cli {

// One row per database, in the list's order.
ResumoLote ExecutaLote(const std::vector<BancoDoLote>& bancos, const PedidoLote& pedido, int paralelo,
                       ProgressoLote& progresso);

// How many workers run: `paralelo`, but at least one and no more than the
// databases.
int TrabalhadoresDoLote(int paralelo, std::size_t bancos);

// "1º trimestre", "Fevereiro", or "01/01/2026 a 31/03/2026".
std::string PeriodoPedido(const OpcoesPeriodo& periodo);

// The folder name a label gives inside the batch's folder: no path
// separators, no leading dots, no control characters, never empty.
std::string NomeDePasta(const std::string& rotulo);

}  // namespace vestrana::cli
