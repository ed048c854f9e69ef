#include "app/tarefa_janela.h"

#include <QAbstractButton>

#include <memory>

#include "app/thread_interface.h"
#include "app/trata_excecao.h"
#include "app/ui_segundo_plano.h"
#include "data/BaseDados.h"
#include "data/firebird/canceller.h"

namespace vestrana {

TarefaJanela::~TarefaJanela() {
    // What the worker posted goes with the window; the wait window is closed here.
    calculo_.waitForFinished();
    if (!ativa_) return;
    dm_.ui().offerCancel({});
    dm_.ui().hideWait();
}

bool TarefaJanela::inicia(std::function<void(Ui&)> trabalho, std::function<void()> mostra,
                          std::function<void()> aoTerminar, QAbstractButton* botao) {
    if (ativa_) return false;
    ativa_ = true;
    botao_ = botao;
    if (botao_) botao_->setEnabled(false);
    auto ui = std::make_shared<UiSegundoPlano>(&janela_, dm_.ui());
    auto cancelador = std::make_shared<fb::Canceller>();
    cancelador_ = cancelador;
    dm_.ui().offerCancel([this] { cancela(); });
    calculo_ = ExecutaEmSegundoPlano([trabalho = std::move(trabalho), ui, cancelador] {
        const fb::CancellationScope escopo(cancelador);
        trabalho(*ui);
    });
    calculo_.then(&janela_, [this, mostra = std::move(mostra), aoTerminar = std::move(aoTerminar)](std::exception_ptr erro) {
        dm_.ui().offerCancel({});
        // Failed once cancelled: because the user asked it to stop. A work
        // that ended before the cancellation reached it is shown.
        if (!erro || !cancelador_->cancelled()) {
            erro = DepoisDe(erro, mostra);
            if (erro) TrataExcecao(dm_, erro);
        }
        cancelador_.reset();
        ativa_ = false;
        if (botao_) botao_->setEnabled(true);
        if (aoTerminar) aoTerminar();
    });
    return true;
}

void TarefaJanela::cancela() {
    if (cancelador_) cancelador_->cancel();
}

}  // namespace vestrana
