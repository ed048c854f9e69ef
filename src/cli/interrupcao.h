#pragma once
// Ctrl-C (SIGINT) and a request to terminate (SIGTERM) during a command: the
// database work is cancelled, the command's transactions roll back as the
// error unwinds it and its connections close, and the program ends with
// 128 + the signal (130, 143) and a Portuguese line. A second signal, or work
// that reaches no database statement within a few seconds, ends the program
// at once with the same line and status (the engine rolls back what an ended
// process left open).
#include <string>

#include "base/signal_watcher.h"

namespace vestrana::cli {

class Interrupcao {
public:
    // Construct first thing in main, before any thread starts.
    Interrupcao();
    // Tells the watchdog the program ended by itself.
    ~Interrupcao();

    // The signal received, or 0.
    static int Sinal();

private:
    SignalWatcher vigia_;
};

// "Operação interrompida ..." for the signal.
std::string MensagemInterrupcao(int sinal);

// The second part of the warning when the signal came after the command had
// committed its change (which stays stored).
std::string MensagemInterrupcaoDepoisDeGravar(int sinal);

// When a signal arrived: writes its line to standard error and gives the
// exit status (128 + the signal); 0 otherwise.
int EncerraSeInterrompido();

}  // namespace vestrana::cli
