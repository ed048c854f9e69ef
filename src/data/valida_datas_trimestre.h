#pragma once
// Whether the dates of a print agree with the quarter chosen for it: only
// such a print may be published to the transparency portal.
#include <string>

#include "base/ui.h"

namespace vestrana {

extern const char* const kMensagemDatasForaDoTrimestre;

// The dates are compared as texts ("dd/mm/yyyy") with the quarter's first and
// last day of the exercise; the quarter is the first character of
// `trimestre` ("1" to "4"; anything else never agrees). When they differ the
// user is told that nothing will be published, and SilentAbort is thrown.
void ValidaDatasTrimestre(Ui& ui, const std::string& exercicio, const std::string& trimestre,
                          const std::string& dataIni, const std::string& dataFim);

}  // namespace vestrana
