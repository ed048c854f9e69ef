/*
 * Builds an expense table in three passes over one dataset: total rows and deduction rows summed
 * from the Quadro 3 rows, then net rows computed from what the first two passes stored. Rows go
 * through one writer, which rounds the amounts and derives the percentages. The named bases are
 * turned into values while the table is walked, so one table definition can serve different sets
 * of bases. The order of the passes matters, since the net rows read the others back by ORDEM.
 */
#include "quadros/tabela_despesas.h"

#include <fmt/ranges.h>

#include "quadros/origem/celula_origem.h"
#include "quadros/quadro_dataset.h"
#include "quadros/soma_selecao.h"

namespace vestrana {

namespace {

// The order is fixed: execucaoDe reads the sums by position, so a column moved here would land in
// another amount.
const std::vector<std::string> kColunasExecucao{"EMPENHADO", "LIQUIDADO", "PAGO"};

Execucao execucaoDe(const std::vector<Montante>& somas) { return {somas[0], somas[1], somas[2]}; }

Execucao menos(const Execucao& a, const Execucao& b) {
    return {a.empenhado - b.empenhado, a.liquidado - b.liquidado, a.pago - b.pago};
}

Execucao somaExecucao(DataSet& cds, const Criterio& criterio) {
    return execucaoDe(SomaSelecao(cds, criterio, kColunasExecucao));
}

// Joins the numbers into one condition: 4 and 5 give "ORDEM = 4 OR ORDEM = 5".
std::string filtroOrdens(const std::vector<int>& ordens) {
    return ordens.empty() ? "" : fmt::format("ORDEM = {}", fmt::join(ordens, " OR ORDEM = "));
}

}  // namespace

std::optional<Montante> ValorDaBase(BasePercentual base, const BasesPercentuais& bases) {
    switch (base) {
        case BasePercentual::Nenhuma:
            return std::nullopt;
        case BasePercentual::Prevista:
            return bases.prevista;
        case BasePercentual::Arrecadada:
            return bases.arrecadada;
        case BasePercentual::PrevistaSemVAAR:
            return bases.previstaSemVAAR;
        case BasePercentual::ArrecadadaSemVAAR:
            return bases.arrecadadaSemVAAR;
    }
    // Reached only by a value outside the enumerators, which the switch already covers.
    return std::nullopt;
}

void GravaValorComPercentual(DataSet& cds, const std::string& campo, const Montante& valor,
                             const std::optional<Montante>& base) {
    GravaMontante(cds, campo, Arredondado(valor));
    if (!base) return;
    // The percentage is taken from the unrounded value, not from the amount just stored; a zero
    // base gives none.
    if (const auto percentual = PercentualSobre(valor, *base)) GravaMontante(cds, campo + "_PER", *percentual);
}

const std::vector<FieldDef>& CamposTabelaDespesas() {
    // Built on the first call and shared by later ones, so the reference stays valid.
    static const std::vector<FieldDef> campos{
        {"QUADRO", FieldType::Integer},       {"ORDEM", FieldType::Integer},
        {"GRUPO", FieldType::String, 255},    {"SUBGRUPO", FieldType::String, 255},
        {"TITULO", FieldType::String, 255},   {"DOTACAO", FieldType::Double},
        {"DOTACAO_PER", FieldType::Double},   {"EMPENHADO", FieldType::Double},
        {"EMPENHADO_PER", FieldType::Double}, {"LIQUIDADO", FieldType::Double},
        {"LIQUIDADO_PER", FieldType::Double}, {"PAGO", FieldType::Double},
        {"PAGO_PER", FieldType::Double},
    };
    return campos;
}

void GravaLinhaDespesa(DataSet& cds, int quadro, const CabecalhoLinha& cabecalho,
                       const std::optional<Montante>& dotacao, const std::optional<Montante>& basePrevista,
                       const Execucao& execucao, const std::optional<Montante>& baseArrecadada) {
    cds.append();
    cds.fieldByName("QUADRO").setValue(quadro);
    cds.fieldByName("ORDEM").setValue(cabecalho.ordem);
    cds.fieldByName("GRUPO").setValue(cabecalho.grupo);
    cds.fieldByName("SUBGRUPO").setValue(cabecalho.subgrupo);
    cds.fieldByName("TITULO").setValue(cabecalho.titulo);
    if (dotacao) GravaValorComPercentual(cds, "DOTACAO", *dotacao, basePrevista);
    GravaValorComPercentual(cds, "EMPENHADO", execucao.empenhado, baseArrecadada);
    GravaValorComPercentual(cds, "LIQUIDADO", execucao.liquidado, baseArrecadada);
    GravaValorComPercentual(cds, "PAGO", execucao.pago, baseArrecadada);
    cds.post();
}

void GravaLinhaTotal(DataSet& cds, int quadro, DataSet& q3, const LinhaTotal& linha, const BasesPercentuais& bases) {
    const Montante dotacao = SomaSelecao(q3, linha.dotacao, {"ATUALIZADO"})[0];
    GravaLinhaDespesa(cds, quadro, linha.cabecalho, dotacao, ValorDaBase(linha.basePrevista, bases),
                      somaExecucao(q3, linha.execucao), ValorDaBase(linha.baseArrecadada, bases));
}

std::map<int, Execucao> GravaLinhasLiquidas(DataSet& cds, int quadro, const std::vector<LinhaLiquida>& linhas,
                                            const BasesPercentuais& bases) {
    // Net rows are made from the stored (rounded) values of the rows above.
    DataSet copia;
    // Working on a copy leaves the cursor and filter of `cds` alone while rows are appended to it.
    // The copy is taken once, so a net row cannot use another net row of the same call as base or
    // deduction.
    copia.copyFrom(cds);
    std::map<int, Execucao> liquidas;
    for (const LinhaLiquida& linha : linhas) {
        // With 100 stored under the base ORDEM and 10 and 5 under its deductions, the net amount
        // is 85.
        const Execucao valor = menos(somaExecucao(copia, filtroOrdens({linha.ordemBase})),
                                     somaExecucao(copia, filtroOrdens(linha.deducoes)));
        GravaLinhaDespesa(cds, quadro, linha.cabecalho, std::nullopt, std::nullopt, valor,
                          ValorDaBase(linha.baseArrecadada, bases));
        // Kept unrounded for the caller while the row stores rounded amounts; a repeated ORDEM
        // would overwrite the earlier entry.
        liquidas[linha.cabecalho.ordem] = valor;
    }
    return liquidas;
}

std::map<int, Execucao> GeraTabelaDespesas(DataSet& cds, DataSet& q3, const TabelaDespesas& tabela,
                                           const BasesPercentuais& bases) {
    PreparaDataSet(cds, CamposTabelaDespesas());
    for (const LinhaTotal& linha : tabela.totais) GravaLinhaTotal(cds, tabela.quadro, q3, linha, bases);
    for (const LinhaDeducao& linha : tabela.deducoes)
        GravaLinhaDespesa(cds, tabela.quadro, linha.cabecalho, std::nullopt, std::nullopt,
                          somaExecucao(q3, linha.criterio), ValorDaBase(linha.baseArrecadada, bases));
    return GravaLinhasLiquidas(cds, tabela.quadro, tabela.liquidas, bases);
}

}  // namespace vestrana
