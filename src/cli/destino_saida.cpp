/*
 * Keeps a command from writing its output over its own database. The database name is first
 * reduced to a local path, or to nothing when its server is another machine, and that path is then
 * compared with the output file.
 */
#include "cli/destino_saida.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/errors.h"
#include "data/firebird/connection_params.h"

namespace vestrana::cli {

namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values, which
// accented bytes would give where char is signed.
std::string Minusculas(std::string texto) {
    std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) { return std::tolower(c); });
    return texto;
}

// Whether a server name is this machine: the loopback names and addresses,
// or the machine's own host name.
bool ServidorDestaMaquina(std::string servidor) {
    servidor = Minusculas(servidor.substr(0, servidor.find('/')));  // "host/port"
    if (servidor == "localhost" || servidor == "::1" || servidor == "[::1]" || servidor.rfind("127.", 0) == 0)
        return true;
    // One byte is held back from gethostname, so a truncated name still ends in a zero.
    char nome[256] = {};
    return ::gethostname(nome, sizeof nome - 1) == 0 && Minusculas(nome) == servidor;
}

}  // namespace

std::string ArquivoDoBancoNestaMaquina(const std::string& banco) {
    const std::string prefixo = fb::serverPrefix(banco);
    if (prefixo.empty()) return banco;
    if (!ServidorDestaMaquina(prefixo.substr(0, prefixo.size() - 1))) return {};
    return banco.substr(prefixo.size());
}

void RecusaSaidaSobreBanco(const std::string& saida, const std::string& banco) {
    const std::string arquivo = ArquivoDoBancoNestaMaquina(banco);
    std::error_code erro;
    // With an error code, equivalent reports a missing file instead of throwing, and an error
    // counts as not the same file.
    if (arquivo.empty() || !std::filesystem::equivalent(saida, arquivo, erro) || erro) return;
    throw AppError("O arquivo de saída " + saida + " é o banco de dados " + banco +
                   ". Informe outro arquivo de saída; nada foi gravado.");
}

}  // namespace vestrana::cli
