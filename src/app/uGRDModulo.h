#pragma once
// TfrmGRDModulo: the start-up handshake with the host program. It asks the
// host who the user is and whether the user may open the module, shows the
// refusal messages, and keeps the values the host answered.
#include <chrono>
#include <string>

#include "handshake/registro_handshake.h"
#include "base/ui.h"

namespace vestrana {

extern const char* const kMsgSoPeloModuloPrincipal;
extern const char* const kMsgSemPermissao;
extern const char* const kMsgAtualizeModuloPrincipal;
extern const char* const kMsgEntreComUsuario;

class TfrmGRDModulo {
public:
    // `identificador` stands in for the window handle the host answers to.
    TfrmGRDModulo(Ui& ui, std::string codigoModulo, std::string identificador);

    // Runs the handshake; true when the module may go on. Every refusal has
    // shown its messages when this returns.
    bool MODULO_LIBERADO();

    // Handles the host's answer record (what the answer message carries).
    void WMCopyData(const std::string& registro);

    // The values the host answered, kept whatever the outcome.
    const RespostaHandshake& resposta() const { return resposta_; }

    // How long the host has to answer.
    std::chrono::milliseconds prazoResposta{5000};

private:
    void avisa(const std::string& texto);

    Ui& ui_;
    std::string codigoModulo_;
    std::string identificador_;
    std::string chave_;
    std::string pedido_;
    RespostaHandshake resposta_;
    bool liberado_ = false;
    bool respostaRecebida_ = false;
    bool permissao_ = false;
    bool avisado_ = false;  // a refusal was told in this run
};

}  // namespace vestrana
