/*
 * Builds a print's period from a quarter or month and decides whether it still matches its
 * quarter. DoTrimestre goes through DaEscolha, so both fail alike on a bad exercise. The exercise
 * stays as text in the period and is read again at each check.
 */
#include "quadros/periodo_quadro.h"

#include "base/errors.h"
#include "base/exercicio.h"
#include "data/mostra_mensagem.h"
#include "quadros/unidade.h"

namespace vestrana {

const char* const kMensagemDatasForaDoTrimestre =
    "Atenção!\rO relatório não será publicado no Portal Transparência Web.\r"
    "As datas informadas não estão em acordo com o trimestre selecionado.";

namespace {

std::optional<int> anoDoExercicio(const std::string& anoExercicio) {
    const std::optional<Exercicio> exercicio = Exercicio::Le(anoExercicio);
    return exercicio ? std::optional<int>(exercicio->ano()) : std::nullopt;
}

}  // namespace

PeriodoQuadro PeriodoQuadro::DoTrimestre(const std::string& anoExercicio, Trimestre trimestre, int grUnidIndex) {
    return DaEscolha(anoExercicio, PeriodoEscolhido(trimestre), grUnidIndex);
}

PeriodoQuadro PeriodoQuadro::DaEscolha(const std::string& anoExercicio, const PeriodoEscolhido& escolha,
                                       int grUnidIndex) {
    const std::optional<int> ano = anoDoExercicio(anoExercicio);
    if (!ano)
        throw AppError("O exercício do cadastro da entidade (CADCLI.MEXER = \"" + anoExercicio +
                       "\") não é um ano válido.");
    const auto datas = escolha.datas(*ano);
    if (!datas) throw AppError("Informe as datas do período.");
    // The quarter is empty for a month, so a month's print can never pass datasDoTrimestre.
    return {datas->first, datas->second, grUnidIndex, anoExercicio, escolha.trimestre()};
}

bool PeriodoQuadro::datasDoTrimestre() const {
    if (!trimestre) return false;
    const std::optional<int> ano = anoDoExercicio(anoExercicio);
    // Both ends must match exactly; an exercise that cannot be read gives false here, where
    // DaEscolha throws.
    return ano && inicio == trimestre->inicio(*ano) && fim == trimestre->fim(*ano);
}

RunParameters PeriodoQuadro::parametros() const {
    return {anoExercicio, inicio, fim, Unidade::DoIndice(grUnidIndex).divisor()};
}

void ValidaDatasTrimestre(Ui& ui, const PeriodoQuadro& periodo) {
    // Call this only when a quarter was chosen: a period without one also fails the test, and so
    // would show the message and abort.
    if (periodo.datasDoTrimestre()) return;
    MostraMensagem(ui, kMensagemDatasForaDoTrimestre, DialogType::Information, Buttons::Ok);
    throw SilentAbort();
}

}  // namespace vestrana
