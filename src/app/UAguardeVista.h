#pragma once
// TfrmAguardeVista: the borderless banner that asks the user to wait while a
// report is computed. It shows the busy cursor while visible and blocks the
// other windows' input; it paints itself when shown, handling no other event.
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vestrana {

class TfrmAguardeVista : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAguardeVista(QWidget* pai = nullptr);
    ~TfrmAguardeVista() override;

    // Lmens1's text.
    void defineMensagem(const QString& texto);
    // A "Cancelar" button that runs `cancela`, pressed once: after it the
    // window says the task is being cancelled until the task hides it.
    // Empty: no button.
    void defineCancelamento(std::function<void()> cancela);

    // The live wait window, nullptr when there is none.
    static TfrmAguardeVista* atual();

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    QLabel* lblCaption_;
    QLabel* Lmens1_;
    QLabel* Image1_;
    QProgressBar* Progress_;
    QPushButton* btnCancelar_;
    std::function<void()> cancela_;
};

}  // namespace vestrana
