#pragma once
// The printed evolution of the exercise: one A4 landscape page with the
// quadros' entity header (title, period), the chart, and their footer with
// the page text. Saved as a PDF for the paper, or as a PNG for the screen:
// the page down to the chart, without the footer.
#include <optional>
#include <string>

#include <QImage>

#include "quadros/evolucao_exercicio.h"
#include "quadros/projecao_exercicio.h"
#include "reports/engine/page.h"

namespace vestrana {

class Tdm;

// Laid out with the entity's record and logo as `dm` reads them now; with a
// projection, the chart carries it (grafico_evolucao.h).
report::Document DocumentoEvolucao(Tdm& dm, const EvolucaoExercicio& evolucao,
                                   const std::optional<ProjecaoExercicio>& projecao = std::nullopt);

// The page at 150 dpi, cut below the chart.
QImage ImagemEvolucao(const report::Document& documento);

// By the file's extension, ".png" or ".pdf" (any case): the image above, or
// the PDF of the page (author "Vorantis", title "TAVO"). Each file is written
// whole or not at all; another extension fails with AppError before anything
// is written.
void GravaEvolucao(const report::Document& documento, const std::string& arquivo);
// Throws that AppError when `arquivo` has neither extension.
void ConfereArquivoEvolucao(const std::string& arquivo);

}  // namespace vestrana
