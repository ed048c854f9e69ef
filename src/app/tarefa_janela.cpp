#include "app/tarefa_janela.h"

#include <QAbstractButton>

#include <memory>

#include "app/thread_interface.h"
#include "app/trata_excecao.h"
#include "app/ui_segundo_plano.h"
#include "data/BaseDados.h"

namespace vestrana {

TarefaJanela::~TarefaJanela() {
    // What the worker posted goes with the window; the wait window is closed here.
    calculo_.waitForFinished();
    if (ativa_) dm_.ui().hideWait();
}

bool TarefaJanela::inicia(std::function<void(Ui&)> trabalho, std::function<void()> mostra,
                          std::function<void()> aoTerminar, QAbstractButton* botao) {
    if (ativa_) return false;
    ativa_ = true;
    botao_ = botao;
    if (botao_) botao_->setEnabled(false);
    auto ui = std::make_shared<UiSegundoPlano>(&janela_, dm_.ui());
    calculo_ = ExecutaEmSegundoPlano([trabalho = std::move(trabalho), ui] { trabalho(*ui); });
    calculo_.then(&janela_, [this, mostra = std::move(mostra), aoTerminar = std::move(aoTerminar)](std::exception_ptr erro) {
        erro = DepoisDe(erro, mostra);
        if (erro) TrataExcecao(dm_, erro);
        ativa_ = false;
        if (botao_) botao_->setEnabled(true);
        if (aoTerminar) aoTerminar();
    });
    return true;
}

}  // namespace vestrana
