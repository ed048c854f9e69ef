#pragma once
// TfrmAguardeVista: the borderless banner that asks the user to wait while a
// report is computed. It shows the busy cursor while visible and blocks the
// other windows' input; it paints itself when shown, handling no other event.
#include <QWidget>

class QLabel;
class QProgressBar;

namespace vestrana {

class TfrmAguardeVista : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAguardeVista(QWidget* pai = nullptr);
    ~TfrmAguardeVista() override;

    // Lmens1's text.
    void defineMensagem(const QString& texto);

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
};

}  // namespace vestrana
