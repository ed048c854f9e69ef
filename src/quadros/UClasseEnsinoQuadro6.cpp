/*
 * Builds the three datasets of Quadro 6 from static layout tables and from other quadros run
 * afresh on the same parameters. GeraQuadroA sums Quadro 1 lines and returns the tax revenue; the
 * caller passes that value on to GeraQuadroB, which takes the minimum from it, and to GeraQuadroC,
 * which uses it as the percentage base. GeraQuadroC works in a fixed order: totals, deductions,
 * then the net rows that depend on both. Only the constant tables outlive a call, so the revenue
 * handed over has to belong to the same run parameters.
 */
#include "quadros/UClasseEnsinoQuadro6.h"

#include <string>
#include <vector>

#include "quadros/UClasseEnsinoQuadro1.h"
#include "quadros/UClasseEnsinoQuadro5.h"
#include "quadros/criterios_despesa.h"
#include "quadros/quadro_dataset.h"
#include "quadros/quadros_origem.h"
#include "quadros/soma_selecao.h"
#include "quadros/tabela_despesas.h"
#include "quadros/tabela_receitas.h"

namespace vestrana {

namespace {

using namespace criterio;

// ---------------------------------------------------------------------------
// The court's layout of Quadro 6, as data.

// Dataset A: Quadro 1 lines summed into each revenue row.
struct LinhaReceitaImpostos {
    // Not a key: three rows share 2, and two of those share the subgroup as well, so only TITULO
    // tells them apart.
    int ordem;
    const char* subgrupo;
    const char* titulo;
    const char* filtroQuadro1;
    bool naReceita;  // part of the tax revenue (the retention is not)
};

const std::vector<LinhaReceitaImpostos>& linhasReceitaImpostos() {
    static const std::vector<LinhaReceitaImpostos> tabela{
        {1, "RECEITAS", "Próprios", kLinhaQ1Proprios, true},
        {2, "RECEITAS", "Transferências da União", kLinhaQ1TransferenciasUniao, true},
        {2, "RECEITAS", "Transferências do Estado", kLinhaQ1TransferenciasEstado, true},
        {2, "RETENÇÃO", "Retenções ao FUNDEB", kLinhaQ1RetencoesFundeb, false},
    };
    return tabela;
}

const char* const kGrupoReceitasImpostos = "RECEITAS DE IMPOSTOS";
// A percentage, not a fraction: GeraQuadroB multiplies by it and then divides by 100.
const double kPercentualMinimo = 25;

// Dataset C: the own-resource criteria on Quadro 3 rows.
const std::vector<std::string> kListaInfantil{"122", "365", "366", "367", "368", "781", "782", "783", "784", "785"};
// Differs from the infant list in one entry, 361 in place of 365. The overlap counts nothing
// twice, because the infant list goes with binding groups 210 to 213 and this one with 220 and
// 221.
const std::vector<std::string> kListaFundamental{"122", "361", "366", "367", "368", "781", "782", "783", "784", "785"};

std::vector<std::string> exclusoesProprias(bool comInfantil) {
    // The codes left out at both levels. The argument can only add to them, so a code entered here
    // leaves infant and fundamental education alike.
    std::vector<std::string> codigos{
        "3.1.90.91.09", "3.1.90.91.10", "3.1.90.91.15", "3.1.90.91.16", "3.1.90.91.23", "3.1.90.91.28", "3.1.90.91.30",
        "3.1.90.91.36", "3.1.90.91.45", "3.1.90.91.47", "3.1.90.91.53", "3.1.90.91.54", "3.1.90.91.56", "3.1.90.91.57",
        "3.1.90.91.58", "3.1.90.91.59", "3.1.90.92.03", "3.1.90.92.31", "3.1.90.92.59", "3.1.90.94.03", "3.1.90.94.13",
        "3.1.91.13.10", "3.1.91.13.12", "3.1.91.13.21", "3.1.91.13.23", "3.3.90.47.12", "3.3.90.30.07", "3.3.90.39.41"};
    // Infant education also leaves out these two, which fundamental counts.
    if (comInfantil) codigos.insert(codigos.end(), {"3.3.90.59.00", "3.3.90.92.59"});
    return codigos;
}

// A binding group spent in the listed subfunctions; with `codigo00` only its
// binding codes beginning with 00.
Criterio vinculo(const std::vector<std::string>& grupos, const std::vector<std::string>& subfuncoes,
                 bool codigo00 = false) {
    // Both conditions must hold. For vinculo({"211"}, kListaInfantil, true), group 211 in
    // subfunction 365 passes with binding code 001 and fails with 010.
    std::vector<Criterio> partes{CampoUmDe("VINGRUPO", grupos), CampoUmDe("SUBFUNCAO", subfuncoes)};
    if (codigo00) partes.push_back(CampoComecaCom("VINCODIGO", {"00"}));
    return Todos(partes);
}

// The building blocks of linhasDespesa. The infant and fundamental members come in pairs that must
// stay disjoint, since rows 2 and 1 would otherwise both count the same expense.
struct CriteriosProprios {
    Criterio fontePropria = CampoUmDe("FONGRUPO", {"01", "03", "04"});
    Criterio semAposentadoriaPensoes = Nao(Algum({Aposentadoria, Pensoes}));
    // Shares six subfunctions with the next member, none in common: an expense in 122 or 367
    // belongs to the infant row here and not to the fundamental one.
    Criterio subfuncoesInfantil = CampoUmDe("SUBFUNCAO", {"365", "367", "122"});
    Criterio subfuncoesFundamental = CampoUmDe("SUBFUNCAO", {"361", "366", "368"});
    // Compared with vinculosFundamental, no pair of group and subfunction appears in both. Group
    // 200 is split by subfunction (122 and 365 here; 361, 366 and 367 there), and 312, 112 and 113
    // leave 361 to the other side. A change to one list needs a check against the other.
    Criterio vinculosInfantil = Algum({
        vinculo({"200"}, {"122", "365"}),
        vinculo({"210", "212", "213"}, kListaInfantil),
        vinculo({"211"}, kListaInfantil, true),
        vinculo({"240"}, {"367"}),
        vinculo({"241"}, {"367"}, true),
        vinculo({"312", "112", "113"}, {"122", "365", "366", "367", "368"}),
    });
    Criterio vinculosFundamental = Algum({
        vinculo({"200"}, {"361", "366", "367"}),
        vinculo({"220"}, kListaFundamental),
        vinculo({"221"}, kListaFundamental, true),
        vinculo({"312", "112", "113"}, {"361"}),
    });
    Criterio foraExclusoes = Nao(CampoUmDe("CATEC", exclusoesProprias(true)));
    Criterio foraExclusoesFundamental = Nao(CampoUmDe("CATEC", exclusoesProprias(false)));
};

const char* const kTotais = "DESPESAS TOTAIS";
const char* const kDeducoes = "DEDUÇÕES";
const char* const kLiquidas = "DESPESAS LÍQUIDAS";
const char* const kGanhos = "(-) Ganhos de Aplicações Financeiras";
const char* const kRetidoNaoAplicado = "FUNDEB RETIDO E NÃO APLICADO NO RETORNO";

// Rows 2 and 1: own-resource expenses selected from Quadro 3.
const std::vector<LinhaTotal>& linhasDespesa() {
    // Built once, at the first call. Each row carries two selections: the first goes by
    // subfunction and keeps the excluded expense codes, the second goes by binding group and
    // subfunction and drops them. After them come the forecast and the collected revenue as
    // percentage bases.
    static const std::vector<LinhaTotal> tabela = [] {
        const CriteriosProprios c;
        using enum BasePercentual;
        return std::vector<LinhaTotal>{
            {{2, kTotais, "TOTAL", "EDUCAÇÃO INFANTIL"},
             Todos({c.fontePropria, FuncaoEducacao, c.subfuncoesInfantil, c.semAposentadoriaPensoes,
                    ExclusaoModalidade44}),
             Todos({c.fontePropria, FuncaoEducacao, c.vinculosInfantil, ExclusaoModalidade44,
                    c.semAposentadoriaPensoes, c.foraExclusoes}),
             Prevista,
             Arrecadada},
            {{1, kTotais, "TOTAL", "ENSINO FUNDAMENTAL"},
             Todos({c.fontePropria, FuncaoEducacao, c.subfuncoesFundamental, c.semAposentadoriaPensoes,
                    ExclusaoModalidade44}),
             Todos({c.fontePropria, FuncaoEducacao, c.vinculosFundamental, ExclusaoModalidade44,
                    c.semAposentadoriaPensoes, c.foraExclusoesFundamental}),
             Prevista,
             Arrecadada},
        };
    }();
    return tabela;
}

// Stands outside linhasDespesa because its amounts come from Quadro 1, not from a selection of
// Quadro 3 expenses.
const CabecalhoLinha kRetencao{3, kTotais, "TOTAL", "RETENÇÃO AO FUNDEB"};

// Rows 20 and 10: financial gains of the own-resource education bindings,
// from Quadro 2's financial-income lines.
const std::vector<LinhaDeducao>& linhasGanhos() {
    // Groups 211, 241 and 221 are the ones whose expenses vinculo admits only with binding codes
    // beginning with 00; their income is deducted at the matching level, 211 and 241 from infant
    // and 221 from fundamental education.
    static const std::vector<LinhaDeducao> tabela{
        {{20, kDeducoes, "ENSINO INFANTIL", kGanhos},
         " (SEQ = 0002) AND ((FONGRUPO = '01') or (FONGRUPO = '03') or (FONGRUPO = '04')) AND ((VINGRUPO = '211') "
         "OR (VINGRUPO = '241')) AND (CODRE LIKE '1321%')",
         BasePercentual::Arrecadada},
        {{10, kDeducoes, "ENSINO FUNDAMENTAL", kGanhos},
         " (SEQ = 0002) AND ((FONGRUPO = '01')  or (FONGRUPO = '03') or (FONGRUPO = '04')) AND (VINGRUPO = '221') "
         "AND (CODRE LIKE '1321%')",
         BasePercentual::Arrecadada},
    };
    return tabela;
}

const CabecalhoLinha kRetidoNaoAplicadoLinha{25, kDeducoes, kRetidoNaoAplicado, kRetidoNaoAplicado};

const std::vector<LinhaLiquida>& linhasLiquidas() {
    // Each entry names a total row and the deductions taken from it by ORDEM. With 500 in row 2
    // and 40 in row 20, row 31 shows 460. Renumbering a total or a deduction means changing it
    // here too.
    static const std::vector<LinhaLiquida> tabela{
        {{31, kLiquidas, "TOTAL", "EDUCAÇÃO INFANTIL"}, 2, {20}, BasePercentual::Arrecadada},
        {{30, kLiquidas, "TOTAL", "ENSINO FUNDAMENTAL"}, 1, {10}, BasePercentual::Arrecadada},
        {{32, kLiquidas, "TOTAL", "RETENÇÃO AO FUNDEB"}, 3, {25}, BasePercentual::Arrecadada},
    };
    return tabela;
}

// ---------------------------------------------------------------------------

// FUNDEB retained and not applied in its return: with a FUNDEB gain, the
// part of the retention the FUNDEB-funded expenses did not reach; with a
// loss, the part of the transfers received they did not reach.
Execucao fundebRetidoNaoAplicado(const Calculo& calculo, const RunParameters& parametros) {
    const auto resultado = RodaGerador(calculo, parametros, TEnsinoQ5::GeraQuadroB);
    const std::vector<Montante> recebidoRetido = PrimeiraDaSelecao(*resultado, "ORDEM = 2", {"VALOR1", "VALOR2"});
    const Montante diferenca = PrimeiraDaSelecao(*resultado, "ORDEM = 3", {"VALOR2"})[0];

    // Only the amounts of Quadro 5's row 1 are read, never its percentages,
    // so the row needs no revenue bases.
    DataSet despesas;
    TEnsinoQ5::GeraQuadroC(calculo, parametros, ReceitasFundeb{}, despesas);
    const std::vector<Montante> aplicado =
        PrimeiraDaSelecao(despesas, "QUADRO = 5 AND ORDEM = 1", {"EMPENHADO", "LIQUIDADO", "PAGO"});

    // The sign of the difference picks the yardstick. With 800 received and 1000 retained or the
    // reverse, a positive difference measures the expenses against the retained amount, while zero
    // or a negative one measures them against the received amount.
    const Montante& referencia = diferenca.valor > 0 ? recebidoRetido[1] : recebidoRetido[0];
    // Stops at zero, so spending beyond the reference never becomes a negative deduction. Against
    // a reference of 1000, expenses of 900 leave 100, and expenses of 1000 or 1100 leave 0.
    const auto naoAplicado = [&referencia](const Montante& x) {
        return referencia.valor > x.valor ? Arredondado(referencia - x) : Constante(0, "aplicado além da referência");
    };
    // Committed, liquidated and paid are measured separately, so the unapplied part can differ by
    // stage: 900, 850 and 700 against 1000 give 100, 150 and 300.
    return {naoAplicado(aplicado[0]), naoAplicado(aplicado[1]), naoAplicado(aplicado[2])};
}

}  // namespace

ReceitaImpostos TEnsinoQ6::GeraQuadroA(const Calculo& calculo, const RunParameters& parametros, DataSet& cds) {
    PreparaDataSet(cds, CamposTabelaReceitas());
    const auto q1 = RodaQuadro1(calculo, parametros);
    ReceitaImpostos receita;
    for (const LinhaReceitaImpostos& linha : linhasReceitaImpostos()) {
        const std::vector<Montante> valores = SomaSelecao(*q1, linha.filtroQuadro1, {"PREV_ATUAL", "ACUMULADO"});
        GravaLinhaReceita(cds, linha.ordem, kGrupoReceitasImpostos, linha.subgrupo, linha.titulo, valores[0], valores[1]);
        // The retention row is already written but must stay out of the base. Own taxes of 100,
        // Union transfers of 200 and State transfers of 300 return 600, whatever the retention is.
        if (!linha.naReceita) continue;
        receita.prevista += valores[0];
        receita.arrecadada += valores[1];
    }
    FinalizaDataSet(cds, "");
    return receita;
}

void TEnsinoQ6::GeraQuadroB(const ReceitaImpostos& receita, DataSet& cds) {
    PreparaDataSet(cds, CamposTabelaColunas());
    // Rounded only after the share is taken: a revenue of 1000 gives a minimum of 250.
    GravaLinhaColunas(cds, 1, "APLICAÇÃO MÍNIMA CONSTITUCIONAL", "Prev. Atualizada (no Exer)",
                      Arredondado(receita.prevista * kPercentualMinimo / 100), "Até Período (Arrec.)",
                      Arredondado(receita.arrecadada * kPercentualMinimo / 100));
    FinalizaDataSet(cds, "");
}

void TEnsinoQ6::GeraQuadroC(const Calculo& calculo, const RunParameters& parametros, const ReceitaImpostos& receita,
                            DataSet& cds) {
    PreparaDataSet(cds, CamposTabelaDespesas());
    BasesPercentuais bases;
    bases.prevista = receita.prevista;
    bases.arrecadada = receita.arrecadada;
    const auto q3 = RodaQuadro3(calculo, parametros);
    for (const LinhaTotal& linha : linhasDespesa()) GravaLinhaTotal(cds, 6, *q3, linha, bases);

    // The retention to FUNDEB counts as an application.
    const auto q1 = RodaQuadro1(calculo, parametros);
    const std::vector<Montante> retencao = SomaSelecao(*q1, kLinhaQ1RetencoesFundeb, {"PREV_ATUAL", "ACUMULADO"});
    // The sign is dropped so that the retention adds to the applications. It has no stages of its
    // own, so the collected amount fills committed, liquidated and paid, while the forecast takes
    // the place of the appropriation.
    const Montante retido = Absoluto(retencao[1]);
    GravaLinhaDespesa(cds, 6, kRetencao, Absoluto(retencao[0]), bases.prevista, {retido, retido, retido},
                      bases.arrecadada);

    const auto q2 = RodaQuadro2(calculo, parametros);
    for (const LinhaDeducao& linha : linhasGanhos()) {
        // A gain is one amount without stages, so it is deducted equally from all three. It has no
        // appropriation, hence the two empty values in the row.
        const Montante ganhos = SomaSelecao(*q2, linha.criterio, {"ACUMULADO"})[0];
        GravaLinhaDespesa(cds, 6, linha.cabecalho, std::nullopt, std::nullopt, {ganhos, ganhos, ganhos},
                          ValorDaBase(linha.baseArrecadada, bases));
    }

    GravaLinhaDespesa(cds, 6, kRetidoNaoAplicadoLinha, std::nullopt, std::nullopt, fundebRetidoNaoAplicado(calculo, parametros),
                      bases.arrecadada);
    // Must come last: this call receives only the layout and the bases, so the amounts it nets
    // have to be in `cds` already.
    GravaLinhasLiquidas(cds, 6, linhasLiquidas(), bases);
    FinalizaDataSet(cds, "");
}

}  // namespace vestrana
