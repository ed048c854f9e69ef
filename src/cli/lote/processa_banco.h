#pragma once
// Everything a batch does with one database of its list, on a connection of
// its own (so on any worker thread): the bank-account step unless
// --sem-acerto, the nine quadros printed into the database's folder, the
// check before signing and, when asked, the publication of each quadro of
// the quarter under the user's right, exactly as publicar does it. The
// right is checked before anything is written.
#include <functional>
#include <string>

#include "cli/lote/lista_lote.h"
#include "cli/opcoes_periodo.h"
#include "reports/lote/resumo_lote.h"

namespace vestrana::cli {

struct PedidoLote {
    OpcoesPeriodo periodo;  // the dates or the quarter, the unit, --sem-acerto (its db is ignored)
    std::string saida;      // the batch's folder
    bool publicar = false;
    std::string usuario;    // who publishes, as in SENHA
};

// The folder a database's PDFs go into, from its label or entity; the batch
// keeps each one to a single database.
using ReservaPasta = std::function<std::string(const std::string& nome)>;

// Never throws: a failure (the database cannot be opened, is not the
// suite's, a step fails, the batch is interrupted) is the row's error in
// Portuguese, and what the database committed before it stays committed.
LinhaResumoLote ProcessaBanco(const BancoDoLote& banco, const PedidoLote& pedido, const ReservaPasta& reservaPasta);

}  // namespace vestrana::cli
