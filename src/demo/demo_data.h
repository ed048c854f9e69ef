#pragma once
// The fictitious municipality of the demo database, as data: its record,
// units, classifiers, bank accounts, revenue and expense lines and the other
// movements of its journal. Amounts are the exercise's totals in reais; the
// journal writer spreads them over as many postings as asked for.
#include <span>

namespace vestrana::demo {

// The tables write their amounts in millions of reais.
inline constexpr double M = 1e6;

struct EntityRecord {
    const char* nome;
    const char* endereco;
    const char* cnpj;
    const char* estado;
    const char* cidade;
    const char* cidadeIbge;
};

struct ManagementUnit {
    int empresa;
    const char* nome;
    const char* adm;
    const char* incorporado;
};

struct NamedCode {
    const char* codigo;
    const char* nome;
};

struct Binding {
    const char* vingrupo;
    const char* vincodigo;
    const char* nome;
};

struct BankAccount {
    const char* conta;
    const char* banco;
    const char* agencia;
    const char* recurso;
    const char* vingrupo;  // nullptr: account without a binding
    const char* vincodigo;
    const char* contaXml;
    const char* dvContaXml;
};

enum class Side { Debit, Credit };

// When the postings of a line fall: month 0 spreads them over the year.
struct PostingDate {
    int month = 0;
    int day = 0;
};

// One movement of the journal: an account, a side and a yearly amount, with
// the keys every posting of it carries.
struct JournalLine {
    const char* balco;
    Side side;
    double valor;
    int ie = 10;
    PostingDate data{};
    int ug = 1;
    const char* fongrupo = nullptr;
    const char* vingrupo = nullptr;
    const char* vincodigo = nullptr;
    const char* conta = nullptr;
    const char* contaXml = nullptr;
    const char* dvContaXml = nullptr;
    const char* codre = nullptr;
    const char* cdcatec = nullptr;
    const char* cdfuncao = nullptr;
    const char* cdsubfuncao = nullptr;
    int fichaDes = 0;
    int pkemp = 0;
    double volume = 1;  // share of the postings, relative to other lines
};

// A revenue code with its forecasts and collection; transfers shared with
// FUNDEB carry the retained share.
struct RevenueLine {
    const char* codre;
    const char* fongrupo;
    const char* vingrupo;
    const char* vincodigo;
    double previsaoInicial;
    double previsaoAdicional;  // negative: a reduction of the forecast
    double arrecadado;
    double restituicoes = 0;
    double retencaoFundeb = 0;  // fraction retained to form FUNDEB
    double volume = 1;
};

// How an expense posting names its function, subfunction and category.
enum class ExpenseKeys {
    OnPosting,         // the posting carries them (and its budget line)
    ViaBudgetLine,     // the budget line (DESDIS) and the commitment (DESPES) give them
    ViaOldCommitment,  // a commitment of an earlier exercise (DESPES.CFPRO_ANT/CATEC_ANT)
};

// A budget line with its appropriation and execution. The table states the
// usual line in one call and the exceptions with the modifiers.
struct ExpenseLine {
    int ficha;
    const char* subfuncao;
    const char* catec;  // of the budget line: "3.1.90.11.00"
    const char* fongrupo;
    const char* vingrupo;
    const char* vincodigo;
    double inicial;
    double atualizado;
    ExpenseKeys chaves = ExpenseKeys::ViaBudgetLine;
    const char* catecEmpenho = nullptr;  // the commitment's detailed category, when it has one
    double empenhado = 0.96;             // fractions of the updated appropriation
    double liquidado = 0.92;
    double pago = 0.88;
    const char* funcao = "12";
    int ie = 10;
    double volume = 1;

    ExpenseLine keys(ExpenseKeys k) const { auto c = *this; c.chaves = k; return c; }
    ExpenseLine committedAs(const char* detailedCategory) const { auto c = *this; c.catecEmpenho = detailedCategory; return c; }
    ExpenseLine executed(double e, double l, double p) const {
        auto c = *this;
        c.empenhado = e;
        c.liquidado = l;
        c.pago = p;
        return c;
    }
    ExpenseLine ofFunction(const char* f) const { auto c = *this; c.funcao = f; return c; }
    ExpenseLine ofKind(int kind) const { auto c = *this; c.ie = kind; return c; }
    ExpenseLine weighing(double v) const { auto c = *this; c.volume = v; return c; }
};

const EntityRecord& Entity();
std::span<const ManagementUnit> ManagementUnits();
std::span<const NamedCode> SourceGroups();
std::span<const Binding> Bindings();
std::span<const NamedCode> Subfunctions();
std::span<const NamedCode> Categories();
std::span<const NamedCode> RevenueNames();  // 8-digit revenue codes
std::span<const BankAccount> BankAccounts();

std::span<const RevenueLine> RevenueLines();
std::span<const ExpenseLine> ExpenseLines();
// Bank, control-account, transfer and FUNDEF movements, and postings that
// the quadros must leave out.
std::span<const JournalLine> OtherMovements();
// Bank postings with only the XML account number, left for the bank-account fix.
std::span<const JournalLine> XmlOnlyBankMovements();
// Single postings on fixed dates that the check before signing reports,
// written besides the requested number of spread postings.
std::span<const JournalLine> PostingsToReview();

}  // namespace vestrana::demo
