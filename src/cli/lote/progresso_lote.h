#pragma once
// The batch's progress on standard error while it runs. On a terminal: one
// line with the databases done of the total, the time elapsed and an
// estimate of what is left, and one line per worker with the database it is
// on, drawn again as they change. Elsewhere (a file, a pipe): one plain line
// per database as it ends. Safe to call from every worker.
#include <chrono>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "cli/lote/lista_lote.h"
#include "reports/lote/resumo_lote.h"

namespace vestrana::cli {

class ProgressoLote {
public:
    ProgressoLote(std::ostream& saida, bool terminal, std::size_t total, int trabalhadores);

    void comeca(int trabalhador, const BancoDoLote& banco);
    void termina(int trabalhador, const LinhaResumoLote& linha);
    // Leaves the terminal's last picture in place, the cursor under it.
    void encerra();

private:
    void desenha();
    std::string situacaoGeral() const;

    std::mutex mutex_;
    std::ostream& saida_;
    const bool terminal_;
    const std::size_t total_;
    std::size_t feitos_ = 0;
    std::vector<std::string> emAndamento_;
    bool desenhado_ = false;
    const std::chrono::steady_clock::time_point inicio_ = std::chrono::steady_clock::now();
};

// "mm:ss", or "h:mm:ss" from an hour on.
std::string TextoDuracao(double segundos);

}  // namespace vestrana::cli
