/*
 * Updates the signatories of entity 1 in place, then inserts the demo users with their code and
 * permissions enciphered and their name and CPF in plain text. The update creates no row, so
 * entity 1 must already be in TABEMPRESA.
 */
#include "demo/demo_usuarios.h"

#include "base/cifra_texto.h"

namespace vestrana::demo {

namespace {

struct Usuario {
    const char* codigo;
    const char* nome;
    const char* cpf;
    bool publica;
};

const Usuario kUsuarios[] = {
    {"ADMIN", "ADMINISTRADOR DO SISTEMA", "111.222.333-44", true},
    {"CONSULTA", "USUARIO DE CONSULTA", "555.666.777-88", false},
};

// One character per right; the 20th is the portal publication right.
std::string Permissoes(bool publica) {
    std::string permissoes(40, 'S');
    // Index 19 is the 20th character: CONSULTA gets 19 S, one N and 20 S, while ADMIN gets 40 S.
    permissoes[19] = publica ? 'S' : 'N';
    return permissoes;
}

}  // namespace

void WriteUsers(fb::Connection& connection, const std::string& chaveCifra) {
    connection.execute(
        "UPDATE TABEMPRESA SET "
        "NOME_AUTORID = 'HELENA MARTINS DE OLIVEIRA', CARGO_AUTORID = 'PREFEITA MUNICIPAL', CPF_AUTORID = '321.654.987-00', "
        "NOME_CONT = 'RAFAEL SOUZA ARAÚJO', CARGO_CONTADOR = 'CONTADOR CRC 1SP234567/O-8', CPF_CONT = '456.789.123-11', "
        "NOME_TESOU = 'MARCOS PEREIRA LIMA', CARGO_TESOU = 'TESOUREIRO', CPF_TESOU = '147.258.369-33', "
        "NOME_FINAN = 'PAULA RIBEIRO COSTA', CARGO_FINAN = 'SECRETÁRIA DE FINANÇAS', CPF_FINAN = '963.852.741-55' "
        "WHERE EMPRESA = 1");
    // Stands after the update, so the signatories are written with or without a key.
    if (chaveCifra.empty()) return;
    const CifraTexto cifra(chaveCifra);
    for (const Usuario& u : kUsuarios)
        connection.execute("INSERT INTO SENHA (DB, CODIGO, NOME, CPF, PERMISSAO) VALUES (1, ?, ?, ?, ?)",
                           {Bytes{cifra.TextToCripto(u.codigo)}, u.nome, u.cpf, Bytes{cifra.TextToCripto(Permissoes(u.publica))}});
}

}  // namespace vestrana::demo
