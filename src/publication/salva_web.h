#pragma once
// Publication after a print: SALVA_WEB checks the right, asks, and stores
// the report; PublicaAposImpressao is what a report module calls once a
// quarter's print passed the date check.
#include <string>

#include "base/cifra_texto.h"
#include "publication/publica_relatorio.h"
#include "quadros/trimestre.h"

namespace vestrana {

class Tdm;
class TdmLog;
class TdmQuadroEnsino;

// What a publication needs of the session.
struct SessaoPublicacao {
    Tdm& dm;
    TdmLog* log;                   // the audit's log module
    const CifraTexto& cifra;       // the cipher SENHA is stored under
    std::string argumentoUsuario;  // launch argument 2
};

// Nothing happens when the session may not publish or the user does not
// answer "Sim". An empty entity is the configuration's.
ResultadoPublicacao SALVA_WEB(SessaoPublicacao& sessao, const std::string& Entidade, const std::string& SIGLA,
                              const std::string& Titulo, const std::string& PERIODO, const ExportadorPDF& relatorio,
                              const std::string& PGRUPO, const std::string& PSUBGRUPO, const std::string& ITEM);

// The classification every quadro publishes under, for the module's quadro;
// the period is the quarter's item.
DadosPublicacao DadosDoQuadro(Tdm& dm, TdmQuadroEnsino& modulo, const Trimestre& trimestre);

// SALVA_WEB for the quadro a report module printed, for `trimestre`.
ResultadoPublicacao PublicaAposImpressao(SessaoPublicacao& sessao, TdmQuadroEnsino& modulo, const Trimestre& trimestre);

}  // namespace vestrana
