/*
 * Lays out the monthly figures as a table driven by one column list. PreencheDataSetEvolucao walks
 * ColunasEvolucao first to declare the fields and then again to fill each row, so a column added
 * to that list reaches the dataset without further change. MES and ATE stand outside the list
 * because they are texts, while every listed column yields a double.
 */
#include "quadros/evolucao_tabela.h"

#include <array>

#include "base/funcoes.h"
#include "quadros/quadro_dataset.h"

namespace vestrana {

namespace {

// Indexed by month minus 1, as is kAbreviaturas.
constexpr std::array<const char*, 12> kMeses{"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                             "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
constexpr std::array<const char*, 12> kAbreviaturas{"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                                    "Jul", "Ago", "Set", "Out", "Nov", "Dez"};

}  // namespace

const std::vector<ColunaEvolucao>& ColunasEvolucao() {
    using M = const MesEvolucao&;
    // The lambdas capture nothing, which lets them convert to the plain function pointer in valor.
    static const std::vector<ColunaEvolucao> colunas{
        {"RECEITA_IMPOSTOS", "Receita de\nimpostos", [](M m) { return m.receitaImpostos; }, false},
        {"ENSINO_APLICADO", "Aplicado no\nensino", [](M m) { return m.ensino.aplicado; }, false},
        {"ENSINO_PERCENTUAL", "% ensino\n(mín. 25)", [](M m) { return m.ensino.percentual; }, true},
        {"ENSINO_FALTA", "Falta p/\n25 %", [](M m) { return m.ensino.falta; }, false},
        {"RECEITA_FUNDEB", "Receita\nFUNDEB", [](M m) { return m.receitaFundeb; }, false},
        {"PROFISSIONAIS_APLICADO", "Aplicado nos\nprofissionais", [](M m) { return m.profissionais.aplicado; }, false},
        {"PROFISSIONAIS_PERCENTUAL", "% profis.\n(mín. 70)", [](M m) { return m.profissionais.percentual; }, true},
        {"PROFISSIONAIS_FALTA", "Falta p/\n70 %", [](M m) { return m.profissionais.falta; }, false},
        {"FUNDEB_APLICADO", "Aplicado\nFUNDEB", [](M m) { return m.fundeb.aplicado; }, false},
        {"FUNDEB_PERCENTUAL", "% FUNDEB\n(mín. 90)", [](M m) { return m.fundeb.percentual; }, true},
        {"FUNDEB_FALTA", "Falta p/\n90 %", [](M m) { return m.fundeb.falta; }, false},
    };
    return colunas;
}

// Months run from 1 to 12; at() throws std::out_of_range for others, as month 0 wraps to a huge
// index.
std::string NomeDoMes(int mes) { return kMeses.at(static_cast<std::size_t>(mes - 1)); }
std::string AbreviaturaDoMes(int mes) { return kAbreviaturas.at(static_cast<std::size_t>(mes - 1)); }

std::string MesDaLinha(const MesEvolucao& mes) {
    const Date& fim = mes.fim;
    // The last day depends on the year: 28/02 is a full month in 2023 but gives "Fevereiro (até
    // 28/02)" in 2024.
    if (fim.day == UltimoDiaMes(fim.month, fim.year)) return NomeDoMes(fim.month);
    return NomeDoMes(fim.month) + " (até " + fim.toString().substr(0, 5) + ")";
}

void PreencheDataSetEvolucao(const EvolucaoExercicio& evolucao, DataSet& cds) {
    std::vector<FieldDef> campos{{"MES", FieldType::String, 20}, {"ATE", FieldType::String, 10}};
    for (const ColunaEvolucao& coluna : ColunasEvolucao()) campos.push_back({coluna.campo, FieldType::Double});
    PreparaDataSet(cds, campos);
    for (const MesEvolucao& mes : evolucao.meses) {
        cds.append();
        // Takes the bare name even for a month cut short; ATE is what shows the cut.
        cds.fieldByName("MES").setValue(NomeDoMes(mes.fim.month));
        cds.fieldByName("ATE").setValue(mes.fim.toString());
        for (const ColunaEvolucao& coluna : ColunasEvolucao()) cds.fieldByName(coluna.campo).setValue(coluna.valor(mes));
        cds.post();
    }
    FinalizaDataSet(cds, "");
}

}  // namespace vestrana
