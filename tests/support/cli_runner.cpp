/*
 * Runs the command through popen, whose pipe carries only standard output, so standard error goes
 * to a file that is read back afterwards.
 */
#include "support/cli_runner.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace vestrana::test {

Resultado cli(const std::string& argumentos, const std::filesystem::path& pasta) {
    const std::string erros = (pasta / "stderr.txt").string();
    const std::string comando = std::string(VESTRANA_CLI_PATH) + " " + argumentos + " 2>" + erros;
    Resultado r;
    FILE* processo = popen(comando.c_str(), "r");
    std::array<char, 4096> buffer{};
    for (std::size_t lidos; (lidos = fread(buffer.data(), 1, buffer.size(), processo)) > 0;) r.saida.append(buffer.data(), lidos);
    // pclose waits for the command to end, so the error text is complete before the file is opened
    // below.
    r.codigo = WEXITSTATUS(pclose(processo));
    FILE* arquivo = fopen(erros.c_str(), "r");
    for (std::size_t lidos; arquivo && (lidos = fread(buffer.data(), 1, buffer.size(), arquivo)) > 0;) r.erros.append(buffer.data(), lidos);
    if (arquivo) fclose(arquivo);
    return r;
}

}  // namespace vestrana::test
