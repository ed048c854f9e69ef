// The module's services plugged into the windows, on a real database: the
// publication offered after a quarter's print in the period dialog (with its
// audit row through the log module), and the page view the signature form
// reports, sent to a local HTTP server.
#include "app/servicos_modulo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include <regex>

#include "analytics/servidor_http_local.h"
#include "app/UQuadroGeral.h"
#include "app/app_test_support.h"
#include "app/contexto_janelas.h"
#include "app/extensoes_modulo.h"
#include "app/quando_modal.h"
#include "base/environment.h"
#include "data/BaseDados.h"
#include "quadros/motor/calculo.h"
#include "quadros/periodo_quadro.h"
#include "support/journal_fixture.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

// A publishing entity with a posted first quarter, the user ADMIN with the
// publication right under this test's cipher key, and the module's session
// for that user.
class ServicosModuloTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EntidadeComQuadro1NoPrimeiroTrimestre(db);
        db.exec("UPDATE CADCLI SET TRANSP_WEB = 'S', CID = 'SÃO TOMÉ', EST = 'MG'");
        std::string permissoes(25, 'S');
        const CifraTexto cifra("t3St");
        db.exec("INSERT INTO SENHA (CODIGO, NOME, PERMISSAO) VALUES (?, ?, ?)",
                {Bytes{cifra.TextToCripto("ADMIN")}, "ADMINISTRADOR", Bytes{cifra.TextToCripto(permissoes)}});
        db.connection().close();
        ambiente.exePath = instalacao.file("vestrana");
        ambiente.variables = {{"VESTRANA_CIFRA_CHAVE", "t3St"}, {"VESTRANA_CIFRA_AUTENTICACAO", "autenticacao-teste"}};
        Environment::install(&ambiente);
        dm = std::make_unique<Tdm>(db.params(), db.folder() + "/", ui);
        contexto = std::make_unique<ContextoJanelas>(*dm, Motor::Memoria);
        dm->sessao.usuario = "ADMINISTRADOR";
        dm->sessao.login = "MARIA";
    }
    void TearDown() override {
        servicos.reset();
        contexto.reset();
        dm.reset();
        Environment::install(nullptr);
    }

    void iniciaServicos() {
        servicos = std::make_unique<ServicosModulo>(*contexto, QStringList{"/opt/vestrana", "ok", "ADMIN"});
    }
    int conta(const std::string& tabela) {
        return dm->Conexao.query("SELECT COUNT(*) FROM " + tabela).rows[0][0].asInt();
    }

    test::TestDatabase db;
    test::TemporaryFolder instalacao;
    FakeEnvironment ambiente;
    test::ScriptedUi ui;
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<ContextoJanelas> contexto;
    std::unique_ptr<ServicosModulo> servicos;
};

const char* const kPerguntaPublicar = "PUBLICAR WEB ?";

// Closing the preview of a print whose dates agree with the chosen quarter
// asks about publication; "Sim" stores the printed PDF for that quarter with
// its audit row. Free dates, or dates the quarter does not hold, never ask.
TEST_F(ServicosModuloTest, AQuarterPrintOffersPublicationWhenThePreviewCloses) {
    iniciaServicos();
    TFrmQuadroGeral dialogo(*contexto, 0);
    dialogo.show();

    struct Caso {
        const char* nome;
        int trimestre;  // -1: free dates
        const char* fim;
        std::vector<Answer> respostas;  // signatures, then publication
        bool pergunta;
        int linhas;
    };
    const Caso casos[] = {
        {"datas livres", -1, "31/03/2026", {Answer::No}, false, 0},
        {"datas fora do trimestre", 0, "28/02/2026", {Answer::No}, false, 0},
        {"trimestre, Não", 0, "31/03/2026", {Answer::No, Answer::No}, true, 0},
        {"trimestre, Sim", 0, "31/03/2026", {Answer::No, Answer::Yes}, true, 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ui = test::ScriptedUi(caso.respostas);
        dialogo.cbMesRef()->setCurrentIndex(caso.trimestre);
        dialogo.evDataIni()->setText("01/01/2026");
        dialogo.evDataFim()->setText(caso.fim);
        size_t perguntasNaPrevia = 0;
        QuandoModal("VisualizacaoRelatorio", [&](QWidget* janela) {
            perguntasNaPrevia = ui.questions().size();
            qobject_cast<QDialog*>(janela)->accept();
        });
        dialogo.BtnImprimirClick();
        test::EsperaAte([&] { return !dialogo.imprimindo(); });

        EXPECT_EQ(perguntasNaPrevia, 1u) << "only the signature question comes before the preview";
        ASSERT_EQ(ui.questions().size(), caso.pergunta ? 2u : 1u);
        if (caso.pergunta) {
            EXPECT_EQ(ui.questions()[1].title, kPerguntaPublicar);
            EXPECT_EQ(ui.questions()[1].text, "Deseja publicar ou republicar esse relatório no Portal da Transparência?");
        }
        EXPECT_TRUE(ui.scriptDone());
        const bool avisouDatas = !ui.messages().empty() && ui.messages()[0].text == kMensagemDatasForaDoTrimestre;
        EXPECT_EQ(avisouDatas, std::string(caso.nome) == "datas fora do trimestre");
        EXPECT_EQ(conta("TAB_TRANSP_WEB"), caso.linhas);
        EXPECT_EQ(conta("LOG_DB"), caso.linhas);
    }

    const fb::ResultSet linha = dm->Conexao.query("SELECT CODIGOREL, PERIODO, ENTIDADE, PDF FROM TAB_TRANSP_WEB");
    ASSERT_EQ(linha.rows.size(), 1u);
    EXPECT_EQ(linha.rows[0][0].asString(), "QUADRO 1_ENSINO");
    EXPECT_EQ(linha.rows[0][1].asString(), "1 - Janeiro - Fevereiro - Março");
    EXPECT_EQ(linha.rows[0][2].asString(), "1");
    EXPECT_EQ(linha.rows[0][3].asBytes().data.substr(0, 5), "%PDF-");
}

TEST_F(ServicosModuloTest, WithoutTheModulesServicesAQuarterPrintIsNotPublished) {
    TFrmQuadroGeral dialogo(*contexto, 0);
    dialogo.show();
    dialogo.cbMesRef()->setCurrentIndex(0);
    ui.willAnswer(Answer::No);  // signatures
    QuandoModal("VisualizacaoRelatorio", [](QWidget* janela) { qobject_cast<QDialog*>(janela)->accept(); });
    dialogo.BtnImprimirClick();
    test::EsperaAte([&] { return !dialogo.imprimindo(); });
    EXPECT_EQ(ui.questions().size(), 1u);
    EXPECT_EQ(conta("TAB_TRANSP_WEB"), 0);
}

// The form-show hook reports the signature form's page view for the session's
// login, with this machine's screen and the entity's place. The collection
// address is the local server, so nothing leaves the machine.
TEST_F(ServicosModuloTest, ShowingTheSignatureFormReportsItsPageView) {
    test::ServidorHttpLocal servidor;
    ambiente.variables["VESTRANA_GA_PROPRIEDADE"] = "G-TESTE12345";
    ambiente.variables["VESTRANA_GA_ENDERECO"] = servidor.endereco();
    const AmbienteAnalytics maquina = AmbienteDaMaquina(*dm);
    EXPECT_TRUE(std::regex_match(maquina.resolucao, std::regex("[1-9][0-9]*x[1-9][0-9]*"))) << maquina.resolucao;
    EXPECT_TRUE(std::regex_match(maquina.profundidadeCor, std::regex("[1-9][0-9]*-bits"))) << maquina.profundidadeCor;
    EXPECT_EQ(maquina.arquivoIni, instalacao.file("Tavo.ini"));
    if (!maquina.online()) GTEST_SKIP() << "sem interface de rede: o cliente não envia nada";

    // The process's client must be this test's, pointed at the local server.
    TGoogleAnalytics& cliente = TGoogleAnalytics::New("", "", [&] { return AmbienteDaMaquina(*dm); });
    ASSERT_EQ(cliente.URL(), servidor.endereco() + "/g/collect");

    iniciaServicos();
    QuandoModal("FDefineAssina", [](QWidget* janela) { janela->close(); });
    contexto->extensoes.abreDefineAssina(*contexto, nullptr, "1");
    cliente.AguardaEnvios();

    const auto pedidos = servidor.pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    auto parametros = pedidos[0].parametros;
    EXPECT_EQ(parametros["dl"], "TFDefineAssina");
    EXPECT_EQ(parametros["uid"], "MARIA");
    EXPECT_EQ(parametros["sr"], maquina.resolucao);
    EXPECT_EQ(parametros["sd"], maquina.profundidadeCor);
    EXPECT_EQ(parametros["geoid"], "SÃO TOMÉ,MG,Brasil");
    EXPECT_THAT(parametros["an"], ::testing::StartsWith("Zivezu "));
}

}  // namespace
}  // namespace vestrana
