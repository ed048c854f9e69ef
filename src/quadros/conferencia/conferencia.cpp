/*
 * Runs the whole check for one period and gathers its findings in a single list.
 * ConfereAntesDeAssinar opens the wait window, rewrites the revenue codes and then runs confere
 * inside the snapshot. There one QuadrosConferidos serves the minimums, the arithmetic checks and
 * the posting checks, so they look at the same quadros. A journal column the statements cannot
 * match ends the check before any quadro is asked for.
 */
#include "quadros/conferencia/conferencia.h"

#include <algorithm>

#include "data/firebird/read_only_snapshot.h"
#include "quadros/conferencia/coerencia_quadros.h"
#include "quadros/conferencia/lancamentos_a_examinar.h"
#include "quadros/conferencia/minimos_legais.h"
#include "quadros/conferencia/projecao_minimos.h"
#include "quadros/conferencia/quadros_conferidos.h"

namespace vestrana {

bool Conferencia::precisaAtencao() const {
    return std::any_of(itens.begin(), itens.end(),
                       [](const ItemConferencia& item) { return item.situacao == Situacao::Atencao; });
}

namespace {

// The user's Ui without the wait window each quadro opens: the check shows
// one for the whole of it.
class UiDaConferencia : public Ui {
public:
    explicit UiDaConferencia(Ui& ui) : ui_(ui) {}
    void message(const std::string& text, const std::string& title, DialogType type) override {
        ui_.message(text, title, type);
    }
    void showHtml(const std::string& html, DialogType type) override { ui_.showHtml(html, type); }
    Answer ask(const std::string& text, const std::string& title, Buttons buttons, Answer defaultAnswer) override {
        return ui_.ask(text, title, buttons, defaultAnswer);
    }
    // Both calls are swallowed as a pair: a hideWait passed on by one quadro would take down the
    // window that ConfereAntesDeAssinar keeps open until the end.
    void showWait(const std::string&) override {}
    void hideWait() override {}
    void progress(const std::string& step) override { ui_.progress(step); }

private:
    Ui& ui_;
};

// A column the statements cannot match: the quadros' figures would lack its
// postings, so the check tells that alone.
std::vector<ItemConferencia> colunasQueNaoCasam(const Calculo& calculo) {
    std::vector<ItemConferencia> itens;
    for (const std::string& aviso : calculo.avisosDasColunas()) {
        ItemConferencia item{"Colunas do diário", "Coluna que os comandos dos quadros não encontram"};
        item.situacao = Situacao::Atencao;
        item.mensagem = aviso;
        itens.push_back(std::move(item));
    }
    return itens;
}

std::vector<ItemConferencia> confere(fb::Connection& conexao, Ui& ui, const PeriodoQuadro& periodo) {
    const Calculo calculo(conexao);
    if (std::vector<ItemConferencia> colunas = colunasQueNaoCasam(calculo); !colunas.empty()) return colunas;
    UiDaConferencia semAguarde(ui);
    QuadrosConferidos quadros(calculo, semAguarde, periodo);
    std::vector<ItemConferencia> itens = ConfereMinimos(quadros);
    // AcrescentaProjecao works on the list while it holds just the minimums, so this step stays
    // between ConfereMinimos and the other groups.
    itens.push_back(AcrescentaProjecao(itens, CalculaProjecao(calculo, periodo.anoExercicio, periodo.fim, 0)));
    itens.push_back(ConfereRepeticoesDoResumo(quadros));
    for (ItemConferencia& item : ConfereLinhasDeTotal(quadros)) itens.push_back(std::move(item));
    for (ItemConferencia& item : ConfereLancamentos(conexao, periodo.fim, quadros)) itens.push_back(std::move(item));
    return itens;
}

}  // namespace

Conferencia ConfereAntesDeAssinar(fb::Connection& conexao, Ui& ui, PeriodoQuadro periodo) {
    // `periodo` is a copy, so the caller's unit choice stays as it was, while the returned
    // Conferencia carries index 0, the unit its figures are in.
    periodo.grUnidIndex = 0;
    const WaitWindow aguarde(ui, "Conferindo os quadros e o diário...");
    // Written before the snapshot begins: the snapshot is read-only.
    ReescreveCodigosReceita(conexao);
    return fb::InReadOnlySnapshot(conexao, [&] { return Conferencia{periodo, confere(conexao, ui, periodo)}; });
}

}  // namespace vestrana
