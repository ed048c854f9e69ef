#pragma once
// TFrmPrincipalEnsino: the module's frame. A multiple-document window with
// the settings menu, the side bar's "&Demonstrativos", a top band with the
// exit button and a five-panel status bar.
#include <QMainWindow>

#include "app/contexto_janelas.h"

class QAction;
class QLabel;
class QMdiArea;
class QToolButton;

namespace vestrana {

class Tdm;

class TFrmPrincipalEnsino : public QMainWindow {
    Q_OBJECT
public:
    // `argumentos` are the launch arguments (0 = the executable's path).
    TFrmPrincipalEnsino(ContextoJanelas& contexto, QStringList argumentos, QWidget* pai = nullptr);

    void btnAnexosClick();
    // Opens "Evolução do Exercício" in place of the window in front.
    void btnEvolucaoClick();
    void SpeedButton1Click();

    QMdiArea* mdi() const { return mdi_; }
    QLabel* painelStatus(int i) const { return paineis_[i]; }
    QAction* acaoQuadro2() const { return acaoQuadro2_; }
    QAction* AcDefineAssina() const { return AcDefineAssina_; }
    QToolButton* btnAnexos() const { return btnAnexos_; }
    QToolButton* btnEvolucao() const { return btnEvolucao_; }
    // The window in front of the area (the catalogue, the evolution), nullptr
    // when none.
    QWidget* janelaNaArea() const;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormShow();
    void montaMenu();
    QWidget* montaBarraLateral();
    QWidget* montaFaixaSuperior();
    void montaStatus();
    void abreNaArea(QWidget* janela);

    ContextoJanelas& contexto_;
    Tdm& dm_;
    QStringList argumentos_;
    QMdiArea* mdi_;
    QLabel* paineis_[5] = {};
    QAction* acaoQuadro2_ = nullptr;
    QAction* AcDefineAssina_ = nullptr;
    QToolButton* btnAnexos_ = nullptr;
    QToolButton* btnEvolucao_ = nullptr;
    bool mostrada_ = false;
};

}  // namespace vestrana
