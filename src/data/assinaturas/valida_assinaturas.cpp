/*
 * Checks the entity code and the name, role and CPF of the three signature slots, throwing at the
 * first value that cannot be stored as typed. The limits come from CamposAssinatura, so they
 * follow the stored layout. The messages tell the user that nothing was saved, so callers have to
 * run the check before they write.
 */
#include "data/assinaturas/valida_assinaturas.h"

#include "base/errors.h"
#include "base/texto_utf8.h"
#include "data/assinaturas/documento_assinaturas.h"

namespace vestrana {

namespace {

// Indexed by the same 0 to 2 that ConfereAssinaturas casts to LadoAssinatura, so the order must
// match that enum.
const char* const kSlots[] = {"da Assinatura da Esquerda", "da Assinatura do Centro", "da Assinatura da Direita"};

// The width the stored document gives the field.
std::size_t Limite(const std::string& campo) {
    for (const FieldDef& definicao : CamposAssinatura())
        if (definicao.name == campo) return static_cast<std::size_t>(definicao.size);
    throw AppError("Campo desconhecido nas assinaturas: " + campo + ".");
}

void ConfereValor(const std::string& rotulo, const std::string& campo, const std::string& valor) {
    if (const auto defeito = DefeitoTextoDigitado(valor))
        throw AppError(rotulo + " " + *defeito + ". Retire esse caractere e grave de novo; nada foi gravado.");
    const std::size_t limite = Limite(campo);
    // The length is counted in characters, not bytes: a name of 200 accented letters takes 400
    // bytes in UTF-8 and still fits a limit of 200.
    if (const std::size_t tamanho = ContaCaracteres(valor); tamanho > limite)
        throw AppError(rotulo + " tem " + std::to_string(tamanho) + " caracteres; o limite é " +
                       std::to_string(limite) + ". Encurte-o e grave de novo; nada foi gravado.");
}

}  // namespace

void ConfereAssinaturas(const std::string& codEmp, const AssinaturasEntidade& assinaturas) {
    ConfereValor("O código da entidade", "COD_EMPRESA", codEmp);
    for (int i = 0; i < 3; ++i) {
        const std::string lado = SufixoLado(static_cast<LadoAssinatura>(i));
        ConfereValor(std::string("O nome ") + kSlots[i], "NOME_" + lado, assinaturas[i].nome);
        ConfereValor(std::string("O cargo ") + kSlots[i], "CARGO_" + lado, assinaturas[i].cargo);
        ConfereValor(std::string("O CPF ") + kSlots[i], "CPF_" + lado, assinaturas[i].cpf);
    }
}

}  // namespace vestrana
