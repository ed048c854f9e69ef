// vestrana-cli imprimir N: prints a quadro to a PDF file, and optionally to
// one PNG image per page.
#include <filesystem>
#include <iostream>

#include "cli/aplicacao_qt.h"
#include "cli/commands.h"
#include "cli/destino_saida.h"
#include "cli/opcoes_periodo.h"
#include "cli/banco_informado.h"
#include "cli/executa_comando.h"
#include "data/BaseDados.h"
#include "reports/engine/image_exporter.h"
#include "reports/engine/paginator.h"
#include "reports/modulos_relatorio.h"

namespace vestrana::cli {

namespace {

struct OpcoesImprimir {
    std::string numero;
    OpcoesPeriodo periodo;
    std::string saida;
    std::string imagens;
};

void executa(const OpcoesImprimir& opcoes, Ui& ui) {
    AplicacaoQt aplicacao;
    const fb::ConnectionParams params = ConfereBanco(opcoes.periodo.db);
    RecusaSaidaSobreBanco(opcoes.saida, params.database);
    Tdm dm(params, PastaDocumentos(opcoes.periodo.db), ui);
    auto modulo = CriaModuloRelatorio(dm, opcoes.numero, params.database);
    const PeriodoQuadro periodo = opcoes.periodo.periodo(dm.Conexao);
    modulo->grUnidIndex = periodo.grUnidIndex;
    modulo->destinoImpressao = [&](TdmQuadroEnsino& m) {
        const report::Document documento = m.Documento();
        const report::ImageExporter exportador(150);
        if (!opcoes.imagens.empty())
            for (const auto& imagem : exportador.paths(documento, opcoes.imagens, "pagina"))
                RecusaSaidaSobreBanco(imagem, params.database);
        TdmQuadroEnsino::GravaPDF(documento, opcoes.saida);
        std::cerr << "PDF gravado em " << opcoes.saida << " (" << documento.pages.size() << " páginas)\n";
        if (opcoes.imagens.empty()) return;
        std::filesystem::create_directories(opcoes.imagens);
        const auto arquivos = exportador.write(documento, opcoes.imagens, "pagina");
        std::cerr << "Imagens das páginas em " << opcoes.imagens << " (" << arquivos.size() << " arquivos)\n";
    };
    modulo->imprime(periodo.inicio.toString(), periodo.fim.toString(), periodo.inicio, periodo.fim, true,
                    opcoes.periodo.mesRef());
}

}  // namespace

void registerImprimirCommand(CLI::App& app) {
    auto opcoes = std::make_shared<OpcoesImprimir>();
    CLI::App* comando = app.add_subcommand("imprimir", "Imprime um quadro em PDF (e, se pedido, em imagens PNG)");
    comando->add_option("numero", opcoes->numero, "Quadro do catálogo")->required();
    opcoes->periodo.adiciona(*comando);
    comando->add_option("--saida", opcoes->saida, "Arquivo PDF a gravar")->required();
    comando->add_option("--imagens", opcoes->imagens, "Pasta onde gravar uma imagem PNG (150 dpi) por página");
    DefineExecucao(*comando, [opcoes](Ui& ui) { executa(*opcoes, ui); });
}

}  // namespace vestrana::cli
