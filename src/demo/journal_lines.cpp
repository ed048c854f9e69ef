/*
 * Expands each revenue and expense line into debit and credit movements on fixed account codes,
 * then joins them with the ready-made movements into one list. The posting builders fill in the
 * keys, AtOpening turns a posting into a dated opening entry, and AddIfAny drops what has no
 * amount. The order of the list matters: the journal writer pairs counts and random streams with
 * movements by position, so inserting one in the middle changes the draws of those after it.
 */
#include "demo/journal_lines.h"

#include <cstdlib>

#include "base/texto_decimal.h"

namespace vestrana::demo {

namespace {

// Month first: 2 January.
constexpr PostingDate kCargaOrcamento{1, 2};
// A municipality posts many liquidations and payments for each change of
// its appropriation: most of its journal is budget execution.
constexpr double kPesoExecucao = 2;

JournalLine RevenuePosting(const RevenueLine& line, const char* balco, Side side, double valor) {
    return {.balco = balco,
            .side = side,
            .valor = valor,
            .fongrupo = line.fongrupo,
            .vingrupo = line.vingrupo,
            .vincodigo = line.vincodigo,
            .codre = line.codre,
            .volume = line.volume};
}

// A fixed date means a single posting, outside the sharing by volume, so the line's own volume
// gives way to 1.
JournalLine AtOpening(JournalLine posting, int ie) {
    posting.ie = ie;
    posting.data = kCargaOrcamento;
    posting.volume = 1;
    return posting;
}

// The keys an expense posting carries, by how the line names them.
JournalLine ExpensePosting(const ExpenseLine& line, const char* balco, Side side, double valor, bool execution) {
    JournalLine posting{.balco = balco,
                        .side = side,
                        .valor = valor,
                        .ie = line.ie,
                        .fongrupo = line.fongrupo,
                        .vingrupo = line.vingrupo,
                        .vincodigo = line.vincodigo,
                        .volume = execution ? line.volume * kPesoExecucao : line.volume};
    // A commitment of an earlier exercise has no budget line in this one; its postings name only
    // the commitment.
    if (line.chaves != ExpenseKeys::ViaOldCommitment) posting.fichaDes = line.ficha;
    // Only this case writes category and function on the posting itself. In the others they have
    // to be found through the budget line or the commitment.
    if (line.chaves == ExpenseKeys::OnPosting) {
        posting.cdcatec = line.catec;
        posting.cdfuncao = line.funcao;
        posting.cdsubfuncao = line.subfuncao;
    }
    // ExpenseSpread relies on this: a posting with a commitment counts as execution, one without
    // is matched by its budget line.
    if (execution) posting.pkemp = CommitmentKey(line);
    return posting;
}

// Also drops negative amounts, so a caller with a reduction must switch the side and negate the
// value first.
void AddIfAny(std::vector<JournalLine>& out, const JournalLine& posting) {
    if (posting.valor > 0) out.push_back(posting);
}

}  // namespace

std::vector<JournalLine> RevenueMovements(const RevenueLine& line) {
    std::vector<JournalLine> out;
    using enum Side;
    AddIfAny(out, AtOpening(RevenuePosting(line, "521110100", Debit, line.previsaoInicial), kIeAbertura));
    // A cut is posted as a positive amount on the other side: -300 becomes a credit of 300 on
    // 521290100.
    if (line.previsaoAdicional >= 0) AddIfAny(out, RevenuePosting(line, "521210100", Debit, line.previsaoAdicional));
    else AddIfAny(out, RevenuePosting(line, "521290100", Credit, -line.previsaoAdicional));
    AddIfAny(out, RevenuePosting(line, "621200000", Credit, line.arrecadado));
    AddIfAny(out, RevenuePosting(line, "621390000", Debit, line.restituicoes));
    // The retained share, as a fraction. At 0.2, a collection of 1000 credited to 621200000 comes
    // with a debit of 200 on 621310100; at 0 no retention is posted.
    const double r = line.retencaoFundeb;
    AddIfAny(out, AtOpening(RevenuePosting(line, "521120101", Credit, line.previsaoInicial * r), kIeAbertura));
    AddIfAny(out, RevenuePosting(line, "521210301", Credit, line.previsaoAdicional * r));
    AddIfAny(out, RevenuePosting(line, "621310100", Debit, line.arrecadado * r));
    return out;
}

std::vector<JournalLine> ExpenseMovements(const ExpenseLine& line) {
    std::vector<JournalLine> out;
    using enum Side;
    // All three are fractions of the updated appropriation, not of each other: 1000 with 0.9, 0.8
    // and 0.7 gives 900 committed, 800 liquidated and 700 paid.
    const double empenhado = line.atualizado * line.empenhado;
    const double liquidado = line.atualizado * line.liquidado;
    const double pago = line.atualizado * line.pago;
    // A line of an excluded kind keeps that kind on every posting.
    const int abertura = line.ie == kIeMovimento ? kIeAbertura : line.ie;
    // The committed amount is carried over, so it enters as an opening entry and no appropriation
    // is posted. Passing true for execution gives every one of these postings its commitment key.
    if (line.chaves == ExpenseKeys::ViaOldCommitment) {
        AddIfAny(out, AtOpening(ExpensePosting(line, "853210000", Credit, empenhado, true), abertura));
        AddIfAny(out, ExpensePosting(line, "853210000", Debit, liquidado, true));
        AddIfAny(out, ExpensePosting(line, "853230000", Credit, liquidado, true));
        AddIfAny(out, ExpensePosting(line, "853230000", Debit, pago, true));
        AddIfAny(out, ExpensePosting(line, "853240000", Credit, pago, true));
        return out;
    }
    AddIfAny(out, AtOpening(ExpensePosting(line, "522110100", Debit, line.inicial, false), abertura));
    // Brings the appropriation from its initial to its updated value: 1000 updated to 800 credits
    // 200 on 522190100.
    const double alteracao = line.atualizado - line.inicial;
    if (alteracao >= 0) AddIfAny(out, ExpensePosting(line, "522120100", Debit, alteracao, false));
    else AddIfAny(out, ExpensePosting(line, "522190100", Credit, -alteracao, false));
    // Each stage moves its amount out of the account before it. With 900, 800 and 700, the credit
    // balances left are 100 committed but not liquidated, 100 liquidated but not paid, and 700
    // paid.
    AddIfAny(out, ExpensePosting(line, "622130100", Credit, empenhado, true));
    AddIfAny(out, ExpensePosting(line, "622130100", Debit, liquidado, true));
    AddIfAny(out, ExpensePosting(line, "622130300", Credit, liquidado, true));
    AddIfAny(out, ExpensePosting(line, "622130300", Debit, pago, true));
    AddIfAny(out, ExpensePosting(line, "622130400", Credit, pago, true));
    return out;
}

// Ficha 15 gives 10015, or 20015 for an old commitment. The two ranges stay apart while fichas are
// below 10000, and the key must not be 0, which means no commitment.
int CommitmentKey(const ExpenseLine& line) {
    return (line.chaves == ExpenseKeys::ViaOldCommitment ? 20000 : 10000) + line.ficha;
}

// In "3.3.71..." the third group starts at offset 4. A text shorter than 4 characters makes substr
// throw; a group that yields no number gives 0.
int ModalityOf(const char* catec) { return static_cast<int>(LeInteiro(std::string_view(catec).substr(4, 2)).value_or(0)); }

std::vector<JournalLine> DemoJournalLines() {
    std::vector<JournalLine> all;
    for (const RevenueLine& line : RevenueLines()) {
        const auto movements = RevenueMovements(line);
        all.insert(all.end(), movements.begin(), movements.end());
    }
    for (const ExpenseLine& line : ExpenseLines()) {
        const auto movements = ExpenseMovements(line);
        all.insert(all.end(), movements.begin(), movements.end());
    }
    // These come complete from their own tables and are appended as they stand, without passing
    // through AddIfAny.
    const auto others = OtherMovements();
    all.insert(all.end(), others.begin(), others.end());
    const auto xmlOnly = XmlOnlyBankMovements();
    all.insert(all.end(), xmlOnly.begin(), xmlOnly.end());
    return all;
}

}  // namespace vestrana::demo
