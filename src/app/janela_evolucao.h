#pragma once
// "Evolução do Exercício": the chart of the minimums month by month above
// their table, and under it each minimum projected to 31/12 (a double click
// on a projected amount opens its origin), with the choice of unit and
// saving the chart as PNG or PDF.
// The computation runs off the interface thread behind the wait window, on a
// connection of the window's own, as a print does.
#include <QWidget>

#include <optional>

#include "app/tarefa_janela.h"
#include "data/firebird/connection.h"
#include "quadros/evolucao_exercicio.h"
#include "quadros/motor/calculo.h"
#include "quadros/projecao_exercicio.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QTableWidget;

QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace vestrana {

class Tdm;
struct ContextoJanelas;

class JanelaEvolucao : public QWidget {
    Q_OBJECT
public:
    explicit JanelaEvolucao(ContextoJanelas& contexto, QWidget* pai = nullptr);
    ~JanelaEvolucao() override;

    // Computes the exercise up to the journal's last date in the chosen
    // unit on a worker and shows it when it ends; a failure is told to the
    // user and the window stays.
    void calcula();
    bool calculando() const { return calculo_.ativa(); }
    // Writes the chart, PNG or PDF by the file's extension.
    void salva(const QString& arquivo);

    QTableWidget* tabela() const { return tabela_; }
    QTableWidget* tabelaProjecao() const { return tabelaProjecao_; }
    QLabel* premissa() const { return premissa_; }
    const std::optional<ProjecaoExercicio>& projecao() const { return projecao_; }
    // The origin window of the projected amount in `linha`, `coluna` of the
    // projection's table; nothing for a cell that holds no amount.
    void mostraOrigem(int linha, int coluna);
    QButtonGroup* unidade() const { return unidade_; }
    const std::optional<EvolucaoExercicio>& evolucao() const { return evolucao_; }

private:
    void mostra();
    void preencheTabela();
    void preencheProjecao();
    void salvaComDialogo(const QString& filtro, const QString& extensao);

    Tdm& dm_;
    Motor motor_;
    fb::Connection conexao_;
    std::optional<EvolucaoExercicio> evolucao_;
    std::optional<ProjecaoExercicio> projecao_;
    QLabel* periodo_;
    QButtonGroup* unidade_;
    QChartView* grafico_;
    QTableWidget* tabela_;
    QTableWidget* tabelaProjecao_;
    QLabel* premissa_;
    QPushButton* salvaPng_;
    QPushButton* salvaPdf_;
    // Last: it goes first, waiting for the worker that reads on conexao_.
    TarefaJanela calculo_{*this, dm_};
};

}  // namespace vestrana
