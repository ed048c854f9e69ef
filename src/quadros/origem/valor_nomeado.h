#pragma once
// A single value of a quadro asked about by its name (ARRECADADO_VAAT), as
// the preview and `vestrana-cli origem --campo` reach it: it belongs to no
// dataset row.
#include <string>

#include "quadros/catalogo_quadros.h"
#include "quadros/origem/linha_escolhida.h"

namespace vestrana {

// The value `nome` with its recorded origin; a name the quadro does not hold
// fails with a Portuguese message that lists the names it does.
ValorEscolhido ValorNomeado(const DataSetsDoQuadro& dataSets, const std::string& nome);

}  // namespace vestrana
