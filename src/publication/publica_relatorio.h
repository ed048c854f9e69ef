#pragma once
// Storing a printed report as a PDF row of the transparency portal's table
// TAB_TRANSP_WEB, with the audit row of the change.
//
// One row per report and period: the look-up and the insert or update run
// in one transaction that starts only once it holds a protected-write
// reservation on the table, which every publisher takes, so a second
// workstation publishing the same report waits, then finds and updates the
// first one's row, however many publish at once. A row of the
// report without a period is taken over by the first publication of any
// period. The audit row is written in the same transaction.
#include <functional>
#include <string>

#include "base/ui.h"

namespace vestrana {

class Tdm;
class TdmLog;

// The classification of a publication.
struct DadosPublicacao {
    std::string exercicio;
    std::string entidade;
    std::string grupo;      // "PRESTACAO"
    std::string subgrupo;   // "RELPRESTACAO"
    std::string codigoRel;  // the report's short code: "QUADRO 1_ENSINO"
    std::string titulo;
    std::string periodo;    // the quarter item: "1 - Janeiro - Fevereiro - Março"
    std::string item;       // "Anexos do Ensino - Audesp"
};

// Writes the report as a PDF file at the path given.
using ExportadorPDF = std::function<void(const std::string& arquivo)>;

// What a publication did.
enum class ResultadoPublicacao { Incluiu, Alterou, Falhou };

// Stores the PDF of the report. With an empty `arquivoPdf` the report is
// exported to a private temporary file (created exclusively, readable by the
// user alone), removed afterwards whatever happens. A PDF that was not
// produced, a row the database refused and any other failure are told to the
// user and store nothing; a refusal for a duplicate key also moves the
// number generator past the table's highest number.
ResultadoPublicacao PublicaRelatorio(Tdm& dm, TdmLog* log, const DadosPublicacao& dados, const std::string& arquivoPdf,
                                     const ExportadorPDF& exporta);

// The reconcile handler of a refused row: the message, and for a duplicate
// key the generator repair with its own message.
void DSTABWEBReconcileError(Tdm& dm, const std::string& mensagemErro);

}  // namespace vestrana
