// The signature form driven offscreen against a real database: the entity
// list, the stored slots, the role fill, "&Confirmar" and what the stored
// document then holds. With VESTRANA_CAPTURA set to a folder, the form's
// picture is written there (definicao_assinaturas.png) to be looked at.
#include "app/UDefineAssina.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include "app/contexto_janelas.h"
#include "data/BaseDados.h"
#include "quadros/motor/calculo.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

// Creates the QApplication once per process and returns early if one exists already, so each
// test's SetUp can call it. A platform chosen in the environment wins over offscreen.
void GaranteAplicacao() {
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these must
    // be static rather than locals of this call.
    static int argc = 1;
    static char nome[] = "vestrana-tests";
    static char* argv[] = {nome, nullptr};
    // Never destroyed: tearing Qt down among the other statics at exit crashes.
    new QApplication(argc, argv);
}

// Gives each test its own database, scripted answers and data module. Members are destroyed in
// reverse order of declaration, so `contexto_` goes before the `dm_` it refers to, and `dm_`
// before `ui_` and `db_`.
class FormularioAssinaturas : public ::testing::Test {
protected:
    void SetUp() override {
        GaranteAplicacao();
        // Entity 1 has the name, post and CPF columns that the role fill reads; 10 and 100 have a
        // name only. The three codes begin with the same digit, so a lookup that matched by prefix
        // would show up as one entity's signatures under another.
        db_.exec(
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_AUTORID, CARGO_AUTORID, CPF_AUTORID, NOME_CONT, CARGO_CONTADOR, "
            "CPF_CONT) VALUES (1, 'PREFEITURA MUNICIPAL', 'HELENA MARTINS', 'PREFEITA MUNICIPAL', '321.654.987-00', "
            "'RAFAEL ARAÚJO', 'CONTADOR CRC 1SP234567', '456.789.123-11')");
        db_.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (10, 'FUNDO MUNICIPAL')");
        db_.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (100, 'CÂMARA MUNICIPAL')");
        dm_ = std::make_unique<Tdm>(db_.params(), db_.folder() + "/", ui_);
        contexto_ = std::make_unique<ContextoJanelas>(*dm_, Motor::Memoria);
    }

    std::string texto(QLineEdit* edit) { return edit->text().toStdString(); }

    test::TestDatabase db_;
    test::ScriptedUi ui_;
    std::unique_ptr<Tdm> dm_;
    std::unique_ptr<ContextoJanelas> contexto_;
};

TEST_F(FormularioAssinaturas, FirstUseListsEntitiesAndShowsEmptyTickedSlots) {
    TFDefineAssina form(*contexto_);
    // Three entities were inserted; the fourth entry is "0 - CONSOLIDADO", which has no row in
    // TABEMPRESA.
    ASSERT_EQ(form.cboEmp->count(), 4);
    EXPECT_EQ(form.cboEmp->itemText(0).toStdString(), "0 - CONSOLIDADO");
    EXPECT_EQ(form.cboEmp->itemText(3).toStdString(), "100 - CÂMARA MUNICIPAL");
    EXPECT_EQ(form.cboEmp->currentIndex(), 0);
    EXPECT_EQ(form.VarCodEMP, "0");
    for (const auto& painel : form.paineis) {
        EXPECT_TRUE(painel.mostra->isChecked());
        EXPECT_TRUE(painel.nome->text().isEmpty());
        EXPECT_EQ(painel.tipo->currentIndex(), 0);
    }
    EXPECT_TRUE(db_.connection().query("SELECT * FROM XMLFORFILES").empty()) << "nothing stored before Confirmar";
}

TEST_F(FormularioAssinaturas, RoleFillsTheSlotAndConfirmStoresWhatTheFormShows) {
    TFDefineAssina form(*contexto_);
    ASSERT_TRUE(form.SelecionaEntidade("1"));
    EXPECT_EQ(form.VarCodEMP, "1");
    auto& esquerda = form.paineis[0];
    auto& centro = form.paineis[1];
    auto& direita = form.paineis[2];
    // Changing the index fires the form's own handler, which copies the chosen role's columns of
    // the selected entity into the slot. The entity must therefore be selected before the role.
    esquerda.tipo->setCurrentIndex(1);  // AUTORIDADE
    EXPECT_EQ(texto(esquerda.nome), "HELENA MARTINS");
    EXPECT_EQ(texto(esquerda.cargo), "PREFEITA MUNICIPAL");
    EXPECT_EQ(texto(esquerda.cpf), "321.654.987-00");
    centro.tipo->setCurrentIndex(2);  // CONTADOR
    EXPECT_EQ(texto(centro.nome), "RAFAEL ARAÚJO");
    EXPECT_EQ(texto(centro.cargo), "CONTADOR CRC 1SP234567");
    // Unticking the slot must not drop its contents: the second form below expects it unticked and
    // still with role index 2.
    centro.mostra->setChecked(false);
    // Typed as a user would, the accented letter included.
    QTest::keyClicks(direita.nome, "cl");
    // The letter travels as the event's text with key code 0, since the edit inserts the text and
    // needs no key for it.
    QKeyEvent acento(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("á"));
    QApplication::sendEvent(direita.nome, &acento);
    QTest::keyClicks(direita.nome, "udia fonseca");
    EXPECT_EQ(texto(direita.nome), "CLÁUDIA FONSECA") << "the edits take upper case";
    // This slot stays at role index 0, so the values typed by hand are what has to be stored for
    // it.
    direita.cargo->setText("SECRETÁRIA DE EDUCAÇÃO");

    if (const QByteArray pasta = qgetenv("VESTRANA_CAPTURA"); !pasta.isEmpty()) {
        form.resize(form.sizeHint());
        form.grab().save(QString::fromUtf8(pasta) + "/definicao_assinaturas.png");
    }
    form.BtnConfirma->click();
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].text, "Salvo com Sucesso!");

    // Another session of the form reads back what was confirmed.
    TFDefineAssina outro(*contexto_);
    // The second form shares only the context with the first and its widgets start afresh, so what
    // it shows for entity 1 has come from storage.
    outro.SelecionaEntidade("1");
    EXPECT_EQ(texto(outro.paineis[0].nome), "HELENA MARTINS");
    EXPECT_EQ(outro.paineis[0].tipo->currentIndex(), 1);
    EXPECT_FALSE(outro.paineis[1].mostra->isChecked());
    EXPECT_EQ(outro.paineis[1].tipo->currentIndex(), 2);
    EXPECT_EQ(texto(outro.paineis[2].nome), "CLÁUDIA FONSECA");
    EXPECT_EQ(texto(outro.paineis[2].cargo), "SECRETÁRIA DE EDUCAÇÃO");
    EXPECT_EQ(outro.paineis[2].tipo->currentIndex(), 0);

    // Entity 10 is not entity 100, nor entity 1.
    outro.SelecionaEntidade("10");
    EXPECT_EQ(outro.VarCodEMP, "10");
    EXPECT_TRUE(outro.paineis[0].nome->text().isEmpty());
    outro.SelecionaEntidade("100");
    EXPECT_EQ(outro.VarCodEMP, "100");
    EXPECT_TRUE(outro.paineis[0].nome->text().isEmpty());
}

TEST_F(FormularioAssinaturas, RoleOnTheConsolidatedEntryKeepsTheStoredValues) {
    TFDefineAssina form(*contexto_);
    // No entity is selected here, so the form is still on entry 0, where it opens.
    form.paineis[0].nome->setText("NOME DIGITADO");
    form.paineis[0].tipo->setCurrentIndex(2);
    EXPECT_TRUE(form.paineis[0].nome->text().isEmpty()) << "entity 0 has no row: the stored (empty) slot comes back";
}

TEST_F(FormularioAssinaturas, RefusedStoreShowsTheErrorAndKeepsTheValues) {
    db_.exec("CREATE EXCEPTION E_RECUSA 'recusado'");
    // The trigger makes the database itself refuse the insert, so the error takes the same path as
    // a real failure. The exception has to be created first, because the trigger's body names it.
    db_.exec("CREATE TRIGGER TBI_XML_RECUSA FOR XMLFORFILES ACTIVE BEFORE INSERT POSITION 0 AS BEGIN EXCEPTION E_RECUSA; END");
    TFDefineAssina form(*contexto_);
    form.SelecionaEntidade("1");
    form.paineis[0].nome->setText("HELENA");
    form.BtnConfirmaClick();
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].type, DialogType::Error);
    EXPECT_NE(ui_.messages()[0].text, "Salvo com Sucesso!");
    EXPECT_EQ(texto(form.paineis[0].nome), "HELENA");
    // The typed name stays on the form for another try, while the refused insert leaves no row
    // behind.
    EXPECT_TRUE(db_.connection().query("SELECT * FROM XMLFORFILES").empty());
}

TEST_F(FormularioAssinaturas, ClosingClosesTheSignatureDataset) {
    TFDefineAssina form(*contexto_);
    // The dataset belongs to `dm_`, which outlives the form, so destroying the form would not by
    // itself close it; the close button has to.
    ASSERT_TRUE(dm_->CdsAssinatura.active());
    form.BtnFecha->click();
    EXPECT_FALSE(dm_->CdsAssinatura.active());
}

}  // namespace
}  // namespace vestrana
