// vestrana-telas: the module's windows as pictures. Started like the module
// (by tavo-host, "ok <código> <nome>"), with the folder for the PNG files as
// argument 4; it starts up as the module does, walks through its windows and
// writes one PNG per window. Without a host it pictures the refusal.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMenuBar>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <iostream>
#include <memory>

#include "app/PrincipalEnsino.h"
#include "app/TAVO.MessageDlgHTML.Util.h"
#include "app/UAguardeVista.h"
#include "app/UAnexoimprime.h"
#include "app/UDefineAssina.h"
#include "app/UParametros.h"
#include "app/UQuadroGeral.h"
#include "app/visualizacao_relatorio.h"
#include "app/aplicacao_modulo.h"
#include "app/contexto_janelas.h"
#include "app/janela_conferencia.h"
#include "app/janela_evolucao.h"
#include "app/inicio_modulo.h"
#include "app/janela_origem.h"
#include "app/quando_modal.h"
#include "app/servicos_modulo.h"
#include "data/BaseDados.h"
#include "quadros/motor/calculo.h"

using namespace vestrana;

namespace {

QString g_pasta;

void grava(QWidget* janela, const QString& nome) {
    const QString arquivo = g_pasta + "/" + nome + ".png";
    if (!janela->grab().save(arquivo)) std::cerr << "Não foi possível gravar " << arquivo.toStdString() << "\n";
    else std::cout << arquivo.toStdString() << "\n";
}

// Handles events until a window's work on a worker, and what it chains after
// it, has ended.
void espera(const std::function<bool()>& terminou) {
    while (!terminou()) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Pictures the first modal window named `nome` and closes it.
void fotografaEFecha(const QString& nome, const QString& arquivo) {
    QuandoModal(nome, [arquivo](QWidget* janela) {
        grava(janela, arquivo);
        janela->close();
    });
}

// Closes every message box that comes up (a quadro without its layout yet);
// the publication question is pictured first and answered "Não", so the
// session leaves the demo's publications as they were.
void fechaMensagens() {
    auto* relogio = new QTimer(qApp);
    QObject::connect(relogio, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->inherits("QMessageBox")) return;
        if (modal->windowTitle() == "PUBLICAR WEB ?") grava(modal, "11-publicar");
        modal->close();
    });
    relogio->start(50);
}

// Pictures the wait window the first time it is up.
void vigiaAguarde() {
    auto* relogio = new QTimer(qApp);
    QObject::connect(relogio, &QTimer::timeout, [relogio] {
        TfrmAguardeVista* vista = TfrmAguardeVista::atual();
        if (!vista || !vista->isVisible()) return;
        grava(vista, "07-aguarde");
        relogio->stop();
    });
    relogio->start(10);
}

// Pictures the preview, then the origin window a double click on the first
// amount printed from `campo` opens over it (on whichever page it is), and
// closes both.
void fotografaPreviaEOrigem(const std::string& campo, const QString& previa, const QString& origem) {
    QuandoModal("VisualizacaoRelatorio", [campo, previa, origem](QWidget* janela) {
        grava(janela, previa);
        auto* visualizacao = qobject_cast<VisualizacaoRelatorio*>(janela);
        QuandoModal("JanelaOrigem", [origem](QWidget* janelaOrigem) {
            janelaOrigem->resize(1200, 760);
            QApplication::processEvents();
            grava(janelaOrigem, origem);
            janelaOrigem->close();
        });
        bool aberta = false;
        for (int pagina = 0; pagina < visualizacao->paginas() && !aberta; ++pagina) {
            visualizacao->vaiParaPagina(pagina);
            for (const report::PageItem& item : visualizacao->documento().pages.at(pagina).items) {
                const auto* texto = std::get_if<report::TextItem>(&item);
                if (!texto || !texto->source || texto->source->field != campo || texto->lines.empty()) continue;
                const report::RectMm& caixa = texto->box;
                aberta = visualizacao->escolheValorEm(caixa.x + caixa.width / 2, caixa.y + caixa.height / 2);
                if (aberta) break;
            }
        }
        janela->close();
    });
}

// Opens the period dialog of catalogue row `linha` and runs `acao` with it.
void abrePeriodo(TFrmImprime& catalogo, int linha, std::function<void(TFrmQuadroGeral&)> acao) {
    catalogo.ListView1()->setCurrentItem(catalogo.ListView1()->topLevelItem(linha));
    QuandoModal("FrmQuadroGeral", [acao](QWidget* janela) { acao(*qobject_cast<TFrmQuadroGeral*>(janela)); });
    catalogo.ListView1Click();
}

const char* const kMensagemExemplo =
    "<h3>Não foi possível publicar o relatório</h3>"
    "<p>O banco de dados recusou a gravação em <b>TAB_TRANSP_WEB</b>:</p>"
    "<ul><li>violação de chave única</li><li>registro já publicado para o período</li></ul>"
    "<p>Verifique o período escolhido e tente novamente.</p>";

void sessao(ContextoJanelas& contexto, const QStringList& argumentos) {
    auto* principal = new TFrmPrincipalEnsino(contexto, argumentos);
    principal->resize(1280, 800);
    principal->show();
    QApplication::processEvents();
    grava(principal, "02-principal");

    principal->btnAnexosClick();
    QApplication::processEvents();
    grava(principal, "03-catalogo");
    auto* catalogo = qobject_cast<TFrmImprime*>(principal->janelaNaArea());

    vigiaAguarde();
    abrePeriodo(*catalogo, 0, [](TFrmQuadroGeral& dialogo) {
        grava(&dialogo, "04-periodo-quadro1");
        dialogo.cbMesRef()->setCurrentIndex(0);
        fotografaPreviaEOrigem("ACUMULADO", "08-previa-quadro1", "12-origem-valor");
        dialogo.BtnImprimirClick();
        espera([&dialogo] { return !dialogo.imprimindo(); });
        dialogo.close();
    });
    // Quadro 5's VAAT collection, a caption outside the datasets.
    abrePeriodo(*catalogo, 4, [](TFrmQuadroGeral& dialogo) {
        dialogo.cbMesRef()->setCurrentIndex(0);
        fotografaPreviaEOrigem(kArrecadadoVAAT, "13-previa-quadro5", "14-origem-vaat");
        dialogo.BtnImprimirClick();
        espera([&dialogo] { return !dialogo.imprimindo(); });
        dialogo.close();
    });
    abrePeriodo(*catalogo, 1, [](TFrmQuadroGeral& dialogo) {
        QApplication::processEvents();
        grava(&dialogo, "05-periodo-quadro2");
        dialogo.close();
    });

    // The check before signing of the first quarter, from the catalogue's button.
    QuandoModal("JanelaConferencia", [](QWidget* janela) {
        auto* conferencia = qobject_cast<JanelaConferencia*>(janela);
        conferencia->trimestre()->setCurrentIndex(0);
        conferencia->Confere();
        espera([conferencia] { return !conferencia->conferindo(); });
        QApplication::processEvents();
        grava(janela, "15-conferencia");
        janela->close();
    });
    catalogo->AbreConferencia();

    fotografaEFecha("frmParamentros", "06-parametros");
    principal->acaoQuadro2()->trigger();

    // The form opens on the consolidated entry; the demo's entity 1 has its signatories.
    QuandoModal("FDefineAssina", [](QWidget* janela) {
        qobject_cast<TFDefineAssina*>(janela)->SelecionaEntidade("1");
        grava(janela, "10-assinaturas");
        janela->close();
    });
    principal->AcDefineAssina()->trigger();

    fotografaEFecha("TTAVOMsgDlgHTMLUtil", "09-mensagem-html");
    TTAVOMsgDlgHTMLUtil::Show(kMensagemExemplo, DialogType::Error);

    principal->btnEvolucaoClick();  // computes the demo's year behind the wait window
    const auto* evolucao = qobject_cast<JanelaEvolucao*>(principal->janelaNaArea());
    espera([evolucao] { return !evolucao->calculando(); });
    QApplication::processEvents();
    grava(principal, "16-evolucao");
    principal->close();
}

}  // namespace

int main(int argc, char** argv) {
    AplicacaoModulo aplicacao(argc, argv);
    const QStringList argumentos = QApplication::arguments();
    if (argumentos.size() < 5) {
        std::cerr << "Uso: vestrana-telas ok CODIGO NOME PASTA\n";
        return 2;
    }
    g_pasta = argumentos.at(4);
    QDir().mkpath(g_pasta);
    Ui& ui = aplicacao.ui();
    // A refusal's first message is pictured; every message after it is closed.
    bool iniciado = false;
    QuandoModal("", [&iniciado](QWidget* janela) {
        if (iniciado) return;
        grava(janela, "01-recusa");
        janela->close();
        fechaMensagens();
    });
    std::unique_ptr<Tdm> dm = IniciaModulo(ui, argumentos);
    if (!dm) return 1;
    iniciado = true;
    fechaMensagens();
    ContextoJanelas contexto(*dm, MotorConfigurado());
    ServicosModulo servicos(contexto, argumentos);
    sessao(contexto, argumentos);
    return 0;
}
