/*
 * Takes a printed report to publication: the right is checked first, then the user is asked, and
 * only after a Yes does PublicaRelatorio export and store the PDF. A missing right and a declined
 * question both return Falhou, as a failed write does, so a caller can't tell them apart.
 * PublicaAposImpressao feeds a module's quadro into SALVA_WEB with its PDF export as a callback.
 */
#include "publication/salva_web.h"

#include "data/BaseDados.h"
#include "publication/direito_publicacao.h"
#include "reports/frame/TdmQuadroEnsino.h"

namespace vestrana {

namespace {

const char* const kGrupo = "PRESTACAO";
const char* const kSubgrupo = "RELPRESTACAO";
const char* const kItem = "Anexos do Ensino - Audesp";

}  // namespace

ResultadoPublicacao SALVA_WEB(SessaoPublicacao& sessao, const std::string& Entidade, const std::string& SIGLA,
                              const std::string& Titulo, const std::string& PERIODO, const ExportadorPDF& relatorio,
                              const std::string& PGRUPO, const std::string& PSUBGRUPO, const std::string& ITEM) {
    Tdm& dm = sessao.dm;
    if (!VerificaDireitoPublicacao(dm, sessao.argumentoUsuario, sessao.cifra).pode()) return ResultadoPublicacao::Falhou;
    if (dm.ui().ask("Deseja publicar ou republicar esse relatório no Portal da Transparência?", "PUBLICAR WEB ?",
                    Buttons::YesNo, Answer::No) != Answer::Yes)
        return ResultadoPublicacao::Falhou;
    // PublicaRelatorio leaves an empty entity out of the columns it writes but still compares it
    // in its look-up, so the fallback is settled here.
    const std::string entidade = Entidade.empty() ? dm.CADCLI->Empresa() : Entidade;
    // The values follow the member order of DadosPublicacao; all are strings, so a swapped pair
    // would still compile. The empty path makes PublicaRelatorio call the exporter.
    return PublicaRelatorio(dm, sessao.log,
                            {dm.CADCLI->Exercicio(), entidade, PGRUPO, PSUBGRUPO, SIGLA, Titulo, PERIODO, ITEM}, "",
                            relatorio);
}

DadosPublicacao DadosDoQuadro(Tdm& dm, TdmQuadroEnsino& modulo, const Trimestre& trimestre) {
    const std::string entidade = modulo.TAVO_EMPRESA().empty() ? dm.CADCLI->Empresa() : modulo.TAVO_EMPRESA();
    return {dm.CADCLI->Exercicio(), entidade, kGrupo, kSubgrupo, modulo.quadro().sigla, modulo.quadro().titulo,
            trimestre.item(), kItem};
}

ResultadoPublicacao PublicaAposImpressao(SessaoPublicacao& sessao, TdmQuadroEnsino& modulo, const Trimestre& trimestre) {
    return SALVA_WEB(sessao, modulo.TAVO_EMPRESA(), modulo.quadro().sigla, modulo.quadro().titulo, trimestre.item(),
                     [&](const std::string& arquivo) { modulo.ExportaPDF(arquivo); }, kGrupo, kSubgrupo, kItem);
}

}  // namespace vestrana
