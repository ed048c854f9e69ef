#include "app/servicos_modulo.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/Intercept.TForm.h"
#include "app/extensoes_modulo.h"
#include "base/funcoes.h"
#include "data/BaseDados.h"
#include "data/config/chaves_cifra.h"
#include "data/config/localiza_arquivo_ini.h"

namespace vestrana {

ServicosModulo::ServicosModulo(Tdm& dm, const QStringList& argumentos)
    : dm_(dm),
      log_(dm),
      cifra_(CarregaChavesCifra().chave),
      publicacao_{dm, &log_, cifra_, argumentos.value(2).toStdString()} {
    Extensoes().publicaAposImpressao = [this](TdmQuadroEnsino& modulo, const Trimestre& trimestre) {
        PublicaAposImpressao(publicacao_, modulo, trimestre);
    };
    VisualizacoesDePagina() = [this](const std::string& pagina, const std::string&) {
        RegistraVisualizacao(pagina, dm_.getTAVO_Login(), VersaoArquivo(), [this] { return AmbienteDaMaquina(dm_); });
    };
}

ServicosModulo::~ServicosModulo() {
    Extensoes().publicaAposImpressao = nullptr;
    VisualizacoesDePagina() = nullptr;
}

AmbienteAnalytics AmbienteDaMaquina(Tdm& dm) {
    AmbienteAnalytics ambiente =
        AmbienteAnalytics::Sistema(LocalizaArquivoIni("Tavo.ini") + "Tavo.ini", dm.CADCLI->CIDADE(), dm.CADCLI->Estado());
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        ambiente.resolucao = std::to_string(tela->size().width()) + "x" + std::to_string(tela->size().height());
        ambiente.profundidadeCor = std::to_string(tela->depth()) + "-bits";
    }
    return ambiente;
}

}  // namespace vestrana
