#include "reports/frame/TdmQuadroEnsino.h"

#include "data/BaseDados.h"
#include "data/assinaturas/documento_assinaturas.h"
#include "data/valida_datas_trimestre.h"
#include "quadros/calcula_quadro.h"
#include "quadros/origem/origem_valor.h"
#include "reports/engine/paginator.h"
#include "reports/engine/pdf_exporter.h"

namespace vestrana {

namespace {

fb::ConnectionParams parametrosDoModulo(const Tdm& dm, const std::string& strConn) {
    fb::ConnectionParams params = dm.Conexao.params();
    params.database = strConn;
    return params;
}

}  // namespace

TdmQuadroEnsino::TdmQuadroEnsino(Tdm& dm, const LeiauteQuadro& leiaute, const std::string& strConn)
    : dm_(dm),
      leiaute_(leiaute),
      quadro_(BuscaQuadro(leiaute.numero)),
      dataSets_(quadro_.dataSets),
      relatorio_(dataSets_[leiaute.principal]) {
    conexaoRelatorio_.open(parametrosDoModulo(dm, strConn));
    dm_.AoReconectar(this, [this] { conexaoRelatorio_.reopen(); });
    const fb::ResultSet empresa = conexaoRelatorio_.query("select empresa from cadcli");
    if (!empresa.rows.empty()) tavoEmpresa_ = empresa.rows[0][0].asString();

    relatorio_.page.orientation = leiaute.aparencia.orientacao;
    rotulos_ = report::MontaCabecalhoEntidade(relatorio_, dm_, leiaute.aparencia.cabecalho);
    ppLabelVersao_ = report::MontaRodape(relatorio_, leiaute.aparencia.legendaRodape,
                                         leiaute.aparencia.versaoEmLinhaPropria);
    leiaute.monta(relatorio_, dataSets_);
    regioes_ = report::MontaAssinaturas(relatorio_, dm_.CdsAssinatura);
}

TdmQuadroEnsino::~TdmQuadroEnsino() { dm_.DeixaDeReconectar(this); }

bool TdmQuadroEnsino::imprime(const std::string& dataIniText, const std::string& dataFimText,
                              const Date& dataIniDate, const Date& dataFimDate, bool imprimir,
                              const std::string& MesRef) {
    const PeriodoQuadro periodo{dataIniDate, dataFimDate, grUnidIndex, dm_.CADCLI->Exercicio()};
    {
        std::optional<RegistroOrigens> registro;
        if (registraOrigens) registro.emplace();
        CalculaQuadro(quadro_, calculo ? *calculo : Calculo(conexaoRelatorio_, motor), dm_.ui(), periodo, dataSets_);
    }
    if (leiaute_.aposGerar) leiaute_.aposGerar(dataSets_);
    rotulos_.periodo->caption = "Período: " + dataIniText + "  até  " + dataFimText;
    if (!imprimir) return true;
    if (destinoImpressao) destinoImpressao(*this);
    if (MesRef.empty()) return true;
    ValidaDatasTrimestre(dm_.ui(), dm_.CADCLI->Exercicio(), MesRef, dataIniText, dataFimText);
    if (publicacao) publicacao(*this, MesRef);
    return true;
}

void TdmQuadroEnsino::RelatorioBeforePrint() {
    rotulos_.unidade->caption = grUnidIndex != 0 ? "R$ 1000" : "R$ 1";
    dm_.AbreCliente();
    dm_.AbreLogo();
    rotulos_.exercicio->caption =
        "Ensino Exercício: " + (dm_.cdsCliente.isEmpty() ? std::string() : dm_.cdsCliente.value("MEXER").asString());

    RegioesAssinatura visiveis;
    if (dm_.VerificaAssinatura(tavoEmpresa_)) visiveis = RegioesVisiveis(dm_.CdsAssinatura);
    regioes_.esquerda->visible = visiveis.esquerda;
    regioes_.centro->visible = visiveis.centro;
    regioes_.direita->visible = visiveis.direita;
    if (leiaute_.aparencia.escondeSumarioSemAssinatura) relatorio_.body.summary.visible = visiveis.alguma();
}

report::Document TdmQuadroEnsino::Documento() {
    RelatorioBeforePrint();
    return report::paginate(relatorio_);
}

void TdmQuadroEnsino::ExportaPDF(const std::string& arquivo) { GravaPDF(Documento(), arquivo); }

void TdmQuadroEnsino::GravaPDF(const report::Document& documento, const std::string& arquivo) {
    report::PdfExporter("TAVO", "Vorantis").write(documento, arquivo);
}

void TdmQuadroEnsino::AcrescentaVersaoLeiaute(const std::string& texto) { ppLabelVersao_->caption += texto; }

const std::string& TdmQuadroEnsino::periodo() const { return rotulos_.periodo->caption; }
const std::string& TdmQuadroEnsino::unidade() const { return rotulos_.unidade->caption; }

}  // namespace vestrana
