// vestrana-cli publicar N: prints a quadro for a quarter and publishes it to
// the transparency portal's table, as the module does after a print, without
// asking. When the session may not publish it says why and ends with a
// non-zero status.
#include <iostream>

#include "base/errors.h"
#include "cli/aplicacao_qt.h"
#include "cli/banco_informado.h"
#include "cli/commands.h"
#include "cli/executa_comando.h"
#include "cli/opcoes_periodo.h"
#include "cli/publicacao_quadro.h"
#include "data/BaseDados.h"
#include "logging/Dados_Log.h"
#include "reports/modulos_relatorio.h"

namespace vestrana::cli {

namespace {

struct OpcoesPublicar {
    std::string numero;
    OpcoesPeriodo periodo;
    std::string usuario;
};

void executa(const OpcoesPublicar& opcoes, Ui& ui) {
    // Every argument and setting is checked before anything is written.
    BuscaLeiaute(opcoes.numero);
    const Motor motor = MotorConfigurado();
    AplicacaoQt aplicacao;
    const fb::ConnectionParams params = ConfereBanco(opcoes.periodo.db);
    Tdm dm(params, PastaDocumentos(opcoes.periodo.db), ui);
    AutorizaPublicacao(dm, opcoes.usuario);
    const PeriodoQuadro periodo = opcoes.periodo.periodo(dm.Conexao);
    TdmLog log(dm);
    opcoes.periodo.acertaContas(dm.Conexao, ui);

    auto modulo = CriaModuloRelatorio(dm, opcoes.numero, params.database);
    modulo->AcrescentaVersaoLeiaute(kVersaoLeiauteEnsino);
    modulo->motor = motor;
    ui.progress("Passo 1 de 2: calculando o quadro");
    modulo->imprime(periodo, true);
    ui.progress("Passo 2 de 2: gravando o PDF no Portal da Transparência");

    std::cout << PublicaQuadroImpresso(dm, log, *modulo, periodo.trimestre.value()) << "\n";
}

}  // namespace

void registerPublicarCommand(CLI::App& app) {
    auto opcoes = std::make_shared<OpcoesPublicar>();
    CLI::App* comando =
        app.add_subcommand("publicar", "Imprime um quadro de um trimestre e o publica no Portal da Transparência");
    comando->add_option("numero", opcoes->numero, "Quadro do catálogo")->required();
    opcoes->periodo.adicionaSoTrimestre(*comando);
    comando->add_option("--usuario", opcoes->usuario, "Código do usuário (como em SENHA)")->required();
    DefineExecucao(*comando, [opcoes](Ui& ui) { executa(*opcoes, ui); }, Proposito::Altera);
}

}  // namespace vestrana::cli
