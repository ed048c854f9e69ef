/*
 * Opens a Firebird database and turns a failure to open it into a Portuguese sentence picked from
 * the engine's status vector. AbreBanco first turns down a local path the engine would misread,
 * then opens the connection, and last checks that the tables of the system are there. Motivo goes
 * from the most specific cause to a general sentence, and the first match wins, so the order of
 * its tests decides what the user reads.
 */
#include "errors/falha_abertura.h"

#include <ibase.h>

#include <cerrno>
#include <filesystem>

#include "base/errors.h"
#include "data/firebird/connection_params.h"

namespace vestrana {

namespace {

// The operating system's error number the engine passed along, or 0.
std::intptr_t ErrnoDoMotor(const fb::Error& erro) {
    // The vector is a run of clusters: isc_arg_cstring fills three slots (tag, length, pointer),
    // the others two (tag, value). Stepping by the wrong size would read a pointer or a length as
    // a tag. With {isc_arg_gds, isc_io_error, isc_arg_unix, 2, isc_arg_end}, i goes 0, 2 and the
    // result is 2, which is ENOENT.
    const auto& v = erro.statusVector();
    for (std::size_t i = 0; i + 1 < v.size() && v[i] != isc_arg_end;) {
        if (v[i] == isc_arg_unix) return v[i + 1];
        i += (v[i] == isc_arg_cstring) ? 3 : 2;
    }
    return 0;
}

std::string Motivo(const fb::Error& erro, const std::string& banco) {
    const std::string arquivo = "\"" + banco + "\"";
    std::error_code semErro;
    // A short file the engine cannot even read a header page from is no database either.
    const bool arquivoComum = std::filesystem::is_regular_file(banco, semErro);
    // Tested before the I/O codes, so a vector that holds both an in-use code and isc_io_error is
    // reported as in use.
    if (erro.hasCode(isc_already_opened) || erro.hasCode(isc_lock_timeout) || erro.hasCode(isc_lock_conflict) ||
        erro.hasCode(isc_file_in_use))
        return "O banco " + arquivo + " está em uso por outro processo. Feche o programa que o usa e tente novamente.";
    // An I/O error counts as "not a database" only when the path is a regular file here and the
    // system gave no errno. An existing file refused with EACCES therefore goes on to the switch
    // below.
    if (erro.hasCode(isc_bad_db_format) || (erro.hasCode(isc_io_error) && arquivoComum && !ErrnoDoMotor(erro)))
        return "O arquivo " + arquivo +
               " não é um banco de dados Firebird. Informe o arquivo do banco do sistema (.FDB).";
    if (erro.hasCode(isc_io_error)) {
        switch (ErrnoDoMotor(erro)) {
            case ENOENT:
                return "Banco de dados " + arquivo +
                       ": arquivo não encontrado (ou a sua pasta não existe). Verifique o caminho informado.";
            case EACCES:
            case EPERM:
            case EROFS:
                return "Banco de dados " + arquivo +
                       ": sem permissão de leitura e escrita. Peça ao administrador acesso de leitura e gravação ao "
                       "arquivo.";
            case EISDIR:
                return arquivo + " é uma pasta, não um banco de dados. Informe o arquivo do banco (.FDB).";
            case EAGAIN:
            case EBUSY:
                return "O banco " + arquivo +
                       " está em uso por outro processo. Feche o programa que o usa e tente novamente.";
            // An errno not listed leaves the switch and still gets the network, read-only and
            // login tests before the general sentence.
            default: break;
        }
    }
    if (erro.hasCode(isc_network_error) || erro.hasCode(isc_net_connect_err) || erro.hasCode(isc_net_read_err))
        return "O servidor do banco de dados " + arquivo +
               " não respondeu. Verifique se o servidor Firebird está ativo e se o endereço e a porta estão certos.";
    if (erro.hasCode(isc_read_only_database) || erro.hasCode(isc_read_only_trans))
        return "O banco de dados " + arquivo + " está marcado somente leitura. Peça ao administrador que o libere "
               "para gravação.";
    if (erro.hasCode(isc_login))
        return "O banco de dados " + arquivo + " recusou o usuário ou a senha configurados. Verifique a conta do banco.";
    return "Não foi possível abrir o banco de dados " + arquivo + ". Verifique o caminho e se o servidor está ativo.";
}

// A Firebird database without the tables every command reads is another
// program's: said so, rather than the engine's "Table unknown" later.
void ConfereBancoDaSuite(fb::Connection& conexao, const std::string& banco) {
    // Looked up in the system catalogue, where a missing table is just an empty result. The names
    // are in upper case because that is how Firebird stores unquoted identifiers. If only CADCLI
    // exists, faltam becomes "CONDIA_TCE, VERSAO".
    static const char* const kTabelas[] = {"CADCLI", "CONDIA_TCE", "VERSAO"};
    std::string faltam;
    for (const char* tabela : kTabelas)
        if (conexao.query("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?", {std::string(tabela)}).empty())
            faltam += (faltam.empty() ? "" : ", ") + std::string(tabela);
    if (faltam.empty()) return;
    throw AppError("O banco de dados \"" + banco + "\" é um banco Firebird, mas não o do sistema: não tem as tabelas " +
                   faltam + ". Informe o banco de dados do sistema (.FDB).");
}

}  // namespace

std::string MensagemFalhaAbertura(const fb::Error& erro, const std::string& banco) {
    return Motivo(erro, banco) + "\n" + erro.what();
}

std::unique_ptr<fb::Connection> AbreBanco(const fb::ConnectionParams& params) {
    // The engine takes whatever precedes a ':' for a server, even in a local
    // file's path, and would try the network; the file is named instead.
    std::error_code semErro;
    // The three conditions must hold together: a colon, no server prefix found, and an existing
    // file of that very name on this machine. Otherwise the path goes to the engine as given. The
    // error_code overload makes a failed lookup count as "does not exist" instead of throwing.
    if (params.database.find(':') != std::string::npos && fb::serverPrefix(params.database).empty() &&
        std::filesystem::exists(params.database, semErro))
        throw AppError("O banco de dados \"" + params.database +
                       "\" tem \":\" no caminho, que o Firebird toma pela separação entre o servidor e o arquivo. "
                       "Renomeie a pasta ou o arquivo para um nome sem \":\".");
    auto conexao = std::make_unique<fb::Connection>();
    try {
        conexao->open(params);
    } catch (const fb::Error& e) {
        throw AppError(MensagemFalhaAbertura(e, params.database));
    }
    // If this check throws, the unique_ptr destroys the connection on the way out, so the caller
    // never receives one to a foreign database.
    ConfereBancoDaSuite(*conexao, params.database);
    return conexao;
}

}  // namespace vestrana
