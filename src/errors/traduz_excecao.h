#pragma once
// The application's translation of an error into the messages the user sees
// and the action that follows. A pure function: the caller describes the
// error (its kind, the engine's codes, its message, the connection's
// parameters) and shows what comes back. Texts keep the carriage return as
// their line break.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vestrana {

// The kind of an error, tested in this order.
enum class ClasseErro {
    InterBase,       // an engine error whose code has its own message
    AcessoBanco,     // any other failure of the database layer (connection, statements)
    BancoDados,      // dataset, field and data-control errors
    Conversao,       // a text that should be a number or a date
    ViolacaoAcesso,  // an invalid memory access
    AvisoUsuario,    // a message written for the user, shown as it stands
    Memoria,         // the process ran out of memory
    Arquivo,         // a file-system failure (`codigo` is the errno, `caminho` the file)
    Outra,
};

enum class IconeMensagem { Informacao, Aviso, Erro };

struct MensagemErro {
    std::string texto;
    std::string titulo = "Atenção";
    IconeMensagem icone = IconeMensagem::Informacao;
    bool operator==(const MensagemErro&) const = default;
};

enum class AcaoErro { Nenhuma, Reconecta };

struct ErroDescrito {
    ClasseErro classe = ClasseErro::Outra;
    // The engine's codes, first the main one (InterBase, AcessoBanco), or the errno (Arquivo).
    std::vector<std::intptr_t> codigos;
    std::string mensagem;
    // The file a file-system failure is about.
    std::string caminho;
    // The main connection's parameters (name, value), for the connection-failure display.
    std::vector<std::pair<std::string, std::string>> parametros;
    bool depurador = false;
    // Who to call when the database is corrupt (a setting).
    std::string contatoSuporte;
};

struct Traducao {
    std::vector<MensagemErro> mensagens;
    AcaoErro acao = AcaoErro::Nenhuma;
};

// What stands in place of a user name or password.
inline constexpr const char* kMascaraSenha = "***********";

// An engine error (with codes) that no step recognises shows a Portuguese
// sentence before the engine's own text.
Traducao TraduzExcecao(const ErroDescrito& erro);

// The engine-code table; an empty result for a code it does not list.
Traducao TrataErroInterBase(std::intptr_t codigo, const std::string& mensagem, const std::string& contatoSuporte);

// Whether the engine's code has its own entry in the table above.
bool CodigoInterBaseConhecido(std::intptr_t codigo);

// Whether the codes say the connection to the database was lost.
bool ConexaoPerdida(const std::vector<std::intptr_t>& codigos);

}  // namespace vestrana
