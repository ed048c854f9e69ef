// vestrana-cli evolucao: the minimums of Quadro 8 at each month end of the
// exercise, as a table, and optionally as a chart (PNG or PDF); with
// --projecao, each minimum carried to 31/12 as well.
#include <iostream>
#include <optional>

#include "cli/aplicacao_qt.h"
#include "cli/banco_informado.h"
#include "cli/commands.h"
#include "cli/destino_saida.h"
#include "cli/executa_comando.h"
#include "cli/opcoes_periodo.h"
#include "cli/saida_quadro.h"
#include "data/BaseDados.h"
#include "quadros/evolucao_tabela.h"
#include "quadros/projecao_tabela.h"
#include "quadros/unidade.h"
#include "reports/evolucao/relatorio_evolucao.h"

namespace vestrana::cli {

namespace {

// Computes the minimums month by month and writes them to standard output, then paints the same
// result as a chart when a file is named. The parser fills the options and executa reads them
// later, checking the chart's name and the date before it opens the database. The projection is
// derived from the computed evolution, so it has to follow it. Notices go to standard error, which
// leaves standard output to the table alone.
struct OpcoesEvolucao {
    std::string db;
    std::string exercicio;
    std::string ate;
    int unidade = 1;
    std::string formato = "texto";
    std::string grafico;
    // Kept as text because the parser fills it; MotorDoTexto turns it into the Motor value when
    // the calculation is built.
    std::string motor = TextoDoMotor(Motor::Memoria);
    bool contaSql = false;
    bool projecao = false;
};

void executa(const OpcoesEvolucao& opcoes, Ui& ui) {
    if (!opcoes.grafico.empty()) ConfereArquivoEvolucao(opcoes.grafico);
    PedidoEvolucao pedido;
    // Without --ate the field keeps its default, and the calculation goes up to the last posting
    // of the exercise, as the help text says.
    if (!opcoes.ate.empty()) pedido.ate = DataInformada(opcoes.ate);
    pedido.grUnidIndex = Unidade::DoDivisor(opcoes.unidade).indice();
    // The chart is painted by Qt Charts, which needs the widgets' application.
    std::optional<AplicacaoQt> aplicacao;
    // Lives until executa returns, because the chart is painted last. Without --grafico no
    // application is created.
    if (!opcoes.grafico.empty()) aplicacao.emplace();
    const fb::ConnectionParams params = ConfereBanco(opcoes.db);
    // This check needs the database's path, known only after ConfereBanco. It comes before the
    // computation so that a bad destination is refused without that wait.
    if (!opcoes.grafico.empty()) ConfereDestinoSaida(opcoes.grafico, params.database);
    Tdm dm(params, PastaDocumentos(opcoes.db), ui);
    pedido.exercicioDoBanco = dm.CADCLI->Exercicio();
    pedido.anoExercicio = opcoes.exercicio.empty() ? pedido.exercicioDoBanco : opcoes.exercicio;

    // Read after Tdm is built, so that the statements of opening it are left out. With 40 here, 52
    // after the computation and 3 from comandosDoRetrato, --contar-sql reports 15.
    const long long comandosAntes = dm.Conexao.statementCount();
    const Calculo calculo(dm.Conexao, MotorDoTexto(opcoes.motor));
    const EvolucaoExercicio evolucao = CalculaEvolucao(calculo, ui, pedido);
    std::optional<ProjecaoExercicio> projecao;
    if (opcoes.projecao) projecao = CalculaProjecao(calculo, evolucao);
    if (opcoes.contaSql)
        std::cerr << "Comandos SQL executados: "
                  << dm.Conexao.statementCount() - comandosAntes + calculo.comandosDoRetrato() << "\n";

    // The writers receive the whole set, so the projection's two datasets are named only when
    // there is a projection to fill them.
    DataSetsDoQuadro tabela(projecao ? std::vector<std::string>{"cdsEvolucao", "cdsProjecao", "cdsPremissa"}
                                     : std::vector<std::string>{"cdsEvolucao"});
    PreencheDataSetEvolucao(evolucao, tabela["cdsEvolucao"]);
    if (projecao) {
        PreencheDataSetProjecao(*projecao, tabela["cdsProjecao"]);
        PreencheDataSetPremissa(*projecao, tabela["cdsPremissa"]);
    }
    if (opcoes.formato == "csv") EscreveCsv(std::cout, tabela);
    else if (opcoes.formato == "json") EscreveJson(std::cout, "evolucao", tabela);
    else EscreveTexto(std::cout, tabela);

    // The table has already been written at this point, so a failure in the chart does not take it
    // back.
    if (opcoes.grafico.empty()) return;
    GravaEvolucao(DocumentoEvolucao(dm, evolucao, projecao), opcoes.grafico);
    std::cerr << "Gráfico gravado em " << opcoes.grafico << "\n";
}

}  // namespace

void registerEvolucaoCommand(CLI::App& app) {
    auto opcoes = std::make_shared<OpcoesEvolucao>();
    CLI::App* comando = app.add_subcommand(
        "evolucao", "Os mínimos do Quadro 8 ao fim de cada mês do exercício, em tabela e em gráfico");
    comando->add_option("--db", opcoes->db, "Arquivo do banco de dados (padrão: o do TAVO.INI)");
    comando->add_option("--exercicio", opcoes->exercicio, "Exercício, AAAA (padrão: o da entidade)");
    comando->add_option("--ate", opcoes->ate, "Última data, dd/mm/aaaa (padrão: a do último lançamento do exercício)");
    comando->add_option("--unidade", opcoes->unidade, TextoOpcaoUnidade())
        ->check(SoAlgarismos())
        ->check(CLI::IsMember({1, 1000}));
    comando->add_option("--formato", opcoes->formato, "texto, csv ou json")
        ->check(CLI::IsMember({"texto", "csv", "json"}));
    comando->add_option("--grafico", opcoes->grafico, "Grava o gráfico em ARQUIVO.png ou ARQUIVO.pdf")
        ->check(NaoVazio());
    AdicionaOpcaoMotor(*comando, opcoes->motor);
    comando->add_flag("--projecao", opcoes->projecao,
                      "Acrescenta o que falta liquidar até 31/12 para cada mínimo, sobre a receita prevista");
    comando->add_flag("--contar-sql", opcoes->contaSql, "Informa quantos comandos SQL foram executados");
    DefineExecucao(*comando, [opcoes](Ui& ui) { executa(*opcoes, ui); });
}

}  // namespace vestrana::cli
