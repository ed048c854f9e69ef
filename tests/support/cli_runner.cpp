#include "support/cli_runner.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace vestrana::test {

std::string ParaShell(const std::string& texto) {
    std::string palavra = "'";
    for (char c : texto) palavra += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return palavra + "'";
}

Resultado cli(const std::string& argumentos, const std::filesystem::path& pasta) {
    return cli(std::filesystem::path(VESTRANA_CLI_PATH), argumentos, pasta);
}

Resultado cli(const std::filesystem::path& programa, const std::string& argumentos, const std::filesystem::path& pasta) {
    const std::string erros = (pasta / "stderr.txt").string();
    const std::string comando = ParaShell(programa.string()) + " " + argumentos + " 2>" + ParaShell(erros);
    Resultado r;
    FILE* processo = popen(comando.c_str(), "r");
    std::array<char, 4096> buffer{};
    for (std::size_t lidos; (lidos = fread(buffer.data(), 1, buffer.size(), processo)) > 0;) r.saida.append(buffer.data(), lidos);
    r.codigo = WEXITSTATUS(pclose(processo));
    FILE* arquivo = fopen(erros.c_str(), "r");
    for (std::size_t lidos; arquivo && (lidos = fread(buffer.data(), 1, buffer.size(), arquivo)) > 0;) r.erros.append(buffer.data(), lidos);
    if (arquivo) fclose(arquivo);
    return r;
}

}  // namespace vestrana::test
