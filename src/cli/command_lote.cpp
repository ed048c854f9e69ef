// vestrana-cli lote: the quarter of an accounting office, many
// municipalities in one run. For every database of a list: the nine quadros
// printed, the check before signing and, when asked, the publication; then
// a summary of all of them (resumo.csv or resumo.json, and resumo.pdf with
// the chart of the minimums). Exit status 0 when every database is OK, 3
// when some need examining, 1 when some failed.
#include <unistd.h>

#include <iostream>
#include <sstream>
#include <thread>

#include "base/atomic_file.h"
#include "base/errors.h"
#include "base/output_target.h"
#include "cli/aplicacao_qt.h"
#include "cli/commands.h"
#include "cli/destino_saida.h"
#include "cli/executa_comando.h"
#include "cli/interrupcao.h"
#include "cli/lote/executa_lote.h"
#include "cli/saida_quadro.h"
#include "quadros/motor/retrato_diario.h"
#include "reports/frame/TdmQuadroEnsino.h"
#include "reports/lote/relatorio_lote.h"

namespace vestrana::cli {

namespace {

// Runs a list of databases through ExecutaLote and turns the outcome into two summary files and an
// exit code. executa checks the options, reads the list, creates the folder and settles the
// workers and their journal readers before any work starts. One PedidoLote carries the request for
// all the databases, and one ResumoLote brings the results back to gravaResumo and codigoDeSaida.
// An interrupted batch that returns its summary still has it written.
constexpr int kAlgumAExaminar = 3;
// Same values as kSaidaFalha here and kSaidaPrecisaAtencao above, but defined separately, so a
// change in codigos_saida.h has to be repeated.
constexpr int kAlgumFalhou = 1;

struct OpcoesLote {
    std::string lista;
    PedidoLote pedido;
    // hardware_concurrency may return 0 when the number of cores is unknown, hence the minimum of
    // one worker.
    int paralelo = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string formato = "csv";
};

// Everything the options say is checked before any database is touched.
void confereOpcoes(const OpcoesLote& opcoes) {
    const OpcoesPeriodo& periodo = opcoes.pedido.periodo;
    // Zero and the empty string mean that the option was not given.
    if (periodo.trimestre == 0 && periodo.mes == 0 && periodo.inicio.empty())
        throw AppError("Informe o período do lote: --trimestre N, --mes N, ou --inicio e --fim (dd/mm/aaaa).");
    // Compared as dates because the text order differs: 01/02/2024 sorts before 31/01/2024 as text
    // but is the later day. Equal dates pass, as a period of one day.
    if (!periodo.inicio.empty() && DataInformada(periodo.fim) < DataInformada(periodo.inicio))
        throw AppError("A data final (" + periodo.fim + ") é anterior à inicial (" + periodo.inicio + ").");
    // A month or a pair of dates satisfies the first check but is refused here when publishing.
    if (opcoes.pedido.publicar && periodo.trimestre == 0)
        throw AppError("Só se publica um trimestre: com --publicar, informe --trimestre N em vez das datas.");
    if (opcoes.pedido.publicar && opcoes.pedido.usuario.empty())
        throw AppError("Informe com --usuario quem publica (o código do usuário, como em SENHA).");
    CheckOutputFolder(opcoes.pedido.saida);
}

void gravaResumo(const ResumoLote& resumo, const OpcoesLote& opcoes) {
    // The table file and the PDF are both made from this one dataset, so they show the same rows.
    DataSetsDoQuadro tabela({"cdsResumo"});
    PreencheDataSetResumo(resumo, tabela["cdsResumo"]);
    const std::string pasta = opcoes.pedido.saida;
    const std::string arquivoTabela = pasta + "/resumo." + opcoes.formato;
    // The whole text is built in memory first, so an error while formatting it leaves the summary
    // file untouched.
    std::ostringstream texto;
    if (opcoes.formato == "json") EscreveJson(texto, "lote", tabela);
    else EscreveCsv(texto, tabela);
    // Other commands pass their database's path as the second argument; a batch has no single
    // database, so it is empty.
    ConfereDestinoSaida(arquivoTabela, "");
    WriteFileAtomically(arquivoTabela, texto.str());
    const std::string pdf = pasta + "/resumo.pdf";
    ConfereDestinoSaida(pdf, "");
    TdmQuadroEnsino::GravaPDF(DocumentoResumoLote(resumo, tabela["cdsResumo"]), pdf);
    std::cout << "Resumo do lote em " << arquivoTabela << " e " << pdf << ": " << TextoDaContagem(resumo) << ".\n";
}

int codigoDeSaida(const ResumoLote& resumo) {
    bool examinar = false;
    // A failed or interrupted database outweighs one to be examined, whatever their order: OK,
    // Examinar, Falhou gives 1, while OK, Examinar gives 3. A summary without lines gives 0.
    for (const LinhaResumoLote& linha : resumo.linhas) {
        if (linha.situacao == SituacaoLote::Falhou || linha.situacao == SituacaoLote::Interrompido) return kAlgumFalhou;
        examinar = examinar || linha.situacao == SituacaoLote::Examinar;
    }
    return examinar ? kAlgumAExaminar : 0;
}

// The workers share the machine's cores: each database's journal is read
// over cores / workers connections (at least one), unless the deployment
// sets the readers itself. Set before the workers start.
void reparteLeitores(int trabalhadores) {
    if (LeConfiguracaoImplantacao(kChaveLeitoresDiario)) return;
    const int nucleos = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // With 16 cores, 3 workers get 5 readers each; with 4 cores, 8 workers would get 0, which is
    // raised to 1. The number of workers is a divisor and must not be zero. setenv changes the
    // environment of the whole process, so it must not run while other threads read it.
    setenv(kChaveLeitoresDiario.variavel, std::to_string(std::max(1, nucleos / trabalhadores)).c_str(), 1);
}

int executa(const OpcoesLote& opcoes, Ui&) {
    confereOpcoes(opcoes);
    const std::vector<BancoDoLote> bancos = LeListaLote(opcoes.lista);
    AplicacaoQt aplicacao;
    // Created only after the options and the list were accepted, so a mistaken call leaves no
    // empty folder behind.
    std::filesystem::create_directories(opcoes.pedido.saida);
    // This settled number, not the raw option, goes to the readers, the progress display and the
    // run, which have to agree on it.
    const int trabalhadores = TrabalhadoresDoLote(opcoes.paralelo, bancos.size());
    reparteLeitores(trabalhadores);
    // isatty tells whether standard error is a terminal or has been redirected to a file or pipe.
    ProgressoLote progresso(std::cerr, ::isatty(STDERR_FILENO) == 1, bancos.size(), trabalhadores);
    const ResumoLote resumo = ExecutaLote(bancos, opcoes.pedido, trabalhadores, progresso);
    gravaResumo(resumo, opcoes);
    if (resumo.interrompido)
        std::cerr << "Lote interrompido: os bancos de dados não processados estão no resumo como \"Interrompido\".\n";
    return codigoDeSaida(resumo);
}

}  // namespace

void registerLoteCommand(CLI::App& app) {
    auto opcoes = std::make_shared<OpcoesLote>();
    CLI::App* comando = app.add_subcommand(
        "lote", "Imprime, confere e (se pedido) publica os quadros de vários bancos de dados, com um resumo de todos");
    comando->add_option("--lista", opcoes->lista,
                        "Arquivo com um banco de dados por linha (arquivo, servidor:caminho ou "
                        "inet://servidor[:porta]/caminho), e um rótulo depois de ';' se quiser")
        ->required();
    opcoes->pedido.periodo.adicionaSemBanco(*comando);
    comando->add_option("--saida", opcoes->pedido.saida,
                        "Pasta onde gravar os PDFs de cada banco (uma subpasta por banco) e o resumo")
        ->required();
    comando->add_option("--paralelo", opcoes->paralelo, "Bancos de dados processados ao mesmo tempo (padrão: os núcleos da máquina)")
        ->check(CLI::Range(1, 256));
    comando->add_option("--formato", opcoes->formato, "Formato da tabela do resumo: csv ou json")
        ->check(CLI::IsMember({"csv", "json"}));
    comando->add_flag("--publicar", opcoes->pedido.publicar,
                      "Publica no Portal da Transparência cada quadro do trimestre de cada banco");
    // The parser does not require this with --publicar; confereOpcoes does.
    comando->add_option("--usuario", opcoes->pedido.usuario, "Com --publicar: o código do usuário que publica (como em SENHA)");
    // Registered with a code because a batch that runs to its end can still return 1 or 3.
    DefineExecucaoComCodigo(*comando, [opcoes](Ui& ui) { return executa(*opcoes, ui); });
}

}  // namespace vestrana::cli
