/*
 * Connects publication and page views to the windows through two callbacks stored in the shared
 * context.
 */
#include "app/servicos_modulo.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/contexto_janelas.h"
#include "base/funcoes.h"
#include "data/BaseDados.h"
#include "data/config/chaves_cifra.h"
#include "data/config/localiza_arquivo_ini.h"

namespace vestrana {

// The initialisers build on one another: log_ needs dm_, and publicacao_ takes log_'s address and
// cifra_, so the order of declaration matters. A missing argument 2 gives an empty user.
ServicosModulo::ServicosModulo(ContextoJanelas& contexto, const QStringList& argumentos)
    : contexto_(contexto),
      dm_(contexto.dm),
      log_(dm_),
      cifra_(CarregaChavesCifra().chave),
      publicacao_{dm_, &log_, cifra_, argumentos.value(2).toStdString()} {
    contexto_.extensoes.publicaAposImpressao = [this](TdmQuadroEnsino& modulo, const Trimestre& trimestre) {
        PublicaAposImpressao(publicacao_, modulo, trimestre);
    };
    contexto_.visualizacoes = [this](const std::string& pagina, const std::string&) {
        RegistraVisualizacao(pagina, dm_.getTAVO_Login(), VersaoArquivo(), [this] { return AmbienteDaMaquina(dm_); });
    };
}

ServicosModulo::~ServicosModulo() {
    // Both callbacks capture this and the context may outlive the object, so they are cleared
    // here.
    contexto_.extensoes.publicaAposImpressao = nullptr;
    contexto_.visualizacoes = nullptr;
}

AmbienteAnalytics AmbienteDaMaquina(Tdm& dm) {
    AmbienteAnalytics ambiente =
        AmbienteAnalytics::Sistema(LocalizaArquivoIni("Tavo.ini") + "Tavo.ini", dm.CADCLI->CIDADE(), dm.CADCLI->Estado());
    // Without a screen both fields keep what Sistema gave them; otherwise they read like
    // "1920x1080" and "24-bits".
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        ambiente.resolucao = std::to_string(tela->size().width()) + "x" + std::to_string(tela->size().height());
        ambiente.profundidadeCor = std::to_string(tela->depth()) + "-bits";
    }
    return ambiente;
}

}  // namespace vestrana
