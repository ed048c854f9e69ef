#pragma once
// The year at a glance: the minimum applications of Quadro 8 at each month
// end of the exercise (from 01/01 to that date), so that the accountant sees
// during the year whether the municipality is on course for them.
//
// Every month is Quadro 8 itself, computed for its period; all of them are
// one computation, which reads the journal once with a cut at each month end.
// The applications are the liquidated expense, and the percentages those
// Quadro 8 prints for it.
#include <optional>
#include <string>
#include <vector>

#include "base/dates.h"
#include "base/ui.h"
#include "quadros/UClasseEnsinoQuadro9.h"
#include "quadros/motor/calculo.h"

namespace vestrana {

// One minimum at one date: what the law requires, what was applied, the
// percentage applied and what is still missing to the minimum (0 when met).
struct AplicacaoMinima {
    double exigido = 0;
    double aplicado = 0;
    double percentual = 0;
    double falta = 0;
};

struct MesEvolucao {
    Date fim;                      // the month end (or the last date asked for)
    double receitaImpostos = 0;    // Quadro 8 "Total da Receita de Impostos"
    double receitaFundeb = 0;      // Quadro 8 "Total do FUNDEB"
    AplicacaoMinima ensino;        // 25 % of the tax revenue (art. 212)
    AplicacaoMinima profissionais; // 70 % of FUNDEB without VAAR (Lei 14.113, art. 26)
    AplicacaoMinima fundeb;        // 90 % of the whole FUNDEB (Lei 14.113, art. 25, § 3º)
};

struct EvolucaoExercicio {
    std::string anoExercicio;
    Date ate;                      // the last date computed
    int grUnidIndex = 0;           // Unidade::DoIndice
    std::vector<MesEvolucao> meses;
};

// What to compute: the exercise, up to which date (none: the journal's last
// posting within the exercise) and in which unit; the exercise the database
// holds (CADCLI), which refuses any other (none: any).
struct PedidoEvolucao {
    std::string anoExercicio;
    std::optional<Date> ate;
    int grUnidIndex = 0;
    std::string exercicioDoBanco = {};
};

// The three minimums the evolution follows, as the chart and the table name them.
struct MinimoLegal {
    const char* nome;              // "Ensino (mín. 25 %)"
    double percentual;             // 25
    AplicacaoMinima MesEvolucao::*aplicacao;
};
const std::vector<MinimoLegal>& MinimosLegais();

// The end of every month of `ano` up to `ate`, and `ate` itself when it is
// not a month end. Throws AppError when `ate` is not in the exercise.
std::vector<Date> CortesDoExercicio(int ano, const Date& ate);

// The figures of one month, as Quadro 8 prints them.
MesEvolucao FigurasDoResumo(const Date& fim, const FigurasResumo& figuras);

// Quadro 8 at every date of CortesDoExercicio, in one computation, behind
// the wait window. Fails with the print's messages when the exercise is not
// the database's or the journal is not posted up to the last date, or when
// the exercise has no posting.
EvolucaoExercicio CalculaEvolucao(const Calculo& calculo, Ui& ui, const PedidoEvolucao& pedido);

}  // namespace vestrana
