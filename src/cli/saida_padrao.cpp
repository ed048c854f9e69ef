#include "cli/saida_padrao.h"

#include <cstdio>
#include <iostream>

#include "base/errors.h"

namespace vestrana::cli {

const char* const kSaidaIncompleta =
    "Não foi possível escrever na saída padrão (disco cheio ou saída fechada?); a saída está incompleta.";

void ConfirmaSaidaPadrao() {
    std::cout.flush();
    // std::cout writes through stdout, whose error flag keeps an earlier failure.
    const bool falhou = std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout;
    if (!falhou) return;
    std::clearerr(stdout);
    std::cout.clear();
    throw AppError(kSaidaIncompleta);
}

}  // namespace vestrana::cli
