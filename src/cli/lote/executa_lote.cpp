/*
 * Processes a list of databases with several worker threads and gathers one summary row for each.
 * The workers draw indexes from a shared counter, and each writes only the row of the index it
 * drew, so the rows keep the order of the list whatever finishes first. After a signal no further
 * database is started, and the rows left over are filled in once the threads have joined.
 */
#include "cli/lote/executa_lote.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "cli/interrupcao.h"
#include "quadros/evolucao_tabela.h"

namespace vestrana::cli {

namespace {

// Gives each database a folder of its own inside the batch's, even when two
// share a label or an entity ("Campinas", "Campinas (2)").
class PastasDoLote {
public:
    explicit PastasDoLote(std::string saida) : saida_(std::move(saida)) {}

    // Workers call this at the same time, so the search and the insertion share one lock. A third
    // "Campinas" finds two names taken and gets "Campinas (3)". Only names given in this batch
    // count; folders already on disk are not looked at.
    std::string reserva(const std::string& rotulo) {
        const std::lock_guard<std::mutex> trava(mutex_);
        const std::string base = NomeDePasta(rotulo);
        std::string nome = base;
        for (int n = 2; usadas_.contains(nome); ++n) nome = base + " (" + std::to_string(n) + ")";
        usadas_.insert(nome);
        return (std::filesystem::path(saida_) / nome).string();
    }

private:
    std::mutex mutex_;
    const std::string saida_;
    std::set<std::string> usadas_;
};

}  // namespace

int TrabalhadoresDoLote(int paralelo, std::size_t bancos) {
    // 8 workers for 3 databases become 3, and 0 becomes 1. The inner max keeps the upper bound at
    // 1 for an empty list, because clamp requires bounds in order.
    return std::clamp(paralelo, 1, static_cast<int>(std::max<std::size_t>(1, bancos)));
}

std::string PeriodoPedido(const OpcoesPeriodo& periodo) {
    // A quarter wins over a month and a month over the dates; 3 gives "3º trimestre".
    if (periodo.trimestre > 0) return std::to_string(periodo.trimestre) + "º trimestre";
    if (periodo.mes > 0) return NomeDoMes(periodo.mes);
    return periodo.inicio + " a " + periodo.fim;
}

std::string NomeDePasta(const std::string& rotulo) {
    std::string nome;
    // Unsigned, because the bytes of accented UTF-8 letters would be negative in a signed char and
    // be replaced as control characters.
    for (unsigned char c : rotulo) nome += (c < ' ' || c == '/' || c == '\\') ? '-' : static_cast<char>(c);
    // Dropping leading dots and blanks keeps the name from pointing to a parent folder or being
    // hidden: "../x" becomes "..-x" and then "-x", while ".." ends up empty and becomes "banco".
    const auto inicio = nome.find_first_not_of(". ");
    nome = inicio == std::string::npos ? "" : nome.substr(inicio);
    while (!nome.empty() && nome.back() == ' ') nome.pop_back();
    return nome.empty() ? "banco" : nome;
}

ResumoLote ExecutaLote(const std::vector<BancoDoLote>& bancos, const PedidoLote& pedido, int paralelo,
                       ProgressoLote& progresso) {
    ResumoLote resumo;
    resumo.periodo = PeriodoPedido(pedido.periodo);
    resumo.publicacaoPedida = pedido.publicar;
    // Sized before the threads start, so no row moves while workers write to them.
    resumo.linhas.resize(bancos.size());
    PastasDoLote pastas(pedido.saida);
    const ReservaPasta reserva = [&pastas](const std::string& rotulo) { return pastas.reserva(rotulo); };

    std::atomic<std::size_t> proximo{0};
    std::vector<char> iniciado(bancos.size(), 0);  // one byte a database: written by its worker alone
    const auto trabalha = [&](int trabalhador) {
        for (std::size_t i = proximo++; i < bancos.size(); i = proximo++) {
            // Checked before the database is marked as started, so the index just drawn is
            // reported as interrupted too.
            if (Interrupcao::Sinal()) return;
            iniciado[i] = 1;
            progresso.comeca(trabalhador, bancos[i]);
            resumo.linhas[i] = ProcessaBanco(bancos[i], pedido, reserva);
            progresso.termina(trabalhador, resumo.linhas[i]);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < TrabalhadoresDoLote(paralelo, bancos.size()); ++t) threads.emplace_back(trabalha, t);
    for (std::thread& thread : threads) thread.join();
    progresso.encerra();

    for (std::size_t i = 0; i < bancos.size(); ++i) {
        LinhaResumoLote& linha = resumo.linhas[i];
        if (!iniciado[i]) {
            linha.linha = bancos[i].linha;
            linha.banco = bancos[i].local;
            linha.rotulo = bancos[i].rotulo.empty() ? bancos[i].local : bancos[i].rotulo;
            linha.situacao = SituacaoLote::Interrompido;
            linha.erro = "Não processado: o lote foi interrompido antes deste banco de dados.";
        }
        // Set here for every row, since the result of ProcessaBanco replaced the whole row.
        linha.periodo = resumo.periodo;
    }
    resumo.interrompido = Interrupcao::Sinal() != 0;
    return resumo;
}

}  // namespace vestrana::cli
