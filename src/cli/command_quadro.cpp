// vestrana-cli quadro N: computes a quadro and writes its datasets.
#include <iostream>
#include <optional>

#include "base/errors.h"
#include "cli/aplicacao_qt.h"
#include "cli/banco_informado.h"
#include "cli/commands.h"
#include "cli/destino_saida.h"
#include "cli/opcoes_periodo.h"
#include "cli/saida_quadro.h"
#include "cli/executa_comando.h"
#include "data/BaseDados.h"
#include "quadros/calcula_quadro.h"
#include "quadros/origem/origem_valor.h"
#include "reports/modulos_relatorio.h"

namespace vestrana::cli {

namespace {

// CLI11 writes the parsed values straight into these fields, so a field keeps the default given
// here when its option is not on the command line.
struct OpcoesQuadro {
    std::string numero;
    OpcoesPeriodo periodo;
    std::string formato = "json";
    std::string saida;  // the spreadsheet's file
    bool contaSql = false;
    bool registraOrigens = false;
    // Kept as text because the option is text; MotorDoTexto turns it back into a Motor when the
    // command runs.
    std::string motor = TextoDoMotor(Motor::Memoria);
};

// The quadro as its report module prints it, to a spreadsheet.
void gravaPlanilha(const OpcoesQuadro& opcoes, Ui& ui) {
    BuscaLeiaute(opcoes.numero);  // an unknown number before opening anything
    // The parser accepts --formato xlsx without --saida, since its own check on --saida runs only
    // when that option is given, so the missing file is caught here.
    if (opcoes.saida.empty()) throw AppError("Informe em --saida o arquivo da planilha (.xlsx).");
    AplicacaoQt aplicacao;
    const fb::ConnectionParams params = ConfereBanco(opcoes.periodo.db);
    // Compared with the database about to be read, and done before the Tdm is created and the
    // accounts are adjusted, so a refused path leaves nothing changed.
    ConfereDestinoSaida(opcoes.saida, params.database);
    Tdm dm(params, PastaDocumentos(opcoes.periodo.db), ui);
    opcoes.periodo.acertaContas(dm.Conexao, ui);
    auto modulo = CriaModuloRelatorio(dm, opcoes.numero, params.database);
    modulo->motor = MotorDoTexto(opcoes.motor);
    modulo->calcula(opcoes.periodo.periodo(dm.Conexao));
    modulo->ExportaPlanilha(opcoes.saida);
    std::cerr << "Planilha gravada em " << opcoes.saida << "\n";
}

void executa(const OpcoesQuadro& opcoes, Ui& ui) {
    // The spreadsheet comes from a report module with its own connection, so this branch takes
    // over completely and none of the steps below run for it.
    if (opcoes.formato == "xlsx") return gravaPlanilha(opcoes, ui);
    // Refused rather than ignored: otherwise the user would look for a file that was never
    // written.
    if (!opcoes.saida.empty()) throw AppError("--saida só vale com --formato xlsx; os outros formatos vão à saída padrão.");
    const QuadroDefinicao& quadro = BuscaQuadro(opcoes.numero);
    const Motor motor = MotorDoTexto(opcoes.motor);
    auto conexao = opcoes.periodo.abreBanco();
    // Every option is checked before the fix writes anything.
    const PeriodoQuadro periodo = opcoes.periodo.periodo(*conexao);
    opcoes.periodo.acertaContas(*conexao, ui);
    DataSetsDoQuadro dataSets(quadro.dataSets);
    // Taken after the period and the account adjustment, so their statements stay out of the
    // total. With 12 statements before, 40 at the end and 3 reported by calculo, --contar-sql
    // shows 40 - 12 + 3 = 31.
    const long long comandosAntes = conexao->statementCount();
    const Calculo calculo(*conexao, motor);
    {
        // Exists only with --registrar-origens, and the block ends it as soon as the calculation
        // is over, before the datasets are prepared and written.
        std::optional<RegistroOrigens> registro;
        if (opcoes.registraOrigens) registro.emplace();
        CalculaQuadro(quadro, calculo, ui, periodo, dataSets);
    }
    // The datasets as the report module holds them (Quadro 8's two columns).
    PreparaParaImpressao(quadro.numero, dataSets);
    // The parser admits four formats and xlsx has already returned, so the last branch can only be
    // json.
    if (opcoes.formato == "csv") EscreveCsv(std::cout, dataSets);
    else if (opcoes.formato == "texto") EscreveTexto(std::cout, dataSets);
    else EscreveJson(std::cout, quadro.numero, dataSets);
    // Goes to standard error so that the datasets on standard output can still be read by another
    // program.
    if (opcoes.contaSql)
        std::cerr << "Comandos SQL executados: "
                  << conexao->statementCount() - comandosAntes + calculo.comandosDoRetrato() << "\n";
}

}  // namespace

void registerQuadroCommand(CLI::App& app) {
    // Shared with the callback, which runs after this function has returned; the options below
    // also hold references to its fields, so a local object would leave them dangling.
    auto opcoes = std::make_shared<OpcoesQuadro>();
    CLI::App* comando = app.add_subcommand("quadro", "Calcula um quadro e escreve as linhas dos seus datasets");
    comando->add_option("numero", opcoes->numero, "Quadro do catálogo: " + NumerosDoCatalogo())->required();
    opcoes->periodo.adiciona(*comando);
    comando->add_option("--formato", opcoes->formato, "json, csv, texto ou xlsx (planilha, com --saida)")
        ->check(CLI::IsMember({"json", "csv", "texto", "xlsx"}));
    comando->add_option("--saida", opcoes->saida, "Arquivo da planilha, com --formato xlsx")->check(NaoVazio());
    AdicionaOpcaoMotor(*comando, opcoes->motor);
    comando->add_flag("--contar-sql", opcoes->contaSql, "Informa quantos comandos SQL foram executados");
    comando->add_flag("--registrar-origens", opcoes->registraOrigens,
                      "Registra a origem de cada valor enquanto calcula (como a visualização do módulo)");
    DefineExecucao(*comando, [opcoes](Ui& ui) { executa(*opcoes, ui); });
}

}  // namespace vestrana::cli
