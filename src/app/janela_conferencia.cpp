/*
 * Lets the user choose a period, runs the check before signing on a worker and shows its result as
 * a coloured tree. Choosing a quarter only fills the two date fields; Confere reads the period
 * back from those fields, so typed dates and quarters follow one path. The worker leaves its
 * result in shared storage, and mostra rebuilds the list from it afterwards. The widgets are
 * touched only outside the worker function.
 */
#include "app/janela_conferencia.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>
#include <optional>


#include "app/UQuadroGeral.h"
#include "app/listas_periodo.h"
#include "app/trata_excecao.h"
#include "data/BaseDados.h"
#include "data/classe.cadcli.h"
#include "quadros/conferencia/conferencia.h"
#include "quadros/periodo_quadro.h"

namespace vestrana {

namespace {

const QColor kCorOk(0x1B, 0x6E, 0x20);
const QColor kCorAtencao(0xB2, 0x3C, 0x00);

// Joins the amounts into one line, as in "Empenhado: 10,00 | Pago: 8,00" for two values with those
// labels and texts.
QString textoValores(const ItemConferencia& item) {
    QStringList partes;
    for (const ValorItem& valor : item.valores)
        partes << QString::fromStdString(valor.rotulo + ": " + TextoValor(valor));
    return partes.join(" | ");
}

}  // namespace

JanelaConferencia::JanelaConferencia(Tdm& dm, QWidget* pai) : QDialog(pai), dm_(dm) {
    setObjectName("JanelaConferencia");
    setWindowTitle("Conferência antes da assinatura");
    // Read once, when the window is built: a later change of exercise in CADCLI does not reach
    // this window. It stays empty when there is no CADCLI.
    exercicio_ = dm_.CADCLI ? dm_.CADCLI->Exercicio() : std::string();

    // The widgets are created without a parent; the layout installed on the dialog further down
    // adopts them, and they are then deleted with it.
    trimestre_ = new QComboBox;
    AcrescentaTrimestres(*trimestre_);
    dataIni_ = CampoData();
    dataFim_ = CampoData();
    conferir_ = new QPushButton("&Conferir");
    conferir_->setObjectName("btnConferir");
    conferir_->setDefault(true);
    auto* sair = new QPushButton("Sair");

    auto* periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel("Trimestre:"));
    periodo->addWidget(trimestre_);
    periodo->addSpacing(16);
    periodo->addWidget(new QLabel("Período:"));
    periodo->addWidget(dataIni_);
    periodo->addWidget(new QLabel("até"));
    periodo->addWidget(dataFim_);
    periodo->addStretch();
    periodo->addWidget(conferir_);
    periodo->addWidget(sair);

    lista_ = new QTreeWidget;
    lista_->setObjectName("lista");
    lista_->setColumnCount(2);
    lista_->setHeaderLabels({"Situação", "Item"});
    lista_->setAlternatingRowColors(true);
    lista_->header()->setStretchLastSection(true);
    lista_->setColumnWidth(0, 130);

    resultado_ = new QLabel;
    resultado_->setObjectName("resultado");
    resultado_->setStyleSheet("font-weight: bold; padding: 4px;");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(periodo);
    layout->addWidget(lista_, 1);
    layout->addWidget(resultado_);
    resize(1280, 720);

    // Connected after the quarters were added, so filling the list does not run the handler.
    connect(trimestre_, &QComboBox::currentIndexChanged, this, [this] { escolheTrimestre(); });
    connect(conferir_, &QPushButton::clicked, this, [this] { Confere(); });
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
}

// conferencia_ is the last member and is therefore destroyed first, while the other members still
// exist.
JanelaConferencia::~JanelaConferencia() = default;

void JanelaConferencia::escolheTrimestre() {
    const std::optional<Trimestre> trimestre = EscolhaDaLista(*trimestre_).trimestre();
    // An entry that stands for no quarter leaves the dates already on the form untouched.
    if (!trimestre) return;
    try {
        const PeriodoQuadro periodo = PeriodoQuadro::DoTrimestre(exercicio_, *trimestre);
        dataIni_->setText(QString::fromStdString(periodo.inicio.toString()));
        dataFim_->setText(QString::fromStdString(periodo.fim.toString()));
    } catch (...) {
        TrataExcecao(dm_, std::current_exception());
    }
}

void JanelaConferencia::Confere() {
    // A second request during a run is dropped, not queued.
    if (conferindo()) return;
    try {
        const auto inicio = Date::parse(dataIni_->text().toStdString());
        const auto fim = Date::parse(dataFim_->text().toStdString());
        // Both dates must parse before they are compared, since the comparison dereferences them.
        // Equal dates pass as a one-day period; 10/03 to 09/03 is refused.
        if (!inicio || !fim || *fim < *inicio) {
            // As the period dialog says it.
            dm_.ui().message("É Necessário Informar um intervalo Válido!",
                             QApplication::applicationDisplayName().toStdString(), DialogType::Custom);
            dataIni_->setFocus();
            return;
        }
        // The exercise is the one stored at construction and is not derived from the typed dates.
        const PeriodoQuadro periodo{*inicio, *fim, 0, exercicio_};
        // Shared by the worker function and the one that shows the result, so it lives as long as
        // either of them. The optional lets the worker build the Conferencia in place when it is
        // ready.
        auto conferencia = std::make_shared<std::optional<Conferencia>>();
        conferencia_.inicia(
            [conferencia, periodo, params = dm_.Conexao.params()](Ui& ui) {
                // The parameters were copied into the lambda, so the worker opens its connection
                // without reaching into dm_, and the connection ends with this scope.
                fb::Connection conexao;
                conexao.open(params);
                conferencia->emplace(ConfereAntesDeAssinar(conexao, ui, periodo));
            },
            [this, conferencia] { mostra(**conferencia); }, {}, conferir_);
    } catch (...) {
        // Catches what fails while reading the form or starting the task; the worker's body does
        // not run inside this try on the interface thread.
        TrataExcecao(dm_, std::current_exception());
    }
}

void JanelaConferencia::mostra(const Conferencia& conferencia) {
    // Clearing deletes the previous items, so grupo has to start from null on each call.
    lista_->clear();
    QTreeWidgetItem* grupo = nullptr;
    int atencao = 0;
    for (const ItemConferencia& item : conferencia.itens) {
        // A heading is opened whenever the group differs from the item before, so the items must
        // arrive already grouped: A, A, B gives two headings, but A, B, A would give three.
        if (!grupo || grupo->text(0).toStdString() != item.grupo) {
            // Created with its parent because spanning and expanding act through the tree widget
            // and have no effect on a detached item.
            grupo = new QTreeWidgetItem(lista_, {QString::fromStdString(item.grupo)});
            QFont negrito = grupo->font(0);
            negrito.setBold(true);
            grupo->setFont(0, negrito);
            grupo->setFirstColumnSpanned(true);
            grupo->setExpanded(true);
        }
        const bool ok = item.situacao == Situacao::Ok;
        // Every state other than Ok counts, so the total agrees with the number of rows painted in
        // the attention colour.
        atencao += ok ? 0 : 1;
        auto* linha = new QTreeWidgetItem(
            grupo, {QString::fromUtf8(TextoSituacao(item.situacao)), QString::fromStdString(item.titulo)});
        linha->setForeground(0, ok ? kCorOk : kCorAtencao);
        QFont negrito = linha->font(0);
        negrito.setBold(true);
        linha->setFont(0, negrito);
        // What was found, its amounts and details, each on a line as wide as the list.
        QStringList textos{QString::fromStdString(item.mensagem)};
        if (!item.valores.empty()) textos << textoValores(item);
        for (const std::string& detalhe : item.detalhes) textos << QString::fromStdString("- " + detalhe);
        for (const QString& texto : textos) {
            auto* filho = new QTreeWidgetItem(linha, {texto});
            filho->setFirstColumnSpanned(true);
            // The tooltip carries the whole text for when the row is too narrow to show it.
            filho->setToolTip(0, texto);
        }
        linha->setExpanded(true);
    }
    // With 2 rows pending out of 15 the label reads "2 de 15 itens pedem atenção antes da
    // assinatura."
    resultado_->setText(atencao == 0 ? QString("Tudo OK: %1 itens conferidos.").arg(conferencia.itens.size())
                                     : QString("%1 de %2 itens pedem atenção antes da assinatura.")
                                           .arg(atencao)
                                           .arg(conferencia.itens.size()));
    // setStyleSheet replaces the earlier sheet, so the weight and padding set in the constructor
    // are repeated beside the colour.
    resultado_->setStyleSheet(QString("font-weight: bold; padding: 4px; color: %1;")
                                  .arg((atencao == 0 ? kCorOk : kCorAtencao).name()));
}

}  // namespace vestrana
