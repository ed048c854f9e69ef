#pragma once
// Whether the session may publish: the entity publishes to the transparency
// portal (CADCLI.TRANSP_WEB = "S") and the user holds the right "Manutenção
// dos Relatórios do Portal da Transparência (WEB)", character 20 of the
// user's deciphered permission text in SENHA. SENHA keeps the user code and
// the permission text enciphered in the cipher's raw form.
#include <optional>
#include <string>

#include "base/cifra_texto.h"

namespace vestrana {

class Tdm;

// The user's row of SENHA.
struct UsuarioSenha {
    std::string nome;
    std::string permissao;  // deciphered
};

// The user whose code is `argumentoUsuario` (launch argument 2: blanks
// written "%20"); none when SENHA has no such user.
std::optional<UsuarioSenha> LeUsuarioSenha(Tdm& dm, const std::string& argumentoUsuario, const CifraTexto& cifra);

// The one answer to "may this session publish": the user when it may, else
// why not, in Portuguese. A failure while checking (a closed connection, an
// engine error) is a no whose reason carries the engine's text.
struct DireitoPublicacao {
    std::optional<UsuarioSenha> usuario;
    std::string impedimento;
    bool pode() const { return impedimento.empty(); }
};
DireitoPublicacao VerificaDireitoPublicacao(Tdm& dm, const std::string& argumentoUsuario, const CifraTexto& cifra);

}  // namespace vestrana
