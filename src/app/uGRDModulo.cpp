/*
 * Asks the host program for leave to open the module and turns a refusal or failure into a
 * message. MODULO_LIBERADO builds the request with the configured cipher, sends it and hands an
 * answer to WMCopyData, which sets liberado_ and permissao_; both must hold for the module to go
 * on. WMCopyData reads chave_ and pedido_, so they are set before the request is sent.
 */
#include "app/uGRDModulo.h"

#include "base/errors.h"

#include "handshake/canal_handshake.h"
#include "data/config/chaves_cifra.h"

namespace vestrana {

const char* const kMsgSoPeloModuloPrincipal =
    "Este Módulo só poderá ser aberto pelo Módulo Principal!!!\rOperação Cancelada!!!";
const char* const kMsgSemPermissao = "Usuário não tem permissão para abrir o Módulo!!!";
const char* const kMsgAtualizeModuloPrincipal =
    "Efetue a atualização do Módulo Principal para a Versão 8.21.14.418 ou superior!!!";
const char* const kMsgEntreComUsuario = "Entre com o Usuário e Senha no Módulo Principal!!!\rOperação Cancelada!!!";

TfrmGRDModulo::TfrmGRDModulo(Ui& ui, std::string codigoModulo, std::string identificador)
    : ui_(ui), codigoModulo_(std::move(codigoModulo)), identificador_(std::move(identificador)) {}

void TfrmGRDModulo::avisa(const std::string& texto) {
    avisado_ = true;
    ui_.message(texto, "Atenção", DialogType::Warning);
}

bool TfrmGRDModulo::MODULO_LIBERADO() {
    respostaRecebida_ = false;
    permissao_ = false;
    // Left true from an earlier run, this would silence the refusal of the present one.
    avisado_ = false;
    try {
        const ChavesCifra chaves = CarregaChavesCifra();
        chave_ = chaves.chave;
        const CifraTexto cifra(chave_);
        // Kept in a member because WMCopyData compares the answer's echo with the authentication
        // text of this request.
        pedido_ = MontaPedido({identificador_, chaves.textoAutenticacao + identificador_, codigoModulo_}, cifra);
        const EnvioHandshake envio = EnviaPedidoHandshake(pedido_, kTamanhoResposta, prazoResposta);
        if (envio.resultado == ResultadoEnvio::SemJanela) {
            liberado_ = false;
            avisa(kMsgSoPeloModuloPrincipal);
            respostaRecebida_ = true;
        } else if (envio.resultado == ResultadoEnvio::Respondido) {
            WMCopyData(envio.resposta);
        }
        if (liberado_ && permissao_) return true;
        // A refusal already told is not followed by a second, wrong reason.
        if (!avisado_) avisa(liberado_ || respostaRecebida_ ? kMsgSemPermissao : kMsgAtualizeModuloPrincipal);
        return false;
    } catch (const AppError& erro) {
        // A cause of our own (the settings, the channel's folder) goes first.
        if (!avisado_) avisa(std::string(erro.what()) + "\r" + kMsgSoPeloModuloPrincipal);
        return false;
    } catch (const std::exception&) {
        // Any other failure is told without its cause.
        if (!avisado_) avisa(kMsgSoPeloModuloPrincipal);
        return false;
    }
}

void TfrmGRDModulo::WMCopyData(const std::string& registro) {
    respostaRecebida_ = true;
    const CifraTexto cifra(chave_);
    resposta_ = LeResposta(registro, cifra);
    // The echo is checked before the login field: an answer that does not repeat what was sent is
    // refused whatever else it says.
    if (LePedido(pedido_, cifra).autenticacao != resposta_.eco) {
        liberado_ = false;
        avisa(kMsgSoPeloModuloPrincipal);
    } else if (resposta_.logado == "F") {
        liberado_ = false;
        avisa(kMsgEntreComUsuario);
    } else {
        liberado_ = true;
    }
    // Read whichever branch ran, yet "T" opens nothing by itself: with logado "F" and permissao
    // "T", liberado_ is false and MODULO_LIBERADO returns false.
    permissao_ = resposta_.permissao == "T";
}

}  // namespace vestrana
