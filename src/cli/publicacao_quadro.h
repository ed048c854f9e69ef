#pragma once
// A printed quadro published to the transparency portal's table from the
// command line, as the module does after a print, without asking: shared by
// publicar and by the batch.
#include <string>

#include "data/BaseDados.h"
#include "logging/Dados_Log.h"
#include "quadros/trimestre.h"
#include "reports/frame/TdmQuadroEnsino.h"

namespace vestrana::cli {

// Checks, before anything is written, that `usuario` (as in SENHA) may
// publish, and names the session's user as SENHA does for the audit.
// AppError "Relatório não publicado. ..." with the reason otherwise.
void AutorizaPublicacao(Tdm& dm, const std::string& usuario);

// Publishes what `modulo` printed for quarter `trimestre`; the line that
// tells it ("Publicado: ..." or "Republicado: ..."). SilentAbort when the
// publication failed and its messages were shown.
std::string PublicaQuadroImpresso(Tdm& dm, TdmLog& log, TdmQuadroEnsino& modulo, const Trimestre& trimestre);

}  // namespace vestrana::cli
