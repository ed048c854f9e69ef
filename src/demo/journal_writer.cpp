#include "demo/journal_writer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/funcoes.h"
#include "demo/batch_insert.h"
#include "demo/journal_lines.h"
#include "demo/posting_split.h"

namespace vestrana::demo {

namespace {

// The ordinary kinds a municipality posts its movements under (transfers,
// withholdings, reclassifications...): every quadro treats kinds 4 to 32
// alike, so a movement's postings spread over them keep its figures.
constexpr int kPrimeiroTipoMovimento = 4;
constexpr int kTiposMovimento = 28;
// Postings of a movement a kind gets at least before the movement takes one
// more: small journals keep the one kind, a million postings take them all.
constexpr long long kLancamentosPorTipo = 36;

// The kind of posting `index` of a movement of kind `ie` among `kinds`.
int KindOf(int ie, long long index, long long kinds) {
    if (ie != kIeMovimento) return ie;
    const long long k = index % kinds;
    return kPrimeiroTipoMovimento + static_cast<int>((kIeMovimento - kPrimeiroTipoMovimento + k) % kTiposMovimento);
}


// The nineteen columns must stay in the order in which PostingValues lists its values, since they
// are bound by position.
const char* const kInsert =
    "INSERT INTO CONDIA_TCE (PK_CONDIA_TCE, DATAE, BALCO, IE, DEBIT, CREDI, CODRE, FONGRUPO, VINGRUPO, VINCODIGO, "
    "UG, CONTA, CONTA_XML, DVCONTA_XML, CDCATEC, CDFUNCAO, CDSUBFUNCAO, FICHA_DES, PKEMP) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

Variant Text(const char* value) { return value ? Variant(value) : Variant(); }
// Zero stands for "no key" and becomes an empty Variant, as a null text does in Text.
Variant Key(int value) { return value ? Variant(value) : Variant(); }
// Currency counts in ten-thousandths, so 1234 cents (12.34) are stored as 123400.
Variant Amount(std::int64_t cents) { return Variant(Currency{cents * 100}); }

struct MonthPosting {
    int day;
    // Below the number of plan lines this is a position in the plan; from there on, a position
    // among the singles, shifted by that number.
    std::size_t line;
    long long index;  // of the posting within its line
    std::int64_t cents;
};

std::vector<Variant> PostingValues(long long pk, const JournalLine& line, int ie, const Date& date, std::int64_t cents,
                                   ExpenseSpread::Keys keys) {
    const bool debit = line.side == Side::Debit;
    return {Variant(pk),           Variant(date),         Text(line.balco),      Variant(ie),
            Amount(debit ? cents : 0), Amount(debit ? 0 : cents), Text(line.codre), Text(line.fongrupo),
            Text(line.vingrupo),   Text(line.vincodigo),  Variant(line.ug),      Text(line.conta),
            Text(line.contaXml),   Text(line.dvContaXml), Text(line.cdcatec),    Text(line.cdfuncao),
            Text(line.cdsubfuncao), Key(keys.fichaDes),   Key(keys.pkemp)};
}

}  // namespace

JournalPlan::JournalPlan(std::vector<JournalLine> movements, const JournalRequest& r)
    : request(r),
      lines(std::move(movements)),
      counts(PostingCounts(lines, request.lancamentos)),
      spread(ExpenseLines(), lines, counts),
      kinds(std::clamp(request.lancamentos / (static_cast<long long>(lines.size()) * kLancamentosPorTipo), 1LL,
                       static_cast<long long>(kTiposMovimento))) {}

long long WriteJournal(fb::Connection& connection, const JournalPlan& plan, std::span<const JournalLine> singles,
                       const JournalProgress& progress) {
    const auto& lines = plan.lines;
    std::vector<LineSplitter> splitters;
    splitters.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        splitters.emplace_back(lines[i], plan.counts[i], DemoRandom::stream(plan.request.semente, i));

    const long long total =
        std::accumulate(plan.counts.begin(), plan.counts.end(), 0LL) + static_cast<long long>(singles.size());
    BatchInsert inserter(connection, kInsert, kBatch, [&](long long written) {
        if (progress) progress(written, total);
    });
    const int exercicio = plan.request.exercicio;
    long long pk = 0;
    for (int month = 1; month <= 12; ++month) {
        const int days = UltimoDiaMes(month, exercicio);
        std::vector<MonthPosting> postings;
        for (std::size_t i = 0; i < splitters.size(); ++i) {
            for (long long k = splitters[i].firstOfMonth(month); k < splitters[i].firstOfMonth(month + 1); ++k) {
                const auto posting = splitters[i].next(days);
                postings.push_back({posting.day, i, k, posting.cents});
            }
        }
        for (std::size_t k = 0; k < singles.size(); ++k)
            if (singles[k].data.month == month)
                postings.push_back({singles[k].data.day, lines.size() + k, 0, std::llround(singles[k].valor * 100)});
        // A journal runs in date order; within a day, in the order of the movements.
        std::stable_sort(postings.begin(), postings.end(),
                         [](const MonthPosting& a, const MonthPosting& b) { return a.day < b.day; });
        for (const MonthPosting& p : postings) {
            // A single keeps the keys it names; a spread line's posting takes its share of them.
            const bool spreadLine = p.line < lines.size();
            const JournalLine& line = spreadLine ? lines[p.line] : singles[p.line - lines.size()];
            const ExpenseSpread::Keys keys =
                spreadLine ? plan.spread.keysOf(p.line, p.index) : ExpenseSpread::Keys{line.fichaDes, line.pkemp};
            const int ie = spreadLine ? KindOf(line.ie, p.index, plan.kinds) : line.ie;
            inserter.insert(PostingValues(++pk, line, ie, Date{exercicio, month, p.day}, p.cents, keys));
        }
    }
    const long long written = inserter.finish();
    connection.execute("SET GENERATOR GEN_CONDIA_TCE_ID TO " + std::to_string(written));
    return written;
}

}  // namespace vestrana::demo
