/*
 * Runs the whole job for one database and turns its outcome, good or bad, into a summary row.
 * ProcessaBanco owns the row and the UI and hands both to processa, which fills the row step by
 * step, so what was known before a failure stays in it. The order matters: authorisation comes
 * first, printing precedes the check, and publication comes last, reusing the printed modules. The
 * interruption signal is polled between steps.
 */
#include "cli/lote/processa_banco.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "base/environment.h"
#include "base/errors.h"
#include "cli/banco_informado.h"
#include "cli/impressao_quadro.h"
#include "cli/interrupcao.h"
#include "cli/lote/ui_do_lote.h"
#include "cli/publicacao_quadro.h"
#include "data/BaseDados.h"
#include "data/acerta_contas_bancaria.h"
#include "data/classe.cadcli.h"
#include "errors/uAppException.h"
#include "logging/Dados_Log.h"
#include "quadros/conferencia/conferencia.h"
#include "reports/modulos_relatorio.h"

namespace vestrana::cli {

namespace {

namespace fs = std::filesystem;

// Quadro 8 in the catalogue: the summary's figures are the ones it prints.
constexpr const char* kQuadroResumo = "8";

// The error as the user would read it, on one line: the translator's
// messages, or, when they were already shown (SilentAbort), what was shown.
std::string motivo(std::exception_ptr excecao, const UiDoLote& ui) {
    // Rethrowing is how the type held by the exception_ptr is found. Anything but SilentAbort
    // falls through the empty handler to the translation below.
    try {
        std::rethrow_exception(excecao);
    } catch (const SilentAbort&) {
        std::string texto;
        for (const std::string& mensagem : ui.mensagens()) texto += (texto.empty() ? "" : " ") + mensagem;
        return texto.empty() ? "A operação foi cancelada." : texto;
    } catch (...) {
    }
    ErroDescrito erro = DescreveExcecao(excecao);
    erro.contatoSuporte = Environment::current().variable("VESTRANA_CONTATO_SUPORTE").value_or("o suporte técnico");
    std::string texto;
    for (const MensagemErro& mensagem : TraduzExcecao(erro).mensagens)
        texto += (texto.empty() ? "" : " ") + NumaLinha(mensagem.texto);
    return texto;
}

// Called between steps, so a step already running finishes before the signal is noticed. The throw
// unwinds processa and reaches the handler in ProcessaBanco.
void paraSeInterrompido() {
    if (Interrupcao::Sinal()) throw AppError("Lote interrompido antes deste banco de dados terminar.");
}

int itensAExaminar(const Conferencia& conferencia) {
    int n = 0;
    for (const ItemConferencia& item : conferencia.itens) n += item.situacao == Situacao::Atencao;
    return n;
}

// The steps, filling `linha` as they go.
void processa(const BancoDoLote& banco, const PedidoLote& pedido, const ReservaPasta& reservaPasta, UiDoLote& ui,
              LinhaResumoLote& linha) {
    if (!banco.defeito.empty())
        throw AppError("A linha " + std::to_string(banco.linha) + " da lista não é um banco de dados: " + banco.defeito +
                       ".");
    OpcoesPeriodo opcoes = pedido.periodo;
    opcoes.db = banco.local;
    // The batch's own copy of the options carries this database's location; the shared `pedido` is
    // read by other workers and stays untouched.
    const fb::ConnectionParams params = ConfereBanco(banco.local);
    Tdm dm(params, PastaDocumentos(banco.local), ui);
    if (pedido.publicar) AutorizaPublicacao(dm, pedido.usuario);
    const PeriodoQuadro periodo = opcoes.periodo(dm.Conexao);
    // Built only when publishing. It is declared after `dm`, from which it is built, and so is
    // destroyed before it.
    std::optional<TdmLog> log;
    if (pedido.publicar) log.emplace(dm);

    dm.AbreCliente();
    linha.entidade = dm.cdsCliente.value("CLNT1").asString();
    linha.cnpj = dm.cdsCliente.value("CGC").asString();
    linha.exercicio = periodo.anoExercicio;
    // The list's label wins, then the entity's name, then the file name without its extension:
    // "/dados/SANTOS.FDB" gives "SANTOS".
    if (linha.rotulo.empty()) linha.rotulo = linha.entidade.empty() ? fs::path(banco.local).stem().string() : linha.entidade;
    paraSeInterrompido();
    if (!opcoes.semAcerto) AcertaContasBancarias(dm.Conexao, ui);

    const fs::path pasta = reservaPasta(linha.rotulo);
    fs::create_directories(pasta);
    std::ostringstream avisos;
    Impressao impressao{dm, params.database, periodo, Motor::Memoria, std::nullopt, avisos};
    impressao.calculo.emplace(dm.Conexao, Motor::Memoria);
    // The printed modules are kept alive past the loop because the publication further down works
    // from these same objects instead of computing the quadros again.
    std::vector<std::unique_ptr<TdmQuadroEnsino>> impressos;
    for (const LeiauteQuadro* leiaute : LeiautesQuadros()) {
        paraSeInterrompido();
        const std::string pdf = (pasta / ("quadro-" + leiaute->numero + ".pdf")).string();
        impressos.push_back(ImprimeQuadro(impressao, leiaute->numero, {pdf, "", ""}));
        // The summary's figures come from the module just printed, so they are taken before the
        // next one is pushed.
        if (leiaute->numero == kQuadroResumo)
            linha.figuras = FigurasDoResumo(periodo.fim, impressos.back()->dataSets().figurasResumo.value());
    }

    linha.quadrosImpressos = static_cast<int>(impressos.size());
    paraSeInterrompido();
    const Conferencia conferencia = ConfereAntesDeAssinar(dm.Conexao, ui, periodo);
    linha.itensConferidos = static_cast<int>(conferencia.itens.size());
    linha.itensAExaminar = itensAExaminar(conferencia);

    if (pedido.publicar) {
        for (const auto& modulo : impressos) {
            paraSeInterrompido();
            PublicaQuadroImpresso(dm, *log, *modulo, periodo.trimestre.value());
            // Counted after each call returns, so a failure or an interruption midway leaves the
            // number of quadros whose publication had finished.
            ++linha.quadrosPublicados;
        }
    }
    linha.situacao = linha.itensAExaminar > 0 ? SituacaoLote::Examinar : SituacaoLote::Ok;
}

}  // namespace

LinhaResumoLote ProcessaBanco(const BancoDoLote& banco, const PedidoLote& pedido, const ReservaPasta& reservaPasta) {
    const auto inicio = std::chrono::steady_clock::now();
    LinhaResumoLote linha;
    // Set before the try, so that a row which fails at the first step can still be traced to its
    // line.
    linha.linha = banco.linha;
    linha.banco = banco.local;
    linha.rotulo = banco.rotulo;
    UiDoLote ui;
    try {
        processa(banco, pedido, reservaPasta, ui, linha);
    } catch (...) {
        linha.erro = motivo(std::current_exception(), ui);
        // The signal decides the state, not the exception's type: a step that fails for another
        // reason after Ctrl-C is also reported as interrupted.
        linha.situacao = Interrupcao::Sinal() ? SituacaoLote::Interrompido : SituacaoLote::Falhou;
    }
    // Reached with no label when the failure came before the entity was read; the location then
    // stands in for it.
    if (linha.rotulo.empty()) linha.rotulo = banco.local;
    linha.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    return linha;
}

}  // namespace vestrana::cli
