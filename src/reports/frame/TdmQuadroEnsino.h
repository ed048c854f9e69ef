#pragma once
// The report module of a quadro: its own connection, the quadro's datasets,
// the report bound to them, and a print's three steps: `calcula` (the
// generators, nothing shown), `destinoImpressao` (the preview or the file)
// and `publicaDoTrimestre`. Each quadro's module is this frame plus its row
// of the layout table. What a print shows besides the datasets (period,
// unit, exercise, signatures) is read into one value before each layout;
// the report reads it from there.
#include <functional>
#include <optional>
#include <string>

#include "base/dates.h"
#include "data/firebird/connection.h"
#include "quadros/calcula_quadro.h"
#include "quadros/catalogo_quadros.h"
#include "quadros/periodo_quadro.h"
#include "quadros/motor/calculo.h"
#include "reports/engine/page.h"
#include "reports/engine/report_layout.h"
#include "reports/frame/assinaturas_relatorio.h"
#include "reports/frame/leiaute_quadro.h"
#include "reports/frame/valores_impressao.h"

namespace vestrana {

class Tdm;

class TdmQuadroEnsino {
public:
    // `strConn` is the database the module opens its own connection to, with
    // the main connection's account.
    TdmQuadroEnsino(Tdm& dm, const LeiauteQuadro& leiaute, const std::string& strConn);
    virtual ~TdmQuadroEnsino();
    TdmQuadroEnsino(const TdmQuadroEnsino&) = delete;
    TdmQuadroEnsino& operator=(const TdmQuadroEnsino&) = delete;

    // The engine of each print's computation (the caller reads the
    // settings' choice); a computation set here is used instead, shared
    // with other prints of the same period.
    Motor motor = Motor::Memoria;
    std::optional<Calculo> calculo;
    // Each amount computed keeps its origin (quadros/origem), for a preview
    // that shows where a printed figure came from.
    bool registraOrigens = false;
    const std::string& TAVO_EMPRESA() const { return tavoEmpresa_; }

    // Computes the quadro for the period into the datasets and puts the
    // period on the report; shows nothing, so any thread may run it while
    // no other step of this module runs.
    void calcula(const PeriodoQuadro& periodo, const AvisoCalculo& aoComecar = {});
    // After the print of a chosen quarter (none: nothing follows): dates
    // that are not the quarter's are told and end in SilentAbort, the
    // quarter's dates go on to `publicacao`.
    void publicaDoTrimestre(const PeriodoQuadro& periodo);

    // The three steps one after another on the caller's thread, the
    // computation behind the wait window; without `imprimir`, the first
    // only. Failures are exceptions.
    bool imprime(const PeriodoQuadro& periodo, bool imprimir);

    // The report laid out on pages as it stands now.
    report::Document Documento();
    // The printed report as a PDF file (author "Vorantis", title "TAVO").
    void ExportaPDF(const std::string& arquivo);
    static void GravaPDF(const report::Document& documento, const std::string& arquivo);
    // The same PDF as bytes (for standard output).
    static std::string BytesPDF(const report::Document& documento);
    // The computed quadro as a spreadsheet (reports/planilha/planilha_quadro.h).
    void ExportaPlanilha(const std::string& arquivo);

    // Where a print goes: the screen preview in the application, a file in
    // the command line.
    std::function<void(TdmQuadroEnsino&)> destinoImpressao;
    // What follows a quarter's print whose dates agree: the application
    // offers publication; unset (the command line), nothing follows.
    std::function<void(TdmQuadroEnsino&, const Trimestre&)> publicacao;

    // Appends the layout-version text to the footer's version label.
    void AcrescentaVersaoLeiaute(const std::string& texto);

    const QuadroDefinicao& quadro() const { return quadro_; }
    DataSetsDoQuadro& dataSets() { return dataSets_; }
    const std::string& periodo() const { return valores_.periodo; }
    const std::string& unidade() const { return valores_.unidade; }

private:
    // The design's RelatorioBeforePrint: the unit, the exercise and the
    // signature blocks of the entity, read before the layout runs.
    void LeValoresImpressao();

    Tdm& dm_;
    const LeiauteQuadro& leiaute_;
    const QuadroDefinicao& quadro_;
    // The design's _Conn: the report's own connection, opened on the module's database.
    fb::Connection conexaoRelatorio_;
    std::string tavoEmpresa_;
    DataSetsDoQuadro dataSets_;
    report::ValoresImpressao valores_;
    report::ReportLayout relatorio_;
};

}  // namespace vestrana
