/*
 * Builds an expense table from plain doubles: totals and deductions summed from `q3`, then net
 * rows from the amounts already stored in `cds`. Percentage bases travel as pointers, from the row
 * definitions down to the writer that reads them, so a base must hold its value before the walk
 * starts and stay alive until the table is done. A null pointer means the column gets no
 * percentage.
 */
#include "quadros/tabela_despesas_q5.h"

#include "base/funcoes.h"
#include "quadros/quadro_dataset.h"
#include "quadros/soma_selecao_q5.h"

namespace vestrana {

namespace {

// execucaoDe picks the sums by index, so this order must match the fields of Execucao.
const std::vector<std::string> kColunasExecucao{"EMPENHADO", "LIQUIDADO", "PAGO"};

Execucao execucaoDe(const std::vector<double>& somas) { return {somas[0], somas[1], somas[2]}; }

Execucao menos(const Execucao& a, const Execucao& b) {
    return {a.empenhado - b.empenhado, a.liquidado - b.liquidado, a.pago - b.pago};
}

Execucao somaExecucao(DataSet& cds, const Criterio& criterio) {
    return execucaoDe(SomaSelecao(cds, criterio, kColunasExecucao));
}

std::string filtroOrdens(const std::vector<int>& ordens) {
    std::string filtro;
    // The separator goes in only once there is a condition before it: 2 and 3 become "ORDEM = 2 OR
    // ORDEM = 3".
    for (int ordem : ordens) {
        if (!filtro.empty()) filtro += " OR ";
        filtro += "ORDEM = " + std::to_string(ordem);
    }
    return filtro;
}

}  // namespace

void GravaValorComPercentual(DataSet& cds, const std::string& campo, double valor, BasePercentual base) {
    cds.fieldByName(campo).setValue(Arredonda(2, valor));
    if (base == nullptr) return;
    // Taken on the unrounded `valor`; a base of 0 gives no percentage, and the _PER field is left
    // unwritten.
    if (const auto percentual = Percentual(valor, *base)) cds.fieldByName(campo + "_PER").setValue(*percentual);
}

const std::vector<FieldDef>& CamposTabelaDespesas() {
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

void GravaLinhaDespesa(DataSet& cds, int quadro, const CabecalhoLinha& cabecalho, std::optional<double> dotacao,
                       BasePercentual basePrevista, const Execucao& execucao, BasePercentual baseArrecadada) {
    // append starts the row the setters fill and post stores it, so the amounts must be written
    // between the two.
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

void GravaLinhaTotal(DataSet& cds, int quadro, DataSet& q3, const LinhaTotal& linha) {
    const double dotacao = SomaSelecao(q3, linha.dotacao, {"ATUALIZADO"})[0];
    GravaLinhaDespesa(cds, quadro, linha.cabecalho, dotacao, linha.basePrevista, somaExecucao(q3, linha.execucao),
                      linha.baseArrecadada);
}

std::map<int, Execucao> GravaLinhasLiquidas(DataSet& cds, int quadro, const std::vector<LinhaLiquida>& linhas) {
    // Net rows are made from the stored (rounded) values of the rows above.
    DataSet copia;
    // The snapshot holds the totals and deductions but none of the net rows appended below, and
    // filtering it leaves `cds` untouched.
    copia.copyFrom(cds);
    std::map<int, Execucao> liquidas;
    for (const LinhaLiquida& linha : linhas) {
        // Stored amounts of 200 in the base row and 30 and 20 in two deductions give 150.
        const Execucao valor = menos(somaExecucao(copia, filtroOrdens({linha.ordemBase})),
                                     somaExecucao(copia, filtroOrdens(linha.deducoes)));
        GravaLinhaDespesa(cds, quadro, linha.cabecalho, std::nullopt, nullptr, valor, linha.baseArrecadada);
        // A later row with the same ORDEM replaces this entry, though both rows stay in the table.
        liquidas[linha.cabecalho.ordem] = valor;
    }
    return liquidas;
}

std::map<int, Execucao> GeraTabelaDespesas(DataSet& cds, DataSet& q3, const TabelaDespesas& tabela) {
    PreparaDataSet(cds, CamposTabelaDespesas());
    for (const LinhaTotal& linha : tabela.totais) GravaLinhaTotal(cds, tabela.quadro, q3, linha);
    for (const LinhaDeducao& linha : tabela.deducoes)
        GravaLinhaDespesa(cds, tabela.quadro, linha.cabecalho, std::nullopt, nullptr, somaExecucao(q3, linha.criterio),
                          linha.baseArrecadada);
    // Last, because it reads back the rows the two loops posted.
    return GravaLinhasLiquidas(cds, tabela.quadro, tabela.liquidas);
}

}  // namespace vestrana
