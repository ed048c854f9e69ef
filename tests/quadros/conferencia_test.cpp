// The check before signing (quadros/conferencia): the minimums, the
// quadros' own arithmetic and the postings to look at, on small journals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "base/errors.h"

#include "quadros/conferencia/coerencia_quadros.h"
#include "quadros/conferencia/conferencia.h"
#include "quadros/conferencia/quadros_conferidos.h"
#include "support/journal_fixture.h"
#include "support/plano_contas.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using namespace test::contas;
using test::JournalFixture;

// Fixture shared by the tests below: the helpers add postings to one database, confere() runs the
// whole check on it, and item(), valor() and atencoes() read the result. Nothing posted after
// confere() shows in the Conferencia it returned, so post first and check afterwards.
class ConferenciaTest : public ::testing::Test {
protected:
    // The seeding sits in the constructor, not in SetUp, so LancamentosTest can override SetUp
    // without calling a base version and still have these rows.
    ConferenciaTest() {
        db.exec("INSERT INTO CADCLI (PK_CADCLI, EMPRESA, CLNT1, MEXER) VALUES (1, 1, 'PREFEITURA TESTE', '2026')");
        // Postings carry the code without dots and without its closing zeros: "11125001" padded to
        // ten digits is 1112500100, the digits of this row. "1112500199" has no row and so counts
        // as unnamed.
        db.exec("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (1, '1112.50.01.00', 'IPTU')");
        // Without this row the code posted by fundebRecebido() would have no name in the table,
        // and the journal meant to be in order would be at risk of a warning.
        db.exec("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (2, '1751.50.01.00', 'FUNDEB')");
        // The journal is posted up to December, so the year can be checked.
        diario.lanca({{"BALCO", "311110100"}, {"DEBIT", 1.0}, {"DATAE", Date{2026, 12, 31}}});
    }

    // Own tax collected (Quadro 1 line 4, Quadro 6's revenue base).
    void imposto(double arrecadado) {
        // No DATAE is given here or in the other helpers, so the posting takes the journal
        // fixture's default date, which falls in January.
        diario.lanca({{"BALCO", kArrecadado}, {"CODRE", "11125001"}, {"CREDI", arrecadado}});
    }

    // Fundamental education with own resources, paid (Quadro 6 row 1).
    void aplicacaoPropria(double valor) {
        // A paid expense counts as committed and liquidated too, so this one posting feeds
        // "Empenhado", "Liquidado" and "Pago" alike. The function is on the posting itself, which
        // keeps "Despesa sem função" quiet.
        diario.lanca({{"BALCO", kPago},          {"CREDI", valor},       {"FONGRUPO", "01"},
                      {"CDFUNCAO", "12"},        {"CDSUBFUNCAO", "361"}, {"CDCATEC", "3.3.90.39.00"},
                      {"VINGRUPO", "220"},       {"VINCODIGO", "001"}});
    }

    // FUNDEB principal received (Quadro 5 row I).
    void fundebRecebido(double valor) {
        diario.lanca({{"BALCO", kArrecadado}, {"CODRE", "17515001"}, {"FONGRUPO", "02"},
                      {"VINGRUPO", "261"},    {"VINCODIGO", "001"},  {"CREDI", valor}});
    }

    // FUNDEB paid to the basic-education professionals (Quadro 5 C rows 1 and 2).
    void fundebProfissionais(double valor) {
        // The category starting with 3.1 is what sets this apart from fundebOutras(), whose 3.3
        // category counts towards the 90 % minimum but not towards the 70 % one.
        diario.lanca({{"BALCO", kPago},   {"CREDI", valor},       {"FONGRUPO", "02"},
                      {"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "361"}, {"CDCATEC", "3.1.90.11.00"},
                      {"VINGRUPO", "261"}, {"VINCODIGO", "001"}});
    }

    // Other FUNDEB expenses (Quadro 5 C rows 1 and 4).
    void fundebOutras(double valor) {
        diario.lanca({{"BALCO", kPago},   {"CREDI", valor},       {"FONGRUPO", "02"},
                      {"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "361"}, {"CDCATEC", "3.3.90.39.00"},
                      {"VINGRUPO", "262"}, {"VINCODIGO", "001"}});
    }

    // The period is the full year, so no month is left for the projection to 31/12. A test that
    // needs months remaining must call ConfereAntesDeAssinar with a shorter period, as the
    // September one does.
    Conferencia confere() {
        const PeriodoQuadro ano{Date{2026, 1, 1}, test::kDataFimPadrao, 0, "2026"};
        return ConfereAntesDeAssinar(db.connection(), ui, ano);
    }

    // The item whose title begins with `inicio`; fails the test when none does.
    static const ItemConferencia& item(const Conferencia& c, const std::string& inicio) {
        // The result refers into `c.itens`, so `c` must outlive it; bind the Conferencia to a
        // variable before keeping the reference. Titles are matched by prefix and the first match
        // wins, so `inicio` must be long enough to tell similar titles apart.
        const auto it = std::find_if(c.itens.begin(), c.itens.end(),
                                     [&](const ItemConferencia& i) { return i.titulo.starts_with(inicio); });
        // A function that returns a reference has nothing to give back here, so it throws;
        // GoogleTest reports the exception as a failure naming the missing title.
        if (it == c.itens.end()) throw std::runtime_error("Item ausente: " + inicio);
        return *it;
    }

    // The label must match in full, unlike the title prefix in item(). A label that is present
    // with zero gives 0, which stays distinct from the -1 of an absent one; tests rely on that
    // difference.
    static double valor(const ItemConferencia& i, const std::string& rotulo) {
        for (const ValorItem& v : i.valores)
            if (v.rotulo == rotulo) return v.valor;
        return -1;  // absent
    }

    // Titles are returned rather than a count so that a failed comparison with an empty list
    // prints which items asked for attention.
    static std::vector<std::string> atencoes(const Conferencia& c) {
        std::vector<std::string> titulos;
        for (const ItemConferencia& i : c.itens)
            if (i.situacao == Situacao::Atencao) titulos.push_back(i.titulo);
        return titulos;
    }

    // Must stay declared before `diario`, which is built from it: members are initialised in
    // declaration order.
    test::TestDatabase db;
    JournalFixture diario{db};
    test::ScriptedUi ui;
};

// Title prefixes for item(), not necessarily whole titles.
const char* const k25 = "Educação: mínimo de 25 %";
const char* const k70 = "FUNDEB: mínimo de 70 %";
const char* const k90 = "FUNDEB: mínimo de 90 %";

// The amounts clear each minimum with room to spare: 2,600 against 25 % of 10,000 (2,500), 7,500
// against 70 % (7,000), and 7,500 + 2,000 = 9,500 against 90 % (9,000).
TEST_F(ConferenciaTest, AJournalInOrderIsAllOk) {
    imposto(10000.00);
    aplicacaoPropria(2600.00);
    fundebRecebido(10000.00);
    fundebProfissionais(7500.00);
    fundebOutras(2000.00);
    const Conferencia c = confere();
    EXPECT_EQ(atencoes(c), std::vector<std::string>{});
    EXPECT_FALSE(c.precisaAtencao());
    const ItemConferencia& minimo = item(c, k25);
    EXPECT_EQ(valor(minimo, "Receita base"), 10000.00);
    EXPECT_EQ(valor(minimo, "Mínimo (25,00 %)"), 2500.00);
    EXPECT_EQ(valor(minimo, "Liquidado"), 2600.00);
    EXPECT_EQ(valor(minimo, "Aplicado"), 26.00);
    EXPECT_EQ(minimo.mensagem, "Aplicado (liquidado) 26,00 %: mínimo de 25,00 % atendido.");
    EXPECT_EQ(valor(item(c, k90), "Liquidado"), 9500.00);
    // Every part of the check is there.
    for (const char* titulo : {"Valores que o Quadro 8 repete", "Quadro 1: totais", "Quadro 4: saldo",
                               "Quadro 5: receitas", "Quadro 6: mínimo", "Quadro 8: totais", "Sem data",
                               "Tipo de lançamento", "Receita contada sob um código", "Despesa sem função",
                               "Lançamento de bancos sem vinculação"})
        EXPECT_EQ(item(c, titulo).situacao, Situacao::Ok) << titulo;
}

// Journals that miss each minimum, and the shortfall in reais.
struct CasoMinimo {
    // Becomes the suffix of the generated test's name, so it must be unique in the suite and made
    // of letters, digits or underscores.
    const char* nome;
    // In the three expense fields, 0 means that no such posting is made at all.
    double aplicacaoPropria;
    double profissionais;
    double outras;
    double falta25;  // 0: met
    double falta70;
    double falta90;
};

// Adds the parameter to the fixture's helpers; the revenue is the same in each case and just the
// expenses vary.
class MinimosTest : public ConferenciaTest, public ::testing::WithParamInterface<CasoMinimo> {};

// Both revenues are fixed at 10,000.00, so the minimums to reach are 2,500 of own resources, 7,000
// for professionals and 9,000 of FUNDEB in total.
TEST_P(MinimosTest, EachMinimumIsJudgedOnTheLiquidatedExpense) {
    const CasoMinimo& caso = GetParam();
    imposto(10000.00);
    fundebRecebido(10000.00);
    if (caso.aplicacaoPropria > 0) aplicacaoPropria(caso.aplicacaoPropria);
    if (caso.profissionais > 0) fundebProfissionais(caso.profissionais);
    if (caso.outras > 0) fundebOutras(caso.outras);
    const Conferencia c = confere();
    const std::pair<const char*, double> esperados[] = {{k25, caso.falta25}, {k70, caso.falta70}, {k90, caso.falta90}};
    for (const auto& [titulo, falta] : esperados) {
        const ItemConferencia& i = item(c, titulo);
        EXPECT_EQ(i.situacao, falta > 0 ? Situacao::Atencao : Situacao::Ok) << titulo;
        // A minimum that is met must leave "Falta" out altogether: valor() then gives -1, while a
        // "Falta" of zero would fail here.
        EXPECT_EQ(valor(i, "Falta"), falta > 0 ? falta : -1) << titulo;
    }
    // No shortfall is negative, so the sum is above zero exactly when one of them is. When it is
    // zero, this also proves that no other item of the check asks for attention.
    EXPECT_EQ(c.precisaAtencao(), caso.falta25 + caso.falta70 + caso.falta90 > 0);
}

// Meeting a minimum exactly is enough. The 70 % and 90 % minimums fail independently: 6,000 +
// 3,000 reaches 9,000 but leaves professionals 1,000 short, while 7,200 alone passes 7,000 and
// leaves the total 1,800 short. The one-cent case is compared exactly, and 2500.00 - 2499.99 in
// plain doubles is not 0.01, so the shortfall has to come out in whole cents.
INSTANTIATE_TEST_SUITE_P(
    Conferencia, MinimosTest,
    ::testing::Values(CasoMinimo{"AllMetExactly", 2500.00, 7000.00, 2000.00, 0, 0, 0},
                      CasoMinimo{"OwnResourcesOneCentShort", 2499.99, 7000.00, 2000.00, 0.01, 0, 0},
                      CasoMinimo{"ProfessionalsShortTotalMet", 2500.00, 6000.00, 3000.00, 0, 1000.00, 0},
                      CasoMinimo{"ProfessionalsMetTotalShort", 2500.00, 7200.00, 0, 0, 0, 1800.00},
                      CasoMinimo{"NothingApplied", 0, 0, 0, 2500.00, 7000.00, 9000.00}),
    [](const auto& info) { return std::string(info.param.nome); });

// Committed but not yet liquidated does not count towards the minimum.
TEST_F(ConferenciaTest, AMissedMinimumSaysTheShortfallInReais) {
    imposto(10000.00);
    aplicacaoPropria(2000.00);
    // Raises "Empenhado" to 2,000 + 1,000 = 3,000. Were it counted as liquidated, the 25 % minimum
    // of 2,500 would be met; instead 2,000 is 20 % and 500 is missing.
    diario.lanca({{"BALCO", kEmpenhadoALiquidar}, {"CREDI", 1000.00},      {"FONGRUPO", "01"},
                  {"CDFUNCAO", "12"},             {"CDSUBFUNCAO", "361"}, {"CDCATEC", "3.3.90.39.00"},
                  {"VINGRUPO", "220"},            {"VINCODIGO", "001"}});
    const Conferencia c = confere();
    EXPECT_EQ(valor(item(c, k25), "Empenhado"), 3000.00);
    EXPECT_EQ(valor(item(c, k25), "Pago"), 2000.00);
    EXPECT_EQ(item(c, k25).mensagem, "Aplicado (liquidado) 20,00 %: faltam R$ 500,00 para o mínimo de 25,00 %.");
}

// Under each minimum, what is still to liquidate by 31/12 on the forecast
// revenue; the projection alone never asks for attention.
TEST_F(ConferenciaTest, EachMinimumSaysWhatIsStillToSpendBy31December) {
    // The forecast is a debit, where the collection is a credit. It is above the 10,000 collected,
    // so the year's minimum becomes 25 % of 12,000 = 3,000 and 2,600 leaves 400 to go.
    diario.lanca({{"BALCO", kPrevisao}, {"CODRE", "11125001"}, {"DEBIT", 12000.00}});
    imposto(10000.00);
    aplicacaoPropria(2600.00);
    // Here the forecast of 9,000 is below the 10,000 collected, so the projection takes the
    // collection as its base: 70 % is 7,000, already covered by 7,500.
    diario.lanca({{"BALCO", kPrevisao}, {"CODRE", "17515001"}, {"FONGRUPO", "02"}, {"VINGRUPO", "261"},
                  {"VINCODIGO", "001"}, {"DEBIT", 9000.00}});
    fundebRecebido(10000.00);
    fundebProfissionais(7500.00);
    fundebOutras(2000.00);

    // The third quarter ends in September, leaving three whole months: 400 / 3 = 133.33 a month.
    const Conferencia setembro =
        ConfereAntesDeAssinar(db.connection(), ui, PeriodoQuadro::DoTrimestre("2026", Trimestre(3)));
    // The 2,600 liquidated exceeds 25 % of the 10,000 collected so far, so the current minimum is
    // met although the projected one is not.
    EXPECT_EQ(atencoes(setembro), std::vector<std::string>{});
    EXPECT_EQ(item(setembro, k25).detalhes,
              std::vector<std::string>{"Para atingir 25 % até 31/12 faltam R$ 400,00, cerca de R$ 133,33 por mês."});
    // FUNDEB collected above its forecast: the year's base is the collection.
    EXPECT_EQ(item(setembro, k70).detalhes,
              (std::vector<std::string>{
                  "Para atingir 70 % até 31/12 nada mais falta liquidar: o aplicado já alcança o mínimo sobre a "
                  "receita prevista.",
                  "Receita arrecadada acima da previsão atualizada: a base do ano é o arrecadado."}));
    const ItemConferencia& premissa = item(setembro, "Projeção até 31/12");
    EXPECT_EQ(premissa.grupo, "Aplicações mínimas");
    EXPECT_EQ(premissa.situacao, Situacao::Ok);
    EXPECT_THAT(premissa.mensagem, ::testing::HasSubstr("receita de impostos (Quadro 1, total das receitas) R$ 12.000,00"));

    // At the year's end no month is left.
    EXPECT_EQ(item(confere(), k25).detalhes,
              std::vector<std::string>{
                  "Para atingir 25 % até 31/12 faltam R$ 400,00, de uma vez: não resta mês inteiro no exercício."});
}

// Each reason of the postings to look at: one posting that has it, and the
// same posting made right, which the check passes.
struct CasoLancamento {
    const char* nome;
    // Prefix of the title of the item under test, as item() expects it.
    const char* item;
    // Holds just the columns that matter to the case; the test sets DEBIT and CREDI itself and
    // would overwrite any given here.
    JournalFixture::Colunas lancamento;
    // True when the posting must be reported, false when it must pass.
    bool examinar;
};

// Adds the budget lines, commitments and bank accounts through which a posting can get its
// function or binding indirectly.
class LancamentosTest : public ConferenciaTest, public ::testing::WithParamInterface<CasoLancamento> {
protected:
    void SetUp() override {
        diario.insere("DESDIS", {{"FICHA", 7}, {"FUNCAO", "12"}, {"SUBFUNCAO", "361"}});
        // The function comes from the start of the programme code, here 12. Commitment 71 below
        // has no programme code, so a posting that points to it still lacks a function.
        diario.insere("DESPES", {{"PKEMP", 70}, {"CFPRO_ANT", "12.361.0010.2001"}});
        diario.insere("DESPES", {{"PKEMP", 71}});
        diario.insere("DESCON", {{"CONTA", "9001"}, {"VINGRUPO", "220"}, {"VINCODIGO", "001"}});
        // An account that exists but has no binding: its postings pass only when they carry their
        // own VINGRUPO.
        diario.insere("DESCON", {{"CONTA", "9002"}});
    }
};

TEST_P(LancamentosTest, OnePostingOfTheReasonIsCountedAndSummed) {
    const CasoLancamento& caso = GetParam();
    JournalFixture::Colunas colunas = caso.lancamento;
    // Debit and credit differ so that swapping or netting the two sums would show.
    colunas["DEBIT"] = 12.34;
    colunas["CREDI"] = 567.89;
    diario.lanca(colunas);
    const Conferencia c = confere();
    // Has to be a reference: the loop below tells this item from the others by address, and a copy
    // would match none of them.
    const ItemConferencia& i = item(c, caso.item);
    EXPECT_EQ(i.situacao, caso.examinar ? Situacao::Atencao : Situacao::Ok);
    // An item with nothing to report still lists its figures as 0; leaving them out would give -1
    // and fail.
    EXPECT_EQ(valor(i, "Lançamentos"), caso.examinar ? 1 : 0);
    EXPECT_EQ(valor(i, "Débitos"), caso.examinar ? 12.34 : 0);
    EXPECT_EQ(valor(i, "Créditos"), caso.examinar ? 567.89 : 0);
    // No other reason picks the posting up.
    for (const ItemConferencia& outro : c.itens)
        if (outro.grupo == i.grupo && &outro != &i) {
            // The comparison stays within the item's group because a lone posting can upset other
            // groups rightly: tax collected with no education expense misses the 25 % minimum.
            EXPECT_EQ(outro.situacao, Situacao::Ok) << outro.titulo;
        }
}

// Lacks a function on purpose: used as it stands it is the case to report, and com() adds the
// column that puts it right or leads to another reason.
const JournalFixture::Colunas kDespesa{{"BALCO", kPago}, {"FONGRUPO", "01"}, {"VINGRUPO", "220"}};

// Takes `base` by value, so kDespesa stays unchanged for the other cases. A column present in both
// takes its value from `mais`.
JournalFixture::Colunas com(JournalFixture::Colunas base, const JournalFixture::Colunas& mais) {
    for (const auto& [coluna, v] : mais) base[coluna] = v;
    return base;
}

// The kind cases show that the limit depends on the account: 33 passes for an expense but is
// reported for a bank, and 10 is reported for the FUNDEF balance where 3 passes. Expense cases
// testing the kind carry CDFUNCAO so that the missing function does not raise a second item.
INSTANTIATE_TEST_SUITE_P(
    Conferencia, LancamentosTest,
    ::testing::Values(
        CasoLancamento{"RevenueOfKind40", "Tipo de lançamento", {{"BALCO", kArrecadado}, {"CODRE", "11125001"}, {"IE", 40}}, true},
        CasoLancamento{"RevenueOfKind32", "Tipo de lançamento", {{"BALCO", kArrecadado}, {"CODRE", "11125001"}, {"IE", 32}}, false},
        CasoLancamento{"ExpenseOfKind34", "Tipo de lançamento", com(kDespesa, {{"CDFUNCAO", "12"}, {"IE", 34}}), true},
        CasoLancamento{"ExpenseOfKind33", "Tipo de lançamento", com(kDespesa, {{"CDFUNCAO", "12"}, {"IE", 33}}), false},
        CasoLancamento{"BankOfKind33", "Tipo de lançamento", {{"BALCO", kBancos}, {"CONTA", "9001"}, {"IE", 33}}, true},
        CasoLancamento{"FundefBalanceOfKind10", "Tipo de lançamento", {{"BALCO", kSaldoFundef}, {"IE", 10}}, true},
        CasoLancamento{"FundefBalanceOfKind3", "Tipo de lançamento", {{"BALCO", kSaldoFundef}, {"IE", 3}}, false},
        CasoLancamento{"AccountNoQuadroReads", "Tipo de lançamento", {{"BALCO", "311110100"}, {"IE", 40}}, false},
        CasoLancamento{"TaxCodeNoTableNames", "Receita contada sob", {{"BALCO", kArrecadado}, {"CODRE", "1112500199"}}, true},
        CasoLancamento{"TaxCodeNamedByItsPaddedDigits", "Receita contada sob", {{"BALCO", kArrecadado}, {"CODRE", "11125001"}}, false},
        CasoLancamento{"UnnamedCodeNoQuadroCounts", "Receita contada sob", {{"BALCO", kArrecadado}, {"CODRE", "99990000"}}, false},
        CasoLancamento{"ExpenseWithoutFunction", "Despesa sem função", kDespesa, true},
        CasoLancamento{"FunctionOnThePosting", "Despesa sem função", com(kDespesa, {{"CDFUNCAO", "12"}}), false},
        CasoLancamento{"FunctionOnTheBudgetLine", "Despesa sem função", com(kDespesa, {{"FICHA_DES", 7}}), false},
        CasoLancamento{"FunctionOnTheCommitment", "Despesa sem função", com(kDespesa, {{"PKEMP", 70}}), false},
        CasoLancamento{"CommitmentWithoutProgramme", "Despesa sem função", com(kDespesa, {{"PKEMP", 71}}), true},
        CasoLancamento{"UnknownBudgetLine", "Despesa sem função", com(kDespesa, {{"FICHA_DES", 999}}), true},
        CasoLancamento{"BankWithoutBinding", "Lançamento de bancos", {{"BALCO", kBancos}, {"CONTA", "9002"}}, true},
        CasoLancamento{"BankWithoutAccount", "Lançamento de bancos", {{"BALCO", kBancos}}, true},
        CasoLancamento{"BankBoundByItsAccount", "Lançamento de bancos", {{"BALCO", kBancos}, {"CONTA", "9001"}}, false},
        CasoLancamento{"BankBoundOnThePosting", "Lançamento de bancos",
                       {{"BALCO", kBancos}, {"CONTA", "9002"}, {"VINGRUPO", "210"}}, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// The suite's database may hold postings without a date (our schema does
// not): they pass no date comparison and no quadro counts them.
TEST_F(ConferenciaTest, PostingsWithoutADateInTheAccountsTheQuadrosRead) {
    // Has to come before the postings below, which the NOT NULL constraint would refuse.
    db.exec("ALTER TABLE CONDIA_TCE ALTER DATAE DROP NOT NULL");
    // The empty Variant is given explicitly because leaving DATAE out would bring in the default
    // date.
    diario.lanca({{"BALCO", kArrecadado}, {"CODRE", "11125001"}, {"CREDI", 300.00}, {"DATAE", Variant()}});
    diario.lanca({{"BALCO", kPago}, {"CREDI", 50.00}, {"DATAE", Variant()}});
    diario.lanca({{"BALCO", "311110100"}, {"CREDI", 9.00}, {"DATAE", Variant()}});  // no quadro reads it
    const Conferencia c = confere();
    const ItemConferencia& i = item(c, "Sem data");
    EXPECT_EQ(i.situacao, Situacao::Atencao);
    // The posting to 311110100 is left out of the count and of the sum: 300 + 50 = 350.
    EXPECT_EQ(valor(i, "Lançamentos"), 2);
    EXPECT_EQ(valor(i, "Créditos"), 350.00);
    EXPECT_EQ(i.detalhes.size(), 2u);
}

TEST_F(ConferenciaTest, TheKindsAndCodesAreNamedInTheDetails) {
    // Each posting has one fault: the first has a named code but kind 40, the second an unnamed
    // code but the default kind. Each detail list must therefore hold a single line.
    diario.lanca({{"BALCO", kArrecadado}, {"CODRE", "11125001"}, {"IE", 40}, {"CREDI", 10.00}});
    diario.lanca({{"BALCO", kArrecadado}, {"CODRE", "1112500199"}, {"CREDI", 20.00}});
    const Conferencia c = confere();
    EXPECT_EQ(item(c, "Tipo de lançamento").detalhes,
              std::vector<std::string>{"Contas de receitas (Quadros 1 e 2), tipos lidos até 32 - tipo 40: 1 "
                                       "lançamento(s), débitos 0,00, créditos 10,00"});
    EXPECT_EQ(item(c, "Receita contada sob").detalhes,
              std::vector<std::string>{"Código 1112500199: 1 lançamento(s), débitos 0,00, créditos 20,00"});
}

// A figure of the quadros that disagrees with its source or with the sum of
// its lines is reported as the module's own fault.
TEST_F(ConferenciaTest, AFigureThatDisagreesIsTheModulesFault) {
    imposto(10000.00);
    aplicacaoPropria(2600.00);
    const Calculo calculo(db.connection());
    // Built directly instead of through confere(), so that a figure can be altered between two
    // checks of the same quadros.
    QuadrosConferidos quadros(calculo, ui, {Date{2026, 1, 1}, test::kDataFimPadrao, 0, "2026"});
    // Agreement is established first, so the disagreement found later can come only from the
    // altered figure.
    EXPECT_EQ(ConfereRepeticoesDoResumo(quadros).situacao, Situacao::Ok);

    // One cent above the 10,000.00 collected, the smallest difference the printed amounts can
    // show.
    quadros.figurasResumo().define(FiguraResumo::ImpostosProprios, 10000.01);
    const ItemConferencia repeticoes = ConfereRepeticoesDoResumo(quadros);
    EXPECT_EQ(repeticoes.situacao, Situacao::Atencao);
    EXPECT_EQ(repeticoes.mensagem, kFalhaDoModulo);
    EXPECT_EQ(repeticoes.detalhes,
              std::vector<std::string>{"Impostos Próprios: Quadro 8 mostra 10.000,01, Quadro 1 mostra 10.000,00"});

    const auto totais = ConfereLinhasDeTotal(quadros);
    const auto resumoTotais = std::find_if(totais.begin(), totais.end(), [](const ItemConferencia& i) {
        return i.titulo.starts_with("Quadro 8");
    });
    // ASSERT, not EXPECT: the lines after it dereference the iterator, so the test must stop if
    // nothing was found.
    ASSERT_NE(resumoTotais, totais.end());
    EXPECT_EQ(resumoTotais->situacao, Situacao::Atencao);
    EXPECT_EQ(resumoTotais->detalhes, std::vector<std::string>{"Total da Receita de Impostos (3 = 1 + 2): "
                                                              "impresso 10.000,00, soma das linhas 10.000,01"});
    for (const ItemConferencia& i : totais)
        if (&i != &*resumoTotais) {
            EXPECT_EQ(i.situacao, Situacao::Ok) << i.titulo;
        }
}

TEST_F(ConferenciaTest, AJournalNotPostedToTheEndMonthFailsAsAPrintWould) {
    // Removes the December posting made by the constructor, which would otherwise let the journal
    // pass as posted to the end of the period.
    db.exec("DELETE FROM CONDIA_TCE");
    imposto(100.00);  // January only
    // Ends in March, two months past the last posting.
    const PeriodoQuadro trimestre{Date{2026, 1, 1}, Date{2026, 3, 31}, 0, "2026"};
    EXPECT_THROW(ConfereAntesDeAssinar(db.connection(), ui, trimestre), AppError);
    // The failure must not leave a transaction open on the connection, which the caller goes on
    // using.
    EXPECT_FALSE(db.connection().inTransaction());
}

}  // namespace
}  // namespace vestrana
