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

// Why the session may not publish, in Portuguese; none when it may.
// Database errors propagate.
std::optional<std::string> ImpedimentoPublicacao(Tdm& dm, const std::string& argumentoUsuario, const CifraTexto& cifra);

// True when the session may publish; any failure while checking is a no.
bool PodePublicar(Tdm& dm, const std::string& argumentoUsuario, const CifraTexto& cifra);

}  // namespace vestrana
