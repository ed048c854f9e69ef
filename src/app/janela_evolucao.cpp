/*
 * Computes the exercise's evolution and its projection together on a worker, then draws them as a
 * chart and two tables. calcula fills temporary results, moves them into evolucao_ and projecao_
 * as a pair, and mostra redraws everything from those two members. Saving reuses the stored
 * results, while mostraOrigem recomputes a single amount to explain it. The worker and
 * mostraOrigem share conexao_, so only one of them may use it at a time. Reconnection also waits
 * for the worker first.
 */
#include "app/janela_evolucao.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <memory>

#include "app/contexto_janelas.h"
#include "app/janela_origem.h"
#include "app/trata_excecao.h"
#include "base/display_mask.h"
#include "data/BaseDados.h"
#include "quadros/evolucao_tabela.h"
#include "quadros/projecao_origem.h"
#include "quadros/projecao_tabela.h"
#include "quadros/unidade.h"
#include "reports/evolucao/grafico_evolucao.h"
#include "reports/evolucao/relatorio_evolucao.h"

namespace vestrana {

namespace {

const QColor kAbaixoDoMinimo(170, 30, 30);

// The projection's table: the minimum, then its amounts (ColunasProjecao).
constexpr int kColunasAntesDosValores = 1;

// The flags leave out editing, so each cell can be selected and copied from but not changed. The
// caller hands the item to a table, which then owns it.
QTableWidgetItem* celula(const QString& texto, Qt::Alignment alinhamento) {
    auto* item = new QTableWidgetItem(texto);
    item->setTextAlignment(alinhamento | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

JanelaEvolucao::JanelaEvolucao(ContextoJanelas& contexto, QWidget* pai)
    : QWidget(pai), dm_(contexto.dm), motor_(contexto.motor) {
    setObjectName("JanelaEvolucao");
    setWindowTitle("Evolução do Exercício");
    // Opened before any widget is built and before the reconnection callback is registered, so a
    // failure here leaves the constructor with nothing to unregister.
    conexao_.open(dm_.Conexao.params());

    auto* titulo = new QLabel("Evolução do Exercício - Aplicações Mínimas em Educação");
    QFont fonteTitulo = titulo->font();
    fonteTitulo.setPointSize(fonteTitulo.pointSize() + 3);
    fonteTitulo.setBold(true);
    titulo->setFont(fonteTitulo);
    periodo_ = new QLabel;

    unidade_ = new QButtonGroup(this);
    auto* linhaUnidade = new QHBoxLayout;
    linhaUnidade->addWidget(new QLabel("Unidade:"));
    for (const Unidade& unidade : kUnidades) {
        auto* opcao = new QRadioButton(unidade.texto());
        // Each button's id is the unit's index, which calcula later reads back through checkedId.
        unidade_->addButton(opcao, unidade.indice());
        linhaUnidade->addWidget(opcao);
    }
    // Makes sure checkedId finds a selection from the start; it returns -1 when no button is
    // checked. This relies on kUnidades holding a unit with index 0.
    unidade_->button(0)->setChecked(true);
    salvaPng_ = new QPushButton("Salvar P&NG...");
    salvaPdf_ = new QPushButton("Salvar P&DF...");
    auto* fechar = new QPushButton("&Fechar");
    auto* cabecalho = new QHBoxLayout;
    auto* textos = new QVBoxLayout;
    textos->addWidget(titulo);
    textos->addWidget(periodo_);
    cabecalho->addLayout(textos, 1);
    cabecalho->addLayout(linhaUnidade);
    cabecalho->addSpacing(16);
    cabecalho->addWidget(salvaPng_);
    cabecalho->addWidget(salvaPdf_);
    cabecalho->addWidget(fechar);

    grafico_ = new QChartView;
    grafico_->setRenderHint(QPainter::Antialiasing);
    grafico_->setMinimumHeight(300);
    tabela_ = new QTableWidget;
    tabela_->setObjectName("tabelaEvolucao");
    tabela_->verticalHeader()->setVisible(false);
    tabela_->setAlternatingRowColors(true);
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont fonteTabela = tabela_->font();
    // One point below the default, so more columns fit; the projection's table takes the same
    // font.
    fonteTabela.setPointSizeF(fonteTabela.pointSizeF() - 1);
    tabela_->setFont(fonteTabela);

    tabelaProjecao_ = new QTableWidget;
    tabelaProjecao_->setObjectName("tabelaProjecao");
    tabelaProjecao_->verticalHeader()->setVisible(false);
    tabelaProjecao_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelaProjecao_->setFont(fonteTabela);
    tabelaProjecao_->setToolTip("Duplo clique num valor: a origem do valor");
    tabelaProjecao_->setWordWrap(false);
    auto* tituloProjecao = new QLabel("Projeção até 31/12 - o que falta liquidar para cada mínimo");
    QFont fonteProjecao = tituloProjecao->font();
    fonteProjecao.setBold(true);
    tituloProjecao->setFont(fonteProjecao);
    premissa_ = new QLabel;
    premissa_->setObjectName("premissaProjecao");
    premissa_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(cabecalho);
    layout->addWidget(grafico_, 3);
    layout->addWidget(tabela_, 2);
    layout->addWidget(tituloProjecao);
    layout->addWidget(tabelaProjecao_);
    layout->addWidget(premissa_);
    resize(1200, 800);

    // idClicked comes only from a user's click, so the default selection made above starts no
    // computation.
    connect(unidade_, &QButtonGroup::idClicked, this, [this] { calcula(); });
    connect(tabelaProjecao_, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int coluna) { mostraOrigem(linha, coluna); });
    connect(salvaPng_, &QPushButton::clicked, this, [this] { salvaComDialogo("Imagem PNG (*.png)", ".png"); });
    connect(salvaPdf_, &QPushButton::clicked, this, [this] { salvaComDialogo("Documento PDF (*.pdf)", ".pdf"); });
    // As a window of its own it closes itself. Placed inside another widget, it closes that parent
    // instead, as closing only itself would leave an empty frame behind.
    connect(fechar, &QPushButton::clicked, this, [this] { window() == this ? close() : parentWidget()->close(); });
    // Puts the window in its empty state, with saving disabled, until calcula delivers a result.
    mostra();
    // The window's own connection is renewed with the module's (after the
    // computation on it has ended).
    dm_.AoReconectar(this, [this] {
        // Waiting comes first because the worker reads through this same connection; reopening it
        // during a run would take it away from a query in progress.
        calculo_.aguarda();
        conexao_.reopen();
    });
}

// The background task, declared last, waits for the worker and closes the
// wait window as it goes.
JanelaEvolucao::~JanelaEvolucao() { dm_.DeixaDeReconectar(this); }

void JanelaEvolucao::calcula() {
    // Also protects conexao_, which serves one computation at a time.
    if (calculando()) return;
    try {
        // The unit and exercise are copied into the request here, on the interface thread, so a
        // click on another unit during the run does not change what is being computed.
        const PedidoEvolucao pedido{dm_.CADCLI->Exercicio(), std::nullopt, unidade_->checkedId(),
                                    dm_.CADCLI->Exercicio()};
        // The worker writes to these shared objects and not to the members, so the window keeps
        // showing and saving the previous result while the new one is made.
        auto resultado = std::make_shared<EvolucaoExercicio>();
        auto projecao = std::make_shared<ProjecaoExercicio>();
        calculo_.inicia(
            [this, pedido, resultado, projecao](Ui& ui) {
                // One computation: the projection reads the journal the table read.
                const Calculo calculo(conexao_, motor_);
                *resultado = CalculaEvolucao(calculo, ui, pedido);
                *projecao = CalculaProjecao(calculo, *resultado);
            },
            [this, resultado, projecao] {
                // Both members are replaced in the same step: the chart, the tables and the saved
                // document must come from one run.
                evolucao_ = std::move(*resultado);
                projecao_ = std::move(*projecao);
            },
            [this] { mostra(); });
    } catch (...) {
        TrataExcecao(dm_, std::current_exception());
        // Redraws from whatever result the members still hold, so the window remains usable when
        // the task could not be started.
        mostra();
    }
}

void JanelaEvolucao::mostra() {
    salvaPng_->setEnabled(evolucao_.has_value());
    salvaPdf_->setEnabled(evolucao_.has_value());
    // Without a result the chart and tables are left alone, since the functions below dereference
    // evolucao_ without testing it.
    if (!evolucao_) {
        periodo_->setText("Nenhum período calculado.");
        return;
    }
    periodo_->setText(QString::fromStdString("Exercício " + evolucao_->anoExercicio + " - período de 01/01/" +
                                             evolucao_->anoExercicio + " até " + evolucao_->ate.toString() +
                                             " - percentuais sobre a despesa liquidada"));
    // Fetched before setChart, because afterwards the view no longer gives access to the old
    // chart.
    QChart* anterior = grafico_->chart();
    // release gives up the pointer's ownership, which setChart then passes to the view; deleting
    // the chart here as well would free it twice.
    QChart* grafico = report::CriaGraficoEvolucao(*evolucao_, projecao_ ? &*projecao_ : nullptr).release();
    grafico->setTitle("");  // the window says what the projection assumes under its table
    grafico_->setChart(grafico);
    delete anterior;  // the view hands back its chart without deleting it
    preencheTabela();
    // Dereferences projecao_ without a test, which holds because calcula assigns it together with
    // evolucao_.
    preencheProjecao();
}

void JanelaEvolucao::preencheTabela() {
    const auto& colunas = ColunasEvolucao();
    tabela_->clear();
    // One column more than the amounts, for the month: amount c sits in table column c + 1.
    tabela_->setColumnCount(static_cast<int>(colunas.size()) + 1);
    tabela_->setRowCount(static_cast<int>(evolucao_->meses.size()));
    QStringList titulos{"Mês"};
    for (const ColunaEvolucao& coluna : colunas) titulos << QString::fromUtf8(coluna.titulo);
    tabela_->setHorizontalHeaderLabels(titulos);

    for (int linha = 0; linha < tabela_->rowCount(); ++linha) {
        const MesEvolucao& mes = evolucao_->meses[static_cast<std::size_t>(linha)];
        tabela_->setItem(linha, 0, celula(QString::fromStdString(MesDaLinha(mes)), Qt::AlignLeft));
        // Columns are told apart by field name: in one ending in "_FALTA", 1500 is painted red,
        // while 0 or a negative amount keeps the normal colour.
        for (std::size_t c = 0; c < colunas.size(); ++c) {
            const double valor = colunas[c].valor(mes);
            const std::string texto = FormatFloat(colunas[c].percentual ? "0.00 %" : "#,0.00;-#,0.00", valor);
            QTableWidgetItem* item = celula(QString::fromStdString(texto), Qt::AlignRight);
            // What is still missing stands out.
            if (std::string_view(colunas[c].campo).ends_with("_FALTA") && valor > 0) item->setForeground(kAbaixoDoMinimo);
            tabela_->setItem(linha, static_cast<int>(c) + 1, item);
        }
    }
    // Every figure whole, never cut short; the month takes what width is left.
    tabela_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all sections, which would otherwise overwrite the stretch given to
    // the month.
    tabela_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void JanelaEvolucao::preencheProjecao() {
    const auto& colunas = ColunasProjecao();
    tabelaProjecao_->clear();
    // The last extra column is for the note. With 5 amounts there are 7 columns: the minimum in 0,
    // the amounts in 1 to 5 and the note in 6.
    tabelaProjecao_->setColumnCount(static_cast<int>(colunas.size()) + kColunasAntesDosValores + 1);
    tabelaProjecao_->setRowCount(static_cast<int>(projecao_->minimos.size()));
    QStringList titulos{"Mínimo"};
    for (const ColunaProjecao& coluna : colunas) titulos << QString::fromUtf8(coluna.titulo);
    titulos << "Observação";
    tabelaProjecao_->setHorizontalHeaderLabels(titulos);
    for (int linha = 0; linha < tabelaProjecao_->rowCount(); ++linha) {
        const ProjecaoMinimo& minimo = projecao_->minimos[static_cast<std::size_t>(linha)];
        tabelaProjecao_->setItem(linha, 0, celula(QString::fromUtf8(minimo.minimo->nome), Qt::AlignLeft));
        for (std::size_t c = 0; c < colunas.size(); ++c) {
            // The column holds a pointer to a member, so the same loop picks a different amount of
            // minimo for each column without naming them.
            const double valor = (minimo.*colunas[c].valor).valor;
            QTableWidgetItem* item = celula(QString::fromStdString(FormatFloat("#,0.00;-#,0.00", valor)), Qt::AlignRight);
            if (std::string_view(colunas[c].campo) == "FALTA" && valor > 0) item->setForeground(kAbaixoDoMinimo);
            tabelaProjecao_->setItem(linha, static_cast<int>(c) + kColunasAntesDosValores, item);
        }
        // The monthly amount's sentence, as the check writes it, and any note.
        const std::string frase = FraseDaProjecao(minimo, *projecao_);
        const std::string nota = NotaDaProjecao(minimo);
        const QString texto = QString::fromStdString(nota.empty() ? frase : frase + " " + nota);
        QTableWidgetItem* observacao = celula(texto, Qt::AlignLeft);
        // Wrapping is off in this table, so the tooltip is where a long note can be read whole.
        observacao->setToolTip(texto);
        tabelaProjecao_->setItem(linha, static_cast<int>(colunas.size()) + kColunasAntesDosValores, observacao);
    }
    // Every row in sight, the note taking what width is left.
    tabelaProjecao_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabelaProjecao_->horizontalHeader()->setSectionResizeMode(tabelaProjecao_->columnCount() - 1, QHeaderView::Stretch);
    // Done before the height is computed, because the vertical header's length is the sum of the
    // row heights.
    tabelaProjecao_->resizeRowsToContents();
    // Header, rows, both frame edges and room for a horizontal scroll bar, reserved even when it
    // is not visible. A header of 24, rows totalling 120, a frame of 1 and a bar of 16 give 24 +
    // 120 + 2 + 16 = 162 pixels.
    tabelaProjecao_->setFixedHeight(tabelaProjecao_->horizontalHeader()->sizeHint().height() +
                                    tabelaProjecao_->verticalHeader()->length() + 2 * tabelaProjecao_->frameWidth() +
                                    tabelaProjecao_->horizontalScrollBar()->sizeHint().height());
    premissa_->setText(QString::fromStdString(PremissaDaProjecao(*projecao_)));
}

void JanelaEvolucao::mostraOrigem(int linha, int coluna) {
    const auto& colunas = ColunasProjecao();
    // Turns a table column into an index in ColunasProjecao. The minimum's column 0 becomes -1,
    // and with 5 amounts the note's column 6 becomes 5; both fall outside the range tested next.
    const int valor = coluna - kColunasAntesDosValores;
    // A double click during a run is ignored, because the origin would be read on the connection
    // the worker is using.
    if (!projecao_ || calculando() || linha < 0 || linha >= static_cast<int>(projecao_->minimos.size()) || valor < 0 ||
        valor >= static_cast<int>(colunas.size()))
        return;
    const ProjecaoMinimo& minimo = projecao_->minimos[static_cast<std::size_t>(linha)];
    // Date and unit come from the projection on screen, not from the radio buttons, so the
    // explanation matches the number that was clicked. The row is identified by its percentage as
    // text, 25 becoming "25", and the amount by its column's field.
    const PedidoOrigemProjecao pedido{evolucao_->anoExercicio,
                                      projecao_->ate,
                                      projecao_->grUnidIndex,
                                      "cdsProjecao",
                                      {{"MINIMO", FormatFloat("0", minimo.minimo->percentual)}},
                                      colunas[static_cast<std::size_t>(valor)].campo};
    try {
        // Computed again with every origin recorded, in a snapshot of its own.
        const auto origem = [&] {
            // Lives only inside this lambda, so the wait window is gone before the origin dialog
            // is built and run.
            const WaitWindow aguarde(dm_.ui(), "Aguarde...");
            return OrigemDaProjecao(conexao_, motor_, pedido);
        };
        JanelaOrigem janela(origem(), this);
        // Called before exec, which blocks until the dialog is closed.
        janela.mostraPrimeiraSoma();
        janela.exec();
    } catch (...) {
        TrataExcecao(dm_, std::current_exception());
    }
}

void JanelaEvolucao::salva(const QString& arquivo) {
    if (!evolucao_) return;
    try {
        // Builds the document from the stored results without querying again, so the file carries
        // the figures on screen even if the journal has changed since.
        GravaEvolucao(DocumentoEvolucao(dm_, *evolucao_, projecao_), arquivo.toStdString());
    } catch (...) {
        TrataExcecao(dm_, std::current_exception());
    }
}

void JanelaEvolucao::salvaComDialogo(const QString& filtro, const QString& extensao) {
    if (!evolucao_) return;
    // For exercise 2024 and ".png" the suggested name is evolucao-2024.png.
    const QString sugerido = QString::fromStdString("evolucao-" + evolucao_->anoExercicio) + extensao;
    const QString arquivo = QFileDialog::getSaveFileName(this, "Salvar gráfico", sugerido, filtro);
    // An empty name means the user cancelled the dialog.
    if (!arquivo.isEmpty()) salva(arquivo);
}

}  // namespace vestrana
