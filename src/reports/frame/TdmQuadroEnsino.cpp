#include "reports/frame/TdmQuadroEnsino.h"

#include "data/BaseDados.h"
#include "data/assinaturas.h"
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
    report::MontaCabecalhoEntidade(relatorio_, dm_, leiaute.aparencia.cabecalho, valores_);
    report::MontaRodape(relatorio_, leiaute.aparencia.legendaRodape, valores_, leiaute.aparencia.versaoEmLinhaPropria);
    leiaute.monta(relatorio_, dataSets_);
    report::MontaAssinaturas(relatorio_, dm_.CdsAssinatura, valores_.assinaturas);
    if (leiaute.aparencia.escondeSumarioSemAssinatura)
        relatorio_.body.summary.printWhen = [this](const report::Row&) { return valores_.assinaturas.alguma(); };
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
    valores_.periodo = "Período: " + dataIniText + "  até  " + dataFimText;
    if (!imprimir) return true;
    if (destinoImpressao) destinoImpressao(*this);
    if (MesRef.empty()) return true;
    ValidaDatasTrimestre(dm_.ui(), dm_.CADCLI->Exercicio(), MesRef, dataIniText, dataFimText);
    if (publicacao) publicacao(*this, MesRef);
    return true;
}

void TdmQuadroEnsino::LeValoresImpressao() {
    valores_.unidade = grUnidIndex != 0 ? "R$ 1000" : "R$ 1";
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
    report::PdfExporter("TAVO", "Vorantis").write(documento, arquivo);
}

void TdmQuadroEnsino::AcrescentaVersaoLeiaute(const std::string& texto) { valores_.versaoLeiaute += texto; }

}  // namespace vestrana
