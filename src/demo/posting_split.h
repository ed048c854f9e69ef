#pragma once
// How the demo spreads a yearly movement over postings: how many postings
// each line gets, and the day and amount of each, so that the amounts of a
// line add up to its total to the cent whatever the count. A line's amount
// for each month is drawn before its postings and does not depend on their
// count, so figures at a month's end stay the same whatever the journal's
// size (once a line has a posting in every month).
#include <array>
#include <cstdint>
#include <vector>

#include "demo/demo_data.h"
#include "demo/demo_random.h"

namespace vestrana::demo {

// Postings per line, `total` in all: one for a line on a fixed date, at least
// one for the others, which share the rest by volume. With fewer than one
// posting per line, one each.
std::vector<long long> PostingCounts(const std::vector<JournalLine>& lines, long long total);

// Splits an amount into `count` parts, in order, to the cent: the mean, the
// remainder's cents on the first parts, and a random deviation added to one
// part and taken from the next, so no part falls below half the mean.
class ExactSplit {
public:
    ExactSplit(std::int64_t cents, long long count);
    std::int64_t next(DemoRandom& random);

private:
    long long count_;
    std::int64_t base_;
    std::int64_t remainder_;
    long long index_ = 0;
    std::int64_t pendingDeviation_ = 0;
};

// The postings of one line, drawn in order (month by month) from the line's
// own random stream.
class LineSplitter {
public:
    LineSplitter(const JournalLine& line, long long count, DemoRandom random);

    // Index of the first posting that falls in `month` (1 to 13: 13 = past the end).
    long long firstOfMonth(int month) const;
    struct Posting {
        int day;
        std::int64_t cents;
    };
    // The next posting; `daysInMonth` bounds its day.
    Posting next(int daysInMonth);
    const JournalLine& line() const { return *line_; }

private:
    long long postingsIn(int month) const { return firstOfMonth(month + 1) - firstOfMonth(month); }

    const JournalLine* line_;
    long long count_;
    std::array<std::int64_t, 12> monthCents_{};
    int month_ = 0;  // month of the last posting drawn
    ExactSplit monthSplit_{0, 1};
    long long index_ = 0;
    DemoRandom random_;
};

}  // namespace vestrana::demo
