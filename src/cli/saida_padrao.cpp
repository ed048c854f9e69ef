#include "cli/saida_padrao.h"

#include <cstdio>
#include <iostream>

#include "base/errors.h"

namespace vestrana::cli {

void ConfirmaSaidaPadrao() {
    std::cout.flush();
    // std::cout writes through stdout, whose error flag keeps an earlier failure.
    const bool falhou = std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout;
    if (!falhou) return;
    std::clearerr(stdout);
    std::cout.clear();
    throw AppError("Não foi possível escrever na saída padrão (disco cheio ou saída fechada?); a saída está incompleta.");
}

}  // namespace vestrana::cli
