#include "demo/journal_writer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/funcoes.h"
#include "demo/posting_split.h"

namespace vestrana::demo {

namespace {

constexpr long long kBatch = 50000;

const char* const kInsert =
    "INSERT INTO CONDIA_TCE (PK_CONDIA_TCE, DATAE, BALCO, IE, DEBIT, CREDI, CODRE, FONGRUPO, VINGRUPO, VINCODIGO, "
    "UG, CONTA, CONTA_XML, DVCONTA_XML, CDCATEC, CDFUNCAO, CDSUBFUNCAO, FICHA_DES, PKEMP) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

Variant Text(const char* value) { return value ? Variant(value) : Variant(); }
Variant Key(int value) { return value ? Variant(value) : Variant(); }
Variant Amount(std::int64_t cents) { return Variant(Currency{cents * 100}); }

struct MonthPosting {
    int day;
    std::size_t line;
    std::int64_t cents;
};

// Inserts postings, committing every kBatch of them.
class BatchInserter {
public:
    BatchInserter(fb::Connection& connection, long long total, const JournalProgress& progress)
        : connection_(connection), statement_(connection.prepare(kInsert)), total_(total), progress_(progress) {
        connection_.startTransaction();
    }

    void insert(const JournalLine& line, const Date& date, std::int64_t cents) {
        const bool debit = line.side == Side::Debit;
        statement_->execute({Variant(static_cast<long long>(++written_)), Variant(date), Text(line.balco),
                             Variant(line.ie), Amount(debit ? cents : 0), Amount(debit ? 0 : cents),
                             Text(line.codre), Text(line.fongrupo), Text(line.vingrupo), Text(line.vincodigo),
                             Variant(line.ug), Text(line.conta), Text(line.contaXml), Text(line.dvContaXml),
                             Text(line.cdcatec), Text(line.cdfuncao), Text(line.cdsubfuncao), Key(line.fichaDes),
                             Key(line.pkemp)});
        if (written_ % kBatch == 0) {
            connection_.commit();
            report();
            connection_.startTransaction();
        }
    }

    long long finish() {
        connection_.commit();
        if (written_ % kBatch != 0) report();
        return written_;
    }

private:
    void report() {
        if (progress_) progress_(written_, total_);
    }

    fb::Connection& connection_;
    std::unique_ptr<fb::PreparedStatement> statement_;
    long long total_;
    const JournalProgress& progress_;
    long long written_ = 0;
};

}  // namespace

long long WriteJournal(fb::Connection& connection, const std::vector<JournalLine>& lines,
                       std::span<const JournalLine> singles, const JournalRequest& request,
                       const JournalProgress& progress) {
    const std::vector<long long> counts = PostingCounts(lines, request.lancamentos);
    std::vector<LineSplitter> splitters;
    splitters.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        splitters.emplace_back(lines[i], counts[i], DemoRandom::stream(request.semente, i));
    // A posting's line: the spread lines first, then the singles.
    const auto lineOf = [&](std::size_t i) -> const JournalLine& {
        return i < lines.size() ? lines[i] : singles[i - lines.size()];
    };

    const long long total = std::accumulate(counts.begin(), counts.end(), 0LL) + static_cast<long long>(singles.size());
    BatchInserter inserter(connection, total, progress);
    for (int month = 1; month <= 12; ++month) {
        const int days = UltimoDiaMes(month, request.exercicio);
        std::vector<MonthPosting> postings;
        for (std::size_t i = 0; i < splitters.size(); ++i) {
            const long long n = splitters[i].firstOfMonth(month + 1) - splitters[i].firstOfMonth(month);
            for (long long k = 0; k < n; ++k) {
                const auto posting = splitters[i].next(days);
                postings.push_back({posting.day, i, posting.cents});
            }
        }
        for (std::size_t k = 0; k < singles.size(); ++k)
            if (singles[k].data.month == month)
                postings.push_back({singles[k].data.day, lines.size() + k, std::llround(singles[k].valor * 100)});
        // A journal runs in date order; within a day, in the order of the movements.
        std::stable_sort(postings.begin(), postings.end(),
                         [](const MonthPosting& a, const MonthPosting& b) { return a.day < b.day; });
        for (const MonthPosting& p : postings)
            inserter.insert(lineOf(p.line), Date{request.exercicio, month, p.day}, p.cents);
    }
    const long long written = inserter.finish();
    connection.execute("SET GENERATOR GEN_CONDIA_TCE_ID TO " + std::to_string(written));
    return written;
}

}  // namespace vestrana::demo
