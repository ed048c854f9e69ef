// vestrana-cli imprimir N: prints a quadro to a PDF file, and optionally to
// one PNG image per page; imprimir todos prints every quadro of the
// catalogue into a folder.
#include <filesystem>
#include <iostream>
#include <optional>

#include "base/errors.h"
#include "base/output_target.h"
#include "cli/aplicacao_qt.h"
#include "cli/commands.h"
#include "cli/destino_saida.h"
#include "cli/opcoes_periodo.h"
#include "cli/banco_informado.h"
#include "cli/executa_comando.h"
#include "cli/impressao_quadro.h"
#include "cli/interrupcao.h"
#include "cli/saida_padrao.h"
#include "data/BaseDados.h"
#include "errors/uAppException.h"
#include "reports/modulos_relatorio.h"

namespace vestrana::cli {

namespace {

namespace fs = std::filesystem;

// Prints one quadro, or the whole catalogue when the number is this word, to PDF with optional PNG
// pages and XLSX sheets. executa settles the number, the engine and the destinations, opens the
// data, corrects the bank accounts and hands one Impressao to ImprimeQuadro, directly or through
// imprimeTodos. Whether an output option names a file or a folder depends on this word, so
// confereDestinos and executa must make the same comparison.
constexpr const char* kTodos = "todos";

// For one quadro saida and planilhas are files, for the whole catalogue they are folders; imagens
// is a folder in both cases. An empty imagens or planilhas means that output was not asked for.
struct OpcoesImprimir {
    std::string numero;
    OpcoesPeriodo periodo;
    std::string saida;
    std::string imagens;
    std::string planilhas;
    std::string motor = TextoDoMotor(Motor::Memoria);
};

// Every quadro of the catalogue into the folder `saida` as quadro-N.pdf; a
// quadro that fails is told by name and the others are still printed.
void imprimeTodos(const Impressao& impressao, const OpcoesImprimir& opcoes, Ui& ui) {
    // An existing folder is accepted and missing parents are made. A failure throws here, outside
    // the loop's catch, so nothing is printed.
    fs::create_directories(opcoes.saida);
    if (!opcoes.imagens.empty()) fs::create_directories(opcoes.imagens);
    if (!opcoes.planilhas.empty()) fs::create_directories(opcoes.planilhas);
    std::string falhas;
    const std::size_t total = LeiautesQuadros().size();
    std::size_t feitos = 0;
    for (const LeiauteQuadro* leiaute : LeiautesQuadros()) {
        // Counts attempts, failed ones included, and starts at 1 because the increment comes
        // first.
        ui.progress("Quadro " + leiaute->numero + " (" + std::to_string(++feitos) + " de " + std::to_string(total) +
                    ")");
        const std::string nome = "quadro-" + leiaute->numero;
        // Quadro 8 gives quadro-8.pdf, the image folder quadro-8 and quadro-8.xlsx. An empty
        // string still means not asked for, as with a single quadro.
        const std::string imagens = opcoes.imagens.empty() ? "" : (fs::path(opcoes.imagens) / nome).string();
        const std::string planilha =
            opcoes.planilhas.empty() ? "" : (fs::path(opcoes.planilhas) / (nome + ".xlsx")).string();
        try {
            ImprimeQuadro(impressao, leiaute->numero,
                          {(fs::path(opcoes.saida) / (nome + ".pdf")).string(), imagens, planilha});
            continue;
        } catch (...) {
            // Without this test an interruption would be reported as the failure of one quadro and
            // the loop would go on to the next.
            if (Interrupcao::Sinal()) throw;  // the rest is not printed either
            std::cerr << "Quadro " << leiaute->numero << ": " << std::flush;
            // current_exception returns the error only while it is being handled, so this call has
            // to stay inside the catch.
            InstalaAppException(ui).AppException(std::current_exception(), &impressao.dm);
        }
        falhas += (falhas.empty() ? "" : ", ") + leiaute->numero;
    }
    // Thrown after the loop, so the files already printed stay and the command still ends as
    // failed. Failures in 3 and 7 are listed as "3, 7".
    if (!falhas.empty()) throw AppError("Quadros não impressos: " + falhas + ".");
}

// Every destination is checked before the database is opened, and so before
// the bank-account fix writes anything.
void confereDestinos(const OpcoesImprimir& opcoes, const std::string& banco) {
    if (opcoes.numero == kTodos) {
        if (opcoes.saida == kSaidaPadrao) throw AppError("Com todos, --saida é uma pasta: informe o nome de uma pasta.");
        CheckOutputFolder(opcoes.saida);
        if (!opcoes.planilhas.empty()) CheckOutputFolder(opcoes.planilhas);
    } else {
        ConfereDestinoSaida(opcoes.saida, banco);
        if (!opcoes.planilhas.empty()) ConfereDestinoSaida(opcoes.planilhas, banco);
    }
    if (!opcoes.imagens.empty()) CheckOutputFolder(opcoes.imagens);
}

void executa(const OpcoesImprimir& opcoes, Ui& ui) {
    if (opcoes.numero != kTodos) BuscaLeiaute(opcoes.numero);  // an unknown number before opening anything
    const Motor motor = MotorDoTexto(opcoes.motor);
    // Declared before dm and impressao, and therefore destroyed after them.
    AplicacaoQt aplicacao;
    const fb::ConnectionParams params = ConfereBanco(opcoes.periodo.db);
    confereDestinos(opcoes, params.database);
    Tdm dm(params, PastaDocumentos(opcoes.periodo.db), ui);
    // Passing std::cerr keeps standard output free for the PDF when --saida is "-".
    Impressao impressao{dm, params.database, opcoes.periodo.periodo(dm.Conexao), motor, std::nullopt, std::cerr};
    // This may write to the journal, so it comes before a Calculo is built and before any quadro
    // is computed.
    opcoes.periodo.acertaContas(dm.Conexao, ui);
    if (opcoes.numero == kTodos) {
        // With the memory engine, one Calculo serves all the quadros of the loop. With another
        // engine, or for a single quadro, the optional is left empty here.
        if (impressao.motor == Motor::Memoria) impressao.calculo.emplace(dm.Conexao, impressao.motor);
        imprimeTodos(impressao, opcoes, ui);
    }
    else
        ImprimeQuadro(impressao, opcoes.numero, {opcoes.saida, opcoes.imagens, opcoes.planilhas});
}

}  // namespace

void registerImprimirCommand(CLI::App& app) {
    auto opcoes = std::make_shared<OpcoesImprimir>();
    CLI::App* comando = app.add_subcommand("imprimir", "Imprime um quadro em PDF (e, se pedido, em imagens PNG)");
    comando->add_option("numero", opcoes->numero, "Quadro do catálogo (" + NumerosDoCatalogo() + ") ou todos")
        ->required();
    opcoes->periodo.adiciona(*comando);
    comando->add_option("--saida", opcoes->saida, "Arquivo PDF a gravar (- para a saída padrão); com todos, a pasta dos PDFs")
        ->required()
        ->check(NaoVazio());
    AdicionaOpcaoMotor(*comando, opcoes->motor);
    comando->add_option("--imagens", opcoes->imagens,
                        "Pasta onde gravar uma imagem PNG (150 dpi) por página; com todos, uma subpasta por quadro")
        ->check(NaoVazio());
    comando->add_option("--planilha", opcoes->planilhas,
                        "Arquivo XLSX onde gravar também a planilha do quadro; com todos, a pasta das planilhas "
                        "(quadro-N.xlsx)")
        ->check(NaoVazio());
    DefineExecucao(*comando, [opcoes](Ui& ui) { executa(*opcoes, ui); });
}

}  // namespace vestrana::cli
