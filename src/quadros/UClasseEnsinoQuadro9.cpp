/*
 * Gathers figures from the other quadros, derives the legal minimums and lays both out in two
 * summary datasets. CalculaFiguras does all the reading: it runs the source quadros block by
 * block, takes the minimums on unrounded figures, rounds, and then collects the expense rows.
 * GeraQuadroA and GeraQuadroB only write what they find in its result, so it must be called first,
 * and one result can serve both. The same static tables drive the reading and the writing, which
 * keeps the figures and the rows that show them in step.
 */
#include "quadros/UClasseEnsinoQuadro9.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "quadros/UClasseEnsinoQuadro1.h"
#include "quadros/UClasseEnsinoQuadro5.h"
#include "quadros/UClasseEnsinoQuadro51.h"
#include "quadros/UClasseEnsinoQuadro6.h"
#include "quadros/UClasseEnsinoQuadro7.h"
#include "quadros/origem/celula_origem.h"
#include "quadros/quadro_dataset.h"
#include "quadros/quadros_origem.h"
#include "quadros/soma_selecao.h"

namespace vestrana {

namespace {

// Named figures of one run, read from the source quadros, unrounded.
using Figuras = std::map<FiguraResumo, Montante>;

// ---------------------------------------------------------------------------
// The court's layout of Quadro 8, as data.

// A row of dataset A: a figure of the run; no figure leaves VALOR empty
// (the row continues a caption).
struct LinhaResumo {
    // Not unique: the 70 % and the 90 % minimum of FUNDEB both stand at 21.
    int seq;
    const char* grupo;
    const char* titulo;
    std::optional<FiguraResumo> figura = std::nullopt;
};

// A minimum the law requires: a share of a base figure, taken on the
// unrounded base and rounded once.
struct MinimoResumo {
    // The base has to be a figure that one of the blocks reads. Minimums are computed in table
    // order from the same map, so a base that is itself a minimum would have to come earlier in
    // the table.
    FiguraResumo minimo;
    FiguraResumo base;
    double percentual;
};

// The 70 % leaves out the VAAR complementation (VII and VIII); the 90 % is
// taken on all the fund received, as Quadro 5 takes its percentage.
const MinimoResumo kMinimosResumo[] = {
    {FiguraResumo::MinimoEnsino, FiguraResumo::ReceitaImpostos, 25},
    {FiguraResumo::MinimoProfissionais, FiguraResumo::FundebSemVAAR, 70},
    {FiguraResumo::MinimoFundeb, FiguraResumo::FundebTotal, 90},
    {FiguraResumo::MinimoFundef, FiguraResumo::FundefTotal, 60},
};

// The figures of a block and the rows that show them, appended as soon as
// the block's figures are known.
struct BlocoResumo {
    // Only adds to the map. It runs before the minimums exist, so it cannot rely on them.
    void (*le)(const Calculo&, const RunParameters&, Figuras&);
    std::vector<LinhaResumo> linhas;
};

// Declared ahead because the table below takes their addresses and their bodies come later.
void figurasImpostos(const Calculo& calculo, const RunParameters& parametros, Figuras& figuras);
void figurasFundeb(const Calculo& calculo, const RunParameters& parametros, Figuras& figuras);
void figurasFundef(const Calculo& calculo, const RunParameters& parametros, Figuras& figuras);
void figurasVinculados(const Calculo& calculo, const RunParameters& parametros, Figuras& figuras);

const char* const kImpostos = "RECEITAS DE IMPOSTOS";
const char* const kConstituicao = "CONSTITUIÇÃO FEDERAL";
const char* const kFundeb = "FUNDEB";
const char* const kLei14113 = "LEI Nº 14.113, DE 25/12/2020";
const char* const kFundef = "FUNDEF";
const char* const kLei9424 = "LEI Nº 9424, de 24/12/96";
const char* const kVinculados = "RECURSOS VINCULADOS";

// The order of blocks and rows is the order in which GeraQuadroA appends. A figure may appear in
// more than one row, as the FUNDEF total does at 32 and 41, and SeqDaFigura then answers with the
// first. A figure named here must be set by its block's reader or by the table of minimums.
const std::vector<BlocoResumo>& blocosResumo() {
    static const std::vector<BlocoResumo> tabela{
        {figurasImpostos,
         {
             {1, kImpostos, "Impostos Próprios", FiguraResumo::ImpostosProprios},
             {2, kImpostos, "Transferências Constitucionais", FiguraResumo::Transferencias},
             {3, kImpostos, "Total da Receita de Impostos", FiguraResumo::ReceitaImpostos},
             {4, kConstituicao, "Aplicação mínima de 25% das Receitas de", FiguraResumo::MinimoEnsino},
             {5, kConstituicao, "Impostos, conforme artigo 212"},
         }},
        {figurasFundeb,
         {
             {10, kFundeb, "Impostos e Transf. de Impostos - Principal (I)", FiguraResumo::Fundeb1},
             {11, kFundeb, "Impostos e Transf. de Impostos - Rend. Aplic. Financ. (II)", FiguraResumo::Fundeb2},
             {12, kFundeb, "Complementação União - VAAF - Principal (III)", FiguraResumo::Fundeb3},
             {13, kFundeb, "Compl. União - VAAF - Rend. Aplic. Financ. (IV)", FiguraResumo::Fundeb4},
             {14, kFundeb, "Complementação União - VAAT - Principal (V)", FiguraResumo::Fundeb5},
             {15, kFundeb, "Compl. União - VAAT - Rend. Aplic. Financ. (VI)", FiguraResumo::Fundeb6},
             {16, kFundeb, "Complementação União - VAAR - Principal (VII)", FiguraResumo::Fundeb7},
             {17, kFundeb, "Compl. União - VAAR - Rend. Aplic. Financ. (VIII)", FiguraResumo::Fundeb8},
             {18, kFundeb, "Complementação União - ETI - Principal (IX)", FiguraResumo::Fundeb9},
             {19, kFundeb, "Compl. União - ETI - Rend. Aplic. Financ. (X)", FiguraResumo::Fundeb10},
             {20, kFundeb, "Total do FUNDEB", FiguraResumo::FundebTotal},
             {21, kLei14113, "Magistério - art.26 - mínimo 70% (I+II+III+IV+V+VI+IX+X)",
              FiguraResumo::MinimoProfissionais},
             {21, kLei14113, "Aplicação total - art.25, §3º - mínima de 90% (I+II+III+IV+V+VI+VII+VIII+IX+X)",
              FiguraResumo::MinimoFundeb},
         }},
        {figurasFundef,
         {
             {30, kFundef, "Saldo de Exer.Anteriores", FiguraResumo::FundefSaldo},
             {31, kFundef, "Aplicações Financeiras", FiguraResumo::FundefAplicacoes},
             {32, kFundef, "Total do FUNDEF", FiguraResumo::FundefTotal},
             {40, kLei9424, "Magistério - mínimo de 60%", FiguraResumo::MinimoFundef},
             {41, kLei9424, "Total - 100% dos recursos", FiguraResumo::FundefTotal},
         }},
        {figurasVinculados,
         {
             {50, kVinculados, "Recebidos no Exercício", FiguraResumo::VinculadosRecebidos},
             {51, kVinculados, "Saldo de Exer.Anteriores", FiguraResumo::VinculadosSaldo},
             {52, kVinculados, "Total de Rec.Vinculados", FiguraResumo::VinculadosTotal},
             {53, kVinculados, "APLICAÇÃO TOTAL DE 100% Eventual saldo não aplicado"},
             {54, kVinculados, "deverá ser aplicado no exercício seguinte"},
         }},
    };
    return tabela;
}

// A row of dataset B: the six columns of the rows of a source dataset that
// pass the filter (summed, or the first of them).
struct LinhaAplicacao {
    AplicacaoResumo aplicacao;
    int ordem;
    const char* grupo;
    const char* titulo;
    const char* filtro;
    // Off, only the first matching row is read; on, the matching rows are added up, percentages
    // included. That is sound only when those percentages share one base.
    bool somaLinhas = false;
    // Off, the three percentage fields of the row stay empty, although the percentages are still
    // read from the source.
    bool comPercentuais = true;
};

struct BlocoAplicacao {
    // Hands ownership of a freshly generated dataset to the caller. One run serves all the rows of
    // its block, so a costly source quadro is not repeated for each row.
    std::unique_ptr<DataSet> (*gera)(const Calculo&, const RunParameters&);
    std::vector<LinhaAplicacao> linhas;
};

std::unique_ptr<DataSet> despesasRecursosProprios(const Calculo& calculo, const RunParameters& parametros);
std::unique_ptr<DataSet> despesasFundeb(const Calculo& calculo, const RunParameters& parametros);
std::unique_ptr<DataSet> despesasFundef(const Calculo& calculo, const RunParameters& parametros);

// The own-resource row adds the net rows 30, 31 and 32 of Quadro 6, whose percentages all rest on
// the collected tax revenue: 12, 8 and 6 make 26 %. The other rows read a single ORDEM. Two of the
// FUNDEB rows share ORDEM 3, so AplicacaoResumo, not ORDEM, identifies a row.
const std::vector<BlocoAplicacao>& blocosAplicacao() {
    static const std::vector<BlocoAplicacao> tabela{
        {despesasRecursosProprios,
         {{AplicacaoResumo::RecursosProprios, 1, "Recursos Próprios - Ed. Básica", "Recursos Próprios - Ed. Básica",
           " (ORDEM = 30) OR  (ORDEM = 31) OR  (ORDEM = 32) ", true}}},
        {despesasFundeb,
         {
             {AplicacaoResumo::FundebProfissionais, 2, kFundeb, "PROFISSIONAIS EDUCAÇÃO BÁSICA* - exceto VAAR (mín. 70%)", " ORDEM = 41 "},
             {AplicacaoResumo::FundebVAAR, 3, kFundeb, "PROFISSIONAIS EDUCAÇÃO BÁSICA* - VAAR", " ORDEM = 42 "},
             {AplicacaoResumo::FundebOutras, 3, kFundeb, "OUTRAS", " ORDEM = 43 ", false, false},
             {AplicacaoResumo::FundebTotal, 4, kFundeb, "TOTAL (mín. 90%)**", " ORDEM = 40 "},
         }},
        // The FUNDEF of earlier exercises applied in the year: the net rows
        // of Quadro 5.1, as shares of the FUNDEF resources to apply.
        {despesasFundef,
         {
             {AplicacaoResumo::FundefMagisterio, 5, "FUNDEF EXERC.ANTERIORES", "Magistério", " ORDEM = 31 "},
             {AplicacaoResumo::FundefTotal, 6, "FUNDEF EXERC.ANTERIORES", "Total", " ORDEM = 30 "},
         }},
    };
    return tabela;
}

// `aplicados` reads the values by position, amount and percentage in turn, so a change of order
// here must be made there too.
const std::vector<std::string> kColunasAplicacao{"EMPENHADO",     "EMPENHADO_PER", "LIQUIDADO",
                                                 "LIQUIDADO_PER", "PAGO",          "PAGO_PER"};

const std::vector<FieldDef>& camposA() {
    static const std::vector<FieldDef> campos{
        {"QUADRO", FieldType::Integer},     {"SEQ", FieldType::Integer},      {"GRUPO", FieldType::String, 100},
        {"TITULO", FieldType::String, 100}, {"VALOR", FieldType::String, 25},
    };
    return campos;
}

// Amounts and percentages are numbers here, unlike the formatted text of dataset A.
const std::vector<FieldDef>& camposB() {
    static const std::vector<FieldDef> campos{
        {"QUADRO", FieldType::Integer},     {"ORDEM", FieldType::Integer},        {"GRUPO", FieldType::String, 255},
        {"TITULO", FieldType::String, 255}, {"EMPENHADO", FieldType::Double},     {"EMPENHADO_PER", FieldType::Double},
        {"LIQUIDADO", FieldType::Double},   {"LIQUIDADO_PER", FieldType::Double}, {"PAGO", FieldType::Double},
        {"PAGO_PER", FieldType::Double},
    };
    return campos;
}

// ---------------------------------------------------------------------------

Montante primeiro(DataSet& cds, const char* filtro, const char* campo) {
    // Reads one column of the first row that passes the filter; later matches are ignored.
    return PrimeiraDaSelecao(cds, filtro, {campo})[0];
}

void figurasImpostos(const Calculo& calculo, const RunParameters& parametros, Figuras& figuras) {
    const auto q1 = RodaQuadro1(calculo, parametros);
    figuras[FiguraResumo::ImpostosProprios] = primeiro(*q1, kLinhaQ1Proprios, "ACUMULADO");
    figuras[FiguraResumo::Transferencias] = primeiro(*q1, kLinhaQ1Transferencias, "ACUMULADO");
    // Read from Quadro 1's own total line, not added up from the two figures above.
    figuras[FiguraResumo::ReceitaImpostos] = primeiro(*q1, kLinhaQ1TotalReceitas, "ACUMULADO");
}

// Revenues I to X of Quadro 5 (where two rows share ORDEM 9 or 10 the first,
// the ETI line, is read).
void figurasFundeb(const Calculo& calculo, const RunParameters& parametros, Figuras& figuras) {
    // Indexed by ordem - 1, so the position in this list must follow the revenue number.
    static const char* const filtros[] = {" (ORDEM = 1) ", " (ORDEM = 2) ", " (ORDEM = 3) ", " (ORDEM = 4)",
                                          " (ORDEM = 5)",  " (ORDEM = 6)",  " (ORDEM = 7)",  " (ORDEM = 8)",
                                          " (ORDEM = 9)",  " (ORDEM = 10)"};
    DataSet q5;
    TEnsinoQ5::GeraQuadroA(calculo, parametros, q5);
    Montante semVAAR = 0.0;
    for (int ordem = 1; ordem <= 10; ++ordem) {
        const Montante valor = primeiro(q5, filtros[ordem - 1], "VALOR2");
        figuras[FiguraFundeb(ordem)] = valor;
        // VII and VIII are held back here and added only to the total. With 100 in each of the ten
        // revenues this sum is 800 and the total 1000, so the minimums become 560 (70 %) and 900
        // (90 %).
        if (ordem != 7 && ordem != 8) semVAAR += valor;
    }
    figuras[FiguraResumo::FundebSemVAAR] = semVAAR;
    // Reads two entries set by the loop. Before it has run, the subscript would create them with a
    // default value instead of failing.
    figuras[FiguraResumo::FundebTotal] = semVAAR + figuras[FiguraResumo::Fundeb7] + figuras[FiguraResumo::Fundeb8];
}

void figurasFundef(const Calculo& calculo, const RunParameters& parametros, Figuras& figuras) {
    DataSet q51;
    TEnsinoQ51::GeraQuadroA(calculo, parametros, q51);
    // The three rows are balance, yield and total. The total is taken as the quadro gives it and
    // is also the base of the 60 % minimum.
    figuras[FiguraResumo::FundefSaldo] = primeiro(q51, " (ORDEM = 1)", "VALOR");
    figuras[FiguraResumo::FundefAplicacoes] = primeiro(q51, " (ORDEM = 2)", "VALOR");
    figuras[FiguraResumo::FundefTotal] = primeiro(q51, " (ORDEM = 3)", "VALOR");
}

// Linked resources of the consolidation, shown without sign.
void figurasVinculados(const Calculo& calculo, const RunParameters& parametros, Figuras& figuras) {
    const auto q7 = RodaGerador(calculo, parametros, TEnsinoQ7::GeraQuadro);
    const std::vector<Montante> totais = SomaSelecao(*q7, " SEQ = 1 ", {"ARRECADADO", "SALDO_ANT"});
    // The sign is dropped after summing, not row by row, so opposite entries still offset each
    // other: -300 and 100 give 200. The total then adds the two absolute amounts, and a balance of
    // -50 brings it to 250.
    const Montante recebidos = Absoluto(totais[0]);
    const Montante saldo = Absoluto(totais[1]);
    figuras[FiguraResumo::VinculadosRecebidos] = recebidos;
    figuras[FiguraResumo::VinculadosSaldo] = saldo;
    figuras[FiguraResumo::VinculadosTotal] = recebidos + saldo;
}

// Quadro 6 C on the tax revenue of its A (the percentage bases).
std::unique_ptr<DataSet> despesasRecursosProprios(const Calculo& calculo, const RunParameters& parametros) {
    // Needed only because GeraQuadroA fills a dataset; the rows are dropped and its return value
    // is what counts.
    DataSet receitas;
    const ReceitaImpostos receita = TEnsinoQ6::GeraQuadroA(calculo, parametros, receitas);
    auto cds = std::make_unique<DataSet>();
    TEnsinoQ6::GeraQuadroC(calculo, parametros, receita, *cds);
    return cds;
}

// Quadro 5 C on the FUNDEB revenues of its A (the percentage bases).
std::unique_ptr<DataSet> despesasFundeb(const Calculo& calculo, const RunParameters& parametros) {
    // No scratch dataset is needed here, because Quadro 5 offers its revenues as a separate call.
    auto cds = std::make_unique<DataSet>();
    TEnsinoQ5::GeraQuadroC(calculo, parametros, TEnsinoQ5::Receitas(calculo, parametros), *cds);
    return cds;
}

// Quadro 5.1 B on the resources to apply of its A (the percentage base).
std::unique_ptr<DataSet> despesasFundef(const Calculo& calculo, const RunParameters& parametros) {
    // Scratch rows again. The returned total has to come from A before B can run, since B's
    // percentages rest on it.
    DataSet recursos;
    const Montante totalAAplicar = TEnsinoQ51::GeraQuadroA(calculo, parametros, recursos);
    auto cds = std::make_unique<DataSet>();
    TEnsinoQ51::GeraQuadroB(calculo, parametros, totalAAplicar, *cds);
    return cds;
}

// The six columns of a source row, each rounded once.
ValoresAplicados aplicados(const LinhaAplicacao& linha, DataSet& origem) {
    const std::vector<Montante> v = linha.somaLinhas ? SomaSelecao(origem, linha.filtro, kColunasAplicacao)
                                                     : PrimeiraDaSelecao(origem, linha.filtro, kColunasAplicacao);
    // The order of the braces follows kColunasAplicacao. Where rows are summed, the rounding comes
    // after the sum, so the cents lost or gained in single rows do not pile up.
    return {Arredondado(v[0]), Arredondado(v[1]), Arredondado(v[2]),
            Arredondado(v[3]), Arredondado(v[4]), Arredondado(v[5]), linha.comPercentuais};
}

void acrescentaResumo(DataSet& cds, const LinhaResumo& linha, const FigurasResumo& figuras) {
    cds.append();
    cds.fieldByName("QUADRO").setValue(0);
    cds.fieldByName("SEQ").setValue(linha.seq);
    cds.fieldByName("GRUPO").setValue(linha.grupo);
    cds.fieldByName("TITULO").setValue(linha.titulo);
    // A row without a figure gets no VALOR; dereferencing its empty optional would be undefined.
    if (linha.figura) GravaMontanteFormatado(cds, "VALOR", "#,##0.00", figuras[*linha.figura]);
    cds.post();
}

void acrescentaAplicacao(DataSet& cds, const LinhaAplicacao& linha, const ValoresAplicados& valores) {
    cds.append();
    cds.fieldByName("QUADRO").setValue(2);
    cds.fieldByName("ORDEM").setValue(linha.ordem);
    cds.fieldByName("GRUPO").setValue(linha.grupo);
    cds.fieldByName("TITULO").setValue(linha.titulo);
    GravaMontante(cds, "EMPENHADO", valores.empenhado);
    GravaMontante(cds, "LIQUIDADO", valores.liquidado);
    GravaMontante(cds, "PAGO", valores.pago);
    // Left unset rather than zero, so the row does not claim an application of 0 %.
    if (valores.comPercentuais) {
        GravaMontante(cds, "EMPENHADO_PER", valores.empenhadoPer);
        GravaMontante(cds, "LIQUIDADO_PER", valores.liquidadoPer);
        GravaMontante(cds, "PAGO_PER", valores.pagoPer);
    }
    cds.post();
}

}  // namespace

FiguraResumo FiguraFundeb(int ordem) {
    // The cast below would accept any number, so the range is checked first.
    if (ordem < 1 || ordem > 10) throw std::out_of_range("FUNDEB revenue " + std::to_string(ordem));
    // Relies on Fundeb1 to Fundeb10 being consecutive and in order in the enumeration: ordem 3
    // gives Fundeb1 + 2, which is Fundeb3. An enumerator placed between them would shift the later
    // ones.
    return static_cast<FiguraResumo>(static_cast<int>(FiguraResumo::Fundeb1) + ordem - 1);
}

int SeqDaFigura(FiguraResumo figura) {
    // An empty optional never equals a figure, so caption rows are passed over. FundebSemVAAR,
    // which serves only as a base, has no row and ends in the exception.
    for (const BlocoResumo& bloco : blocosResumo())
        for (const LinhaResumo& linha : bloco.linhas)
            if (linha.figura == figura) return linha.seq;
    throw std::out_of_range("Quadro 8 shows no row of this figure");
}

FigurasResumo TEnsinoQ9::CalculaFiguras(const Calculo& calculo, const RunParameters& parametros) {
    // Holds the unrounded figures. They are kept apart from the result so that the minimums can be
    // taken before anything is rounded.
    Figuras lidas;
    for (const BlocoResumo& bloco : blocosResumo()) bloco.le(calculo, parametros, lidas);
    // Needs the figures of the blocks, so it follows them; `at` throws when a base was not read
    // instead of treating it as zero.
    for (const MinimoResumo& minimo : kMinimosResumo)
        lidas[minimo.minimo] = lidas.at(minimo.base) * minimo.percentual / 100;
    FigurasResumo figuras;
    // Rounding comes after the minimums on purpose. With rounding to cents, 90 % of 10.064 is
    // 9.0576 and shows 9.06, while 90 % of the rounded 10.06 would show 9.05.
    for (const auto& [figura, valor] : lidas) figuras.define(figura, Arredondado(valor));
    // These rows bring percentages already worked out by their own quadros, so neither the figures
    // nor the minimums above enter into them.
    for (const BlocoAplicacao& bloco : blocosAplicacao()) {
        // The dataset must outlive the inner loop, which selects from it once per row, and is
        // freed before the next block runs.
        const auto origem = bloco.gera(calculo, parametros);
        for (const LinhaAplicacao& linha : bloco.linhas) figuras.define(linha.aplicacao, aplicados(linha, *origem));
    }
    return figuras;
}

// Runs no source quadro. Each figure named in the table must be in `figuras`, as CalculaFiguras
// leaves it.
void TEnsinoQ9::GeraQuadroA(const FigurasResumo& figuras, DataSet& cds) {
    PreparaDataSet(cds, camposA());
    for (const BlocoResumo& bloco : blocosResumo())
        for (const LinhaResumo& linha : bloco.linhas) acrescentaResumo(cds, linha, figuras);
    FinalizaDataSet(cds, "SEQ");
}

void TEnsinoQ9::GeraQuadroB(const FigurasResumo& figuras, DataSet& cds) {
    PreparaDataSet(cds, camposB());
    for (const BlocoAplicacao& bloco : blocosAplicacao())
        for (const LinhaAplicacao& linha : bloco.linhas) acrescentaAplicacao(cds, linha, figuras[linha.aplicacao]);
    // No index: the rows stay as appended, which keeps the VAAR row ahead of the other expenses
    // although both carry ORDEM 3.
    FinalizaDataSet(cds, "");
}

}  // namespace vestrana
