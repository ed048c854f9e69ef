/*
 * Shows how a batch advances, from calls made by several worker threads. comeca and termina take
 * the mutex, update the shared state and the calling worker's slot, and then redraw the block on a
 * terminal; elsewhere only termina writes, one line a database. desenha and situacaoGeral take no
 * lock themselves, so their caller must hold the mutex.
 */
#include "cli/lote/progresso_lote.h"

#include <cmath>

#include <fmt/format.h>

#include "base/display_mask.h"

namespace vestrana::cli {

namespace {

// Back to the first column, then erase to the end of the line, so a shorter text leaves no remains
// of a longer one.
constexpr const char* kVoltaAoInicioDaLinha = "\r\033[K";

std::string nomeDoBanco(const BancoDoLote& banco) {
    return (banco.rotulo.empty() ? banco.local : banco.rotulo) + " (linha " + std::to_string(banco.linha) + ")";
}

}  // namespace

std::string TextoDuracao(double segundos) {
    // Rounded before it is split, so 59.6 gives "01:00" and not "00:60"; 3725 gives "1:02:05".
    const long long total = std::llround(std::max(0.0, segundos));
    if (total >= 3600) return fmt::format("{}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
    return fmt::format("{:02}:{:02}", total / 60, total % 60);
}

ProgressoLote::ProgressoLote(std::ostream& saida, bool terminal, std::size_t total, int trabalhadores)
    : saida_(saida), terminal_(terminal), total_(total), emAndamento_(static_cast<std::size_t>(trabalhadores)) {}

std::string ProgressoLote::situacaoGeral() const {
    const double decorrido = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_).count();
    std::string texto = "Bancos de dados: " + std::to_string(feitos_) + " de " + std::to_string(total_) + " - " +
                        TextoDuracao(decorrido) + " decorridos";
    // The average is of elapsed time per finished database, so parallel work is already in it: 2
    // of 10 done in 60 s leaves 60 / 2 * 8 = 240 s, "04:00".
    if (feitos_ > 0 && feitos_ < total_)
        texto += ", cerca de " +
                 TextoDuracao(decorrido / static_cast<double>(feitos_) * static_cast<double>(total_ - feitos_)) +
                 " restantes";
    return texto;
}

void ProgressoLote::desenha() {
    // Moves up over the previous picture, the general line plus one per worker: 4 lines for 3
    // workers. Nothing else may write to the terminal between two drawings, or the count is off.
    if (desenhado_) saida_ << "\033[" << emAndamento_.size() + 1 << "A";
    saida_ << kVoltaAoInicioDaLinha << situacaoGeral() << "\n";
    for (std::size_t i = 0; i < emAndamento_.size(); ++i)
        saida_ << kVoltaAoInicioDaLinha << "  " << i + 1 << ": "
               << (emAndamento_[i].empty() ? std::string("livre") : emAndamento_[i]) << "\n";
    saida_ << std::flush;
    desenhado_ = true;
}

void ProgressoLote::comeca(int trabalhador, const BancoDoLote& banco) {
    const std::lock_guard<std::mutex> trava(mutex_);
    // Workers are numbered from 0; at() throws for a number outside the slots made by the
    // constructor.
    emAndamento_.at(static_cast<std::size_t>(trabalhador)) = nomeDoBanco(banco);
    if (terminal_) desenha();
}

void ProgressoLote::termina(int trabalhador, const LinhaResumoLote& linha) {
    const std::lock_guard<std::mutex> trava(mutex_);
    ++feitos_;
    emAndamento_.at(static_cast<std::size_t>(trabalhador)).clear();
    if (terminal_) {
        desenha();
        return;
    }
    saida_ << "[" << feitos_ << "/" << total_ << "] " << linha.rotulo << " (linha " << linha.linha
           << "): " << TextoDaSituacao(linha) << ", " << FormatFloat("0.0", linha.segundos) << " s"
           << (linha.erro.empty() ? "" : " - " + linha.erro) << "\n"
           << std::flush;
}

void ProgressoLote::encerra() {
    const std::lock_guard<std::mutex> trava(mutex_);
    if (terminal_ && desenhado_) desenha();
}

}  // namespace vestrana::cli
