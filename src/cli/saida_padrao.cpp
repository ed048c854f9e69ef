#include "cli/saida_padrao.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "base/errors.h"

namespace vestrana::cli {

void ConfirmaSaidaPadrao() {
    errno = 0;
    std::cout.flush();
    // std::cout writes through stdout, whose error flag keeps an earlier failure.
    const bool falhou = std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout;
    if (!falhou) return;
    const int causa = errno;
    std::clearerr(stdout);
    std::cout.clear();
    throw AppError(std::string("Não foi possível escrever na saída padrão; a saída está incompleta.") +
                   (causa ? std::string("\n") + std::strerror(causa) : std::string()));
}

}  // namespace vestrana::cli
