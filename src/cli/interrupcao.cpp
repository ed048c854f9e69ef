/*
 * Ends a command in an orderly way after a signal, or by force when that takes too long. The
 * watcher calls AoReceber, which records the signal, cancels the database work and starts a
 * watchdog thread. The command then unwinds and its callers read Sinal() to choose the message and
 * status, while the destructor releases the watchdog.
 */
#include "cli/interrupcao.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <thread>

#include "data/firebird/cancellation.h"

namespace vestrana::cli {

namespace {

// Time the interrupted command has to unwind by itself.
constexpr auto kPrazoParaEncerrar = std::chrono::seconds(10);

// `sinal` goes from 0 to the first signal and is never reset; `mutex` guards only `terminou`.
struct Estado {
    std::atomic<int> sinal{0};
    std::mutex mutex;
    std::condition_variable fim;
    bool terminou = false;
};

// Never destroyed: the watchdog may still be waiting while the program exits.
Estado& estado() {
    static Estado* unico = new Estado;
    return *unico;
}

[[noreturn]] void TerminaJa(int sinal) {
    const std::string linha = "Erro: " + MensagemInterrupcao(sinal) + "\n";
    // write and _exit bypass the streams and the destructors of static objects, which could block
    // or fail while other threads are still running.
    [[maybe_unused]] const auto escritos = ::write(STDERR_FILENO, linha.data(), linha.size());
    ::_exit(128 + sinal);
}

void AoReceber(int sinal) {
    int nenhum = 0;
    // On failure the exchange puts the stored signal in `nenhum`, so SIGINT followed by SIGTERM
    // still ends as SIGINT, with 130.
    if (!estado().sinal.compare_exchange_strong(nenhum, sinal)) TerminaJa(nenhum);
    fb::cancelAllOperations();
    std::thread([sinal] {
        std::unique_lock<std::mutex> trava(estado().mutex);
        if (!estado().fim.wait_for(trava, kPrazoParaEncerrar, [] { return estado().terminou; })) TerminaJa(sinal);
    }).detach();
}

}  // namespace

Interrupcao::Interrupcao() : vigia_(AoReceber) {}

Interrupcao::~Interrupcao() {
    // Set under the mutex so that the watchdog cannot miss the notice between testing `terminou`
    // and going to sleep.
    std::lock_guard<std::mutex> trava(estado().mutex);
    estado().terminou = true;
    estado().fim.notify_all();
}

int Interrupcao::Sinal() { return estado().sinal.load(); }

std::string MensagemInterrupcao(int sinal) {
    const std::string motivo =
        sinal == SIGINT ? "pelo usuário (Ctrl-C)" : "a pedido do sistema (sinal de término)";
    return "Operação interrompida " + motivo +
           ". O que estava sendo gravado no banco de dados foi desfeito; execute o comando de novo quando quiser.";
}

std::string MensagemInterrupcaoDepoisDeGravar(int sinal) {
    return std::string("O comando foi interrompido ") +
           (sinal == SIGINT ? "pelo usuário (Ctrl-C)" : "a pedido do sistema (sinal de término)") +
           " depois de gravar; só o que vinha depois da gravação não foi feito.";
}

int EncerraSeInterrompido() {
    const int sinal = Interrupcao::Sinal();
    if (!sinal) return 0;
    std::cerr << "Erro: " << MensagemInterrupcao(sinal) << std::endl;
    return 128 + sinal;
}

}  // namespace vestrana::cli
