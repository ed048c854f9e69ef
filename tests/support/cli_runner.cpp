/*
 * Starts the command-line program in two ways: directly, returning a process id at once, or
 * through a shell, returning only when the program has ended and its output is collected.
 */
#include "support/cli_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace vestrana::test {

pid_t IniciaCli(const std::vector<std::string>& argumentos, const std::filesystem::path& pasta) {
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    // These opens happen in the child, so the test's own output stays where it was; O_TRUNC drops
    // what an earlier run left.
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, (pasta / "saida.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, (pasta / "erros.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv{const_cast<char*>(VESTRANA_CLI_PATH)};
    for (const std::string& argumento : argumentos) argv.push_back(const_cast<char*>(argumento.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // A failed start returns -1; otherwise the caller has to wait for the process.
    if (posix_spawn(&pid, VESTRANA_CLI_PATH, &acoes, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&acoes);
    return pid;
}

std::string ParaShell(const std::string& texto) {
    std::string palavra = "'";
    // A quote closes the word, adds an escaped quote and reopens it: a'b becomes 'a'\''b'.
    for (char c : texto) palavra += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return palavra + "'";
}

Resultado cli(const std::string& argumentos, const std::filesystem::path& pasta) {
    return cli(std::filesystem::path(VESTRANA_CLI_PATH), argumentos, pasta);
}

Resultado cli(const std::filesystem::path& programa, const std::string& argumentos, const std::filesystem::path& pasta) {
    const std::string erros = (pasta / "stderr.txt").string();
    // `argumentos` goes in unquoted, so the shell splits it into words.
    const std::string comando = ParaShell(programa.string()) + " " + argumentos + " 2>" + ParaShell(erros);
    Resultado r;
    FILE* processo = popen(comando.c_str(), "r");
    std::array<char, 4096> buffer{};
    for (std::size_t lidos; (lidos = fread(buffer.data(), 1, buffer.size(), processo)) > 0;) r.saida.append(buffer.data(), lidos);
    r.codigo = WEXITSTATUS(pclose(processo));
    FILE* arquivo = fopen(erros.c_str(), "r");
    // If the error file can't be opened, `erros` stays empty.
    for (std::size_t lidos; arquivo && (lidos = fread(buffer.data(), 1, buffer.size(), arquivo)) > 0;) r.erros.append(buffer.data(), lidos);
    if (arquivo) fclose(arquivo);
    return r;
}

}  // namespace vestrana::test
