/*
 * Runs one quadro's computation from period check to filled datasets. The checks read the journal
 * through the Calculo and throw AppError before a dataset is touched; the quadro's own gera then
 * does the filling. The overload with a Ui wraps the other and lends it a wait window through the
 * callback.
 */
#include "quadros/calcula_quadro.h"

#include <optional>

#include "base/errors.h"
#include "data/firebird/conflict_retry.h"
#include "data/valida_periodo_exercicio.h"

namespace vestrana {

void VerificaColunasDoDiario(const Calculo& calculo) {
    std::string mensagem;
    for (const std::string& aviso : calculo.avisosDasColunas()) mensagem += (mensagem.empty() ? "" : "\n") + aviso;
    if (!mensagem.empty()) throw AppError(mensagem);
}

void VerificaDiarioLancado(const Calculo& calculo, const Date& dataFim) {
    const Variant data = calculo.ultimaDataDoExercicio(dataFim.year);
    const std::optional<Date> ultima = data.isNull() ? std::nullopt : std::optional<Date>(data.asDate());
    // Only the month counts: with a last posting on 10 March, an end date of 31 March passes and
    // one of 30 April fails.
    if (ultima && ultima->valid() && ultima->month >= dataFim.month) return;
    if (!ultima || !ultima->valid())
        throw AppError("O diário não tem lançamentos no exercício: não há o que calcular. Lance o diário ou "
                       "escolha o banco de dados da entidade.");
    const std::string d = ultima->toString();
    throw AppError("O diário só foi lançado até a data de " + d + ". Modifique a data final até " + d);
}

long long ReescreveCodigosReceita(fb::Connection& conexao) {
    // Only the rows whose value differs are written, so prints running at
    // the same moment find nothing left to change instead of each other's
    // locks; a conflict that still happens is retried.
    static const std::string kDigitos =
        "CAST(SUBSTRING(RECTAB.CODRE FROM 1 FOR 4)||  SUBSTRING(RECTAB.CODRE FROM 6 FOR 2)||  "
        "SUBSTRING(RECTAB.CODRE FROM 9 FOR 2)||  SUBSTRING(RECTAB.CODRE FROM 12 FOR 2) AS VARCHAR(13))";
    // The digits skip positions 5, 8 and 11, so 1112.04.31.00 becomes 1112043100. IS DISTINCT FROM
    // also catches rows whose CODRENUMERO is still null, which <> would pass over. A retry can
    // repeat the statement without harm.
    return fb::runRetryingConflicts(conexao, [&] {
        return conexao.execute("UPDATE RECTAB SET RECTAB.CODRENUMERO = " + kDigitos +
                               " WHERE RECTAB.CODRENUMERO IS DISTINCT FROM " + kDigitos);
    });
}

void CalculaQuadro(const QuadroDefinicao& quadro, const Calculo& calculo, const PeriodoQuadro& periodo,
                   DataSetsDoQuadro& dataSets, const AvisoCalculo& aoComecar) {
    ValidaPeriodoDoExercicio(periodo.anoExercicio, periodo.inicio, periodo.fim);
    // The wait window's second line tells what it waits for.
    const std::string tarefa = "Calculando o Quadro " + quadro.numero + "...";
    const auto comeca = [&] {
        if (aoComecar) aoComecar(tarefa);
    };
    if (quadro.reescreveCodigosReceita) comeca();
    VerificaColunasDoDiario(calculo);
    VerificaDiarioLancado(calculo, periodo.fim);
    if (quadro.reescreveCodigosReceita) ReescreveCodigosReceita(calculo.conexao());
    const RunParameters parametros = periodo.parametros();
    calculo.preveParametros(parametros);
    if (!quadro.reescreveCodigosReceita) comeca();
    // Emptied only after the checks, so a refused period or journal leaves the previous figures in
    // place.
    for (const auto& nome : dataSets.nomes())
        if (dataSets[nome].active()) dataSets[nome].emptyDataSet();
    quadro.gera(calculo, parametros, dataSets);
}

void CalculaQuadro(const QuadroDefinicao& quadro, const Calculo& calculo, Ui& ui, const PeriodoQuadro& periodo,
                   DataSetsDoQuadro& dataSets) {
    // Stays empty until the callback fires, so a failure before that opens no window.
    std::optional<WaitWindow> aguarde;
    CalculaQuadro(quadro, calculo, periodo, dataSets, [&](const std::string& tarefa) { aguarde.emplace(ui, tarefa); });
}

}  // namespace vestrana
