/*
 * Checks a report's start and end dates against the fixed limits of the chosen quarter.
 * DatasConferem() finds the quarter in kTrimestres and appends the exercise year to get the two
 * expected texts. ValidaDatasTrimestre() returns quietly when both match, and otherwise shows the
 * notice before it throws.
 */
#include "data/valida_datas_trimestre.h"

#include <algorithm>
#include <iterator>

#include "base/errors.h"
#include "data/mostra_mensagem.h"

namespace vestrana {

const char* const kMensagemDatasForaDoTrimestre =
    "Atenção!\rO relatório não será publicado no Portal Transparência Web.\r"
    "As datas informadas não estão em acordo com o trimestre selecionado.";

namespace {

struct LimitesTrimestre {
    char trimestre;
    const char* inicio;  // day and month; the exercise year follows
    const char* fim;
};

constexpr LimitesTrimestre kTrimestres[] = {
    {'1', "01/01/", "31/03/"},
    {'2', "01/04/", "30/06/"},
    {'3', "01/07/", "30/09/"},
    {'4', "01/10/", "31/12/"},
};

bool DatasConferem(const std::string& exercicio, const std::string& trimestre, const std::string& dataIni,
                   const std::string& dataFim) {
    if (trimestre.empty()) return false;
    const auto limites = std::find_if(std::begin(kTrimestres), std::end(kTrimestres),
                                      [&](const LimitesTrimestre& l) { return l.trimestre == trimestre[0]; });
    // The end test must come first, because an unknown quarter leaves no entry to dereference. For
    // exercise "2024" and quarter "2" the dates must read exactly "01/04/2024" and "30/06/2024";
    // "1/4/2024" does not match.
    return limites != std::end(kTrimestres) && dataIni == limites->inicio + exercicio &&
           dataFim == limites->fim + exercicio;
}

}  // namespace

void ValidaDatasTrimestre(Ui& ui, const std::string& exercicio, const std::string& trimestre,
                          const std::string& dataIni, const std::string& dataFim) {
    if (DatasConferem(exercicio, trimestre, dataIni, dataFim)) return;
    MostraMensagem(ui, kMensagemDatasForaDoTrimestre, DialogType::Information, Buttons::Ok);
    throw SilentAbort();
}

}  // namespace vestrana
