/*
 * Wraps the loading of an entity's signatures with a question, asked only when the load succeeds
 * but finds no record.
 */
#include "signatures/pergunta_assinatura.h"

#include "data/BaseDados.h"

namespace vestrana {

std::string TextoPerguntaAssinatura(const std::string& codEmp) {
    return "Relatório sem Assinatura definida para a Entidade: \"" + codEmp + "\" \r" +
           "Deseja definir as assinaturas agora?\r\r" +
           "Obs.: Caso escolha \"NÃO\" o relatório será apresentado sem as assinaturas.";
}

bool VerificaAssinaturaPerguntando(Tdm& dm, const std::string& codEmp, const std::function<void()>& abreDefinicao) {
    if (!dm.VerificaAssinatura(codEmp)) return false;
    if (!dm.CdsAssinatura.isEmpty()) return true;
    // Any answer but Yes still returns true, since the report can print without signatures.
    if (dm.ui().ask(TextoPerguntaAssinatura(codEmp), "Definir Assinaturas?", Buttons::YesNo, Answer::No) != Answer::Yes)
        return true;
    abreDefinicao();
    // The form may have saved signatures, so the dataset loaded above is stale.
    return dm.VerificaAssinatura(codEmp);
}

}  // namespace vestrana
