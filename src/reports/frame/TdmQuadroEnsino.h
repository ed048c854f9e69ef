#pragma once
// The report module of a quadro: its own connection, the quadro's datasets,
// the report bound to them, and `imprime`, which checks the journal, runs the
// generators behind the wait window, prints and offers publication. Each
// quadro's module is this frame plus its row of the layout table. What a
// print shows besides the datasets (period, unit, exercise, signatures) is
// read into one value before each layout; the report reads it from there.
#include <functional>
#include <optional>
#include <string>

#include "base/dates.h"
#include "data/firebird/connection.h"
#include "quadros/catalogo_quadros.h"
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

    // 0 = R$ 1, any other value = R$ 1.000.
    int grUnidIndex = 0;
    // The engine of each print's computation (the settings' choice unless
    // the caller sets one); a computation set here is used instead, shared
    // with other prints of the same period.
    Motor motor = MotorConfigurado();
    std::optional<Calculo> calculo;
    // Each amount computed keeps its origin (quadros/origem), for a preview
    // that shows where a printed figure came from.
    bool registraOrigens = false;
    const std::string& TAVO_EMPRESA() const { return tavoEmpresa_; }

    // Computes the quadro for the period and, when `imprimir`, prints it to
    // `destinoImpressao`; with a quarter (`MesRef` "1".."4") whose dates agree
    // it goes on to `publicacao`. Failures are exceptions (a print whose dates
    // do not agree with the quarter ends in SilentAbort after the message).
    bool imprime(const std::string& dataIniText, const std::string& dataFimText, const Date& dataIniDate,
                 const Date& dataFimDate, bool imprimir, const std::string& MesRef);

    // The report laid out on pages as it stands now.
    report::Document Documento();
    // The printed report as a PDF file (author "Vorantis", title "TAVO").
    void ExportaPDF(const std::string& arquivo);
    static void GravaPDF(const report::Document& documento, const std::string& arquivo);

    // Where a print goes: the screen preview in the application, a file in
    // the command line.
    std::function<void(TdmQuadroEnsino&)> destinoImpressao;
    // What follows a quarter's print whose dates agree: the application
    // offers publication; unset (the command line), nothing follows.
    std::function<void(TdmQuadroEnsino&, const std::string& MesRef)> publicacao;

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
