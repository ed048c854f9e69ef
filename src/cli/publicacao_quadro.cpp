/*
 * Publishes a printed quadro on behalf of a user: AutorizaPublicacao comes first and puts the
 * user's name in the session held by the shared Tdm, then PublicaQuadroImpresso gathers the data,
 * publishes and words the outcome.
 */
#include "cli/publicacao_quadro.h"

#include "base/errors.h"
#include "data/config/chaves_cifra.h"
#include "publication/direito_publicacao.h"
#include "publication/salva_web.h"

namespace vestrana::cli {

void AutorizaPublicacao(Tdm& dm, const std::string& usuario) {
    const CifraTexto cifra(CarregaChavesCifra().chave);
    const DireitoPublicacao direito = VerificaDireitoPublicacao(dm, usuario, cifra);
    if (!direito.pode()) throw AppError("Relatório não publicado. " + direito.impedimento);
    // A refused user has already thrown above, so the session keeps its former name in that case.
    dm.sessao.usuario = direito.usuario->nome;
}

std::string PublicaQuadroImpresso(Tdm& dm, TdmLog& log, TdmQuadroEnsino& modulo, const Trimestre& trimestre) {
    const DadosPublicacao dados = DadosDoQuadro(dm, modulo, trimestre);
    // The PDF is exported through the callback, to the path PublicaRelatorio passes in.
    const ResultadoPublicacao resultado =
        PublicaRelatorio(dm, &log, dados, "", [&](const std::string& arquivo) { modulo.ExportaPDF(arquivo); });
    if (resultado == ResultadoPublicacao::Falhou) throw SilentAbort();
    return std::string(resultado == ResultadoPublicacao::Incluiu ? "Publicado" : "Republicado") + ": " + dados.titulo +
           " (" + dados.codigoRel + "), exercício " + dados.exercicio + ", entidade " + dados.entidade + ", período " +
           dados.periodo;
}

}  // namespace vestrana::cli
