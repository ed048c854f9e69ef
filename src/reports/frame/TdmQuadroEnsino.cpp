/*
 * Runs a quadro from computation to preview, PDF or spreadsheet over a connection of its own. The
 * constructor builds the layout once, with captions and conditions that look at valores_ whenever
 * the report is laid out. calcula fills the datasets, the period and the unit; LeValoresImpressao
 * then refreshes the exercise and the signatures just before each output. calcula therefore has to
 * come before Documento or an export for the output to carry the wanted period.
 */
#include "reports/frame/TdmQuadroEnsino.h"

#include "base/atomic_file.h"

#include "data/BaseDados.h"
#include "data/assinaturas/documento_assinaturas.h"
#include "quadros/origem/origem_valor.h"
#include "quadros/unidade.h"
#include "reports/engine/paginator.h"
#include "reports/engine/pdf_exporter.h"
#include "reports/planilha/planilha_quadro.h"

namespace vestrana {

namespace {

fb::ConnectionParams parametrosDoModulo(const Tdm& dm, const std::string& strConn) {
    fb::ConnectionParams params = dm.Conexao.params();
    params.database = strConn;
    return params;
}

}  // namespace

// Members are initialised in the order the class declares them: quadro_ feeds dataSets_, and
// relatorio_ is bound to one of those datasets, so their declarations must keep that order.
TdmQuadroEnsino::TdmQuadroEnsino(Tdm& dm, const LeiauteQuadro& leiaute, const std::string& strConn)
    : dm_(dm),
      leiaute_(leiaute),
      quadro_(BuscaQuadro(leiaute.numero)),
      dataSets_(quadro_.dataSets),
      relatorio_(dataSets_[leiaute.principal]) {
    conexaoRelatorio_.open(parametrosDoModulo(dm, strConn));
    const fb::ResultSet empresa = conexaoRelatorio_.query("select empresa from cadcli");
    // Without a row in cadcli the company stays empty, and VerificaAssinatura is later asked with
    // that empty text.
    if (!empresa.rows.empty()) tavoEmpresa_ = empresa.rows[0][0].asString();

    // Comes before the header and footer, which measure the page width while they are built.
    relatorio_.page.orientation = leiaute.aparencia.orientacao;
    report::MontaCabecalhoEntidade(relatorio_, dm_, leiaute.aparencia.cabecalho, valores_);
    report::MontaRodape(relatorio_, leiaute.aparencia.legendaRodape, valores_, leiaute.aparencia.versaoEmLinhaPropria);
    leiaute.monta(relatorio_, dataSets_);
    // Follows `monta` because the blocks are placed under what the summary already contains.
    report::MontaAssinaturas(relatorio_, dm_.CdsAssinatura, valores_.assinaturas);
    if (leiaute.aparencia.escondeSumarioSemAssinatura)
        relatorio_.body.summary.printWhen = [this](const report::Row&) { return valores_.assinaturas.alguma(); };
    // Last: a constructor that fails above leaves no renewal of a module
    // that no longer exists.
    dm_.AoReconectar(this, [this] { conexaoRelatorio_.reopen(); });
}

// The callback registered under `this` uses the module's connection, so it is withdrawn before the
// members go.
TdmQuadroEnsino::~TdmQuadroEnsino() { dm_.DeixaDeReconectar(this); }

void TdmQuadroEnsino::calcula(const PeriodoQuadro& periodo, const AvisoCalculo& aoComecar) {
    {
        // Exists during the computation alone; the block closes it before aposGerar reshapes the
        // datasets.
        std::optional<RegistroOrigens> registro;
        if (registraOrigens) registro.emplace();
        // A preset `calculo` takes precedence, and then neither `motor` nor the module's
        // connection is used to make one.
        CalculaQuadro(quadro_, calculo ? *calculo : Calculo(conexaoRelatorio_, motor), periodo, dataSets_, aoComecar);
    }
    if (leiaute_.aposGerar) leiaute_.aposGerar(dataSets_);
    valores_.periodo = "Período: " + periodo.inicio.toString() + "  até  " + periodo.fim.toString();
    valores_.unidade = Unidade::DoIndice(periodo.grUnidIndex).texto();
}

void TdmQuadroEnsino::publicaDoTrimestre(const PeriodoQuadro& periodo) {
    if (!periodo.trimestre) return;
    ValidaDatasTrimestre(dm_.ui(), periodo);
    if (publicacao) publicacao(*this, *periodo.trimestre);
}

bool TdmQuadroEnsino::imprime(const PeriodoQuadro& periodo, bool imprimir) {
    {
        // Opened by the callback, once the computation announces its task. The block destroys the
        // window before the preview or publication starts, and also when calcula throws.
        std::optional<WaitWindow> aguarde;
        calcula(periodo, [&](const std::string& tarefa) { aguarde.emplace(dm_.ui(), tarefa); });
    }
    if (!imprimir) return true;
    if (destinoImpressao) destinoImpressao(*this);
    publicaDoTrimestre(periodo);
    return true;
}

// Run again for each output, so a changed client, logo or signature shows up without rebuilding
// the layout. With no client row the exercise is just its caption, and without a signature the
// regions keep their defaults.
void TdmQuadroEnsino::LeValoresImpressao() {
    dm_.AbreCliente();
    dm_.AbreLogo();
    valores_.exercicio =
        "Ensino Exercício: " + (dm_.cdsCliente.isEmpty() ? std::string() : dm_.cdsCliente.value("MEXER").asString());
    valores_.assinaturas =
        dm_.VerificaAssinatura(tavoEmpresa_) ? RegioesVisiveis(dm_.CdsAssinatura) : RegioesAssinatura{};
}

report::Document TdmQuadroEnsino::Documento() {
    LeValoresImpressao();
    return report::paginate(relatorio_);
}

void TdmQuadroEnsino::ExportaPDF(const std::string& arquivo) { GravaPDF(Documento(), arquivo); }

void TdmQuadroEnsino::GravaPDF(const report::Document& documento, const std::string& arquivo) {
    // The whole PDF is rendered before writing begins, so a rendering failure leaves an existing
    // file as it was.
    WriteFileAtomically(arquivo, BytesPDF(documento));
}

std::string TdmQuadroEnsino::BytesPDF(const report::Document& documento) {
    return report::PdfExporter("TAVO", "Vorantis").render(documento);
}

void TdmQuadroEnsino::ExportaPlanilha(const std::string& arquivo) {
    LeValoresImpressao();
    const auto cliente = [this](const char* campo) {
        return dm_.cdsCliente.isEmpty() ? std::string() : dm_.cdsCliente.value(campo).asString();
    };
    const report::TextosCabecalho& textos = leiaute_.aparencia.cabecalho;
    // Gives for example "Anexo I - Receitas de Impostos"; the second dash is added only with a
    // subtitle.
    std::string titulo = textos.anexo + " - " + textos.titulo;
    if (!textos.subtitulo.empty()) titulo += " - " + textos.subtitulo;
    report::GravaPlanilha(relatorio_,
                          {cliente("CLNT1"), "CNPJ: " + cliente("CGC"), valores_.exercicio, titulo, valores_.periodo,
                           "Valores em " + valores_.unidade},
                          arquivo);
}

// Each call adds to the text, so repeating one prints it twice. The footer reads the string at
// layout, which lets this work after construction.
void TdmQuadroEnsino::AcrescentaVersaoLeiaute(const std::string& texto) { valores_.versaoLeiaute += texto; }

}  // namespace vestrana
