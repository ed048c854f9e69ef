#pragma once
// Runs the built vestrana-cli with arguments (already quoted for the shell)
// and collects its exit status, standard output and standard error; the
// error text passes through a file in `pasta`.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vestrana::test {

struct Resultado {
    int codigo = -1;
    std::string saida;  // standard output
    std::string erros;  // standard error
};

Resultado cli(const std::string& argumentos, const std::filesystem::path& pasta);
// The same with another copy of the program.
Resultado cli(const std::filesystem::path& programa, const std::string& argumentos, const std::filesystem::path& pasta);

// Starts vestrana-cli with `argumentos` (not through a shell) without
// waiting, its output and errors in saida.txt and erros.txt of `pasta`.
pid_t IniciaCli(const std::vector<std::string>& argumentos, const std::filesystem::path& pasta);

// `texto` as one word of the shell, whatever it holds (spaces, accents, quotes).
std::string ParaShell(const std::string& texto);

}  // namespace vestrana::test
