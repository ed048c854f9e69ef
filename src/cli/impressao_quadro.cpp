/*
 * Prints one quadro to a PDF and, when asked, to a spreadsheet and page images. ImprimeQuadro
 * prepares a report module, gives it a function that handles the destinations, and starts the
 * print. That function builds the document once and checks every destination before it writes the
 * first, so a refused path leaves no partial set of files.
 */
#include "cli/impressao_quadro.h"

#include <filesystem>
#include <iostream>

#include "cli/destino_saida.h"
#include "cli/pasta_imagens.h"
#include "cli/saida_padrao.h"
#include "reports/engine/image_exporter.h"
#include "reports/modulos_relatorio.h"

namespace vestrana::cli {

std::unique_ptr<TdmQuadroEnsino> ImprimeQuadro(const Impressao& impressao, const std::string& numero,
                                               const DestinosQuadro& destinos) {
    auto modulo = CriaModuloRelatorio(impressao.dm, numero, impressao.database);
    modulo->AcrescentaVersaoLeiaute(kVersaoLeiauteEnsino);
    modulo->motor = impressao.motor;
    modulo->calculo = impressao.calculo;
    std::ostream& avisos = impressao.avisos;
    const std::string& banco = impressao.database;
    // `destinos` is copied, but `avisos` and `banco` are references: the stream and `impressao`
    // must outlive any later print through the returned module.
    modulo->destinoImpressao = [destinos, &avisos, &banco](TdmQuadroEnsino& m) {
        const report::Document documento = m.Documento();
        const report::ImageExporter exportador(150);
        ConfereDestinoSaida(destinos.pdf, banco);
        if (!destinos.imagens.empty())
            for (const auto& imagem : exportador.paths(documento, destinos.imagens, "pagina"))
                ConfereDestinoSaida(imagem, banco);
        if (!destinos.planilha.empty()) ConfereDestinoSaida(destinos.planilha, banco);
        if (destinos.pdf == kSaidaPadrao) {
            std::cout << TdmQuadroEnsino::BytesPDF(documento);
            // Confirmed before the notice, which must not announce a PDF that standard output
            // failed to take.
            ConfirmaSaidaPadrao();
            avisos << "PDF gravado na saída padrão (" << QuantasPaginas(documento.pages.size()) << ")\n";
        } else {
            TdmQuadroEnsino::GravaPDF(documento, destinos.pdf);
            avisos << "PDF gravado em " << destinos.pdf << " (" << QuantasPaginas(documento.pages.size()) << ")\n";
        }
        if (!destinos.planilha.empty()) {
            m.ExportaPlanilha(destinos.planilha);
            avisos << "Planilha gravada em " << destinos.planilha << "\n";
        }
        // The images have to stay the last step, since this return skips whatever follows.
        if (destinos.imagens.empty()) return;
        std::filesystem::create_directories(destinos.imagens);
        const auto arquivos = exportador.write(documento, destinos.imagens, "pagina");
        avisos << "Imagens das páginas em " << destinos.imagens << " (" << arquivos.size()
               << (arquivos.size() == 1 ? " arquivo" : " arquivos") << ")\n";
        AvisaPaginasAnteriores(destinos.imagens, "pagina", arquivos.size());
    };
    modulo->imprime(impressao.periodo, true);
    return modulo;
}

}  // namespace vestrana::cli
