#pragma once
// How the demo spreads a yearly movement over postings: how many postings
// each line gets, and the day and amount of each, so that the amounts of a
// line add up to its total to the cent whatever the count.
#include <cstdint>
#include <vector>

#include "demo/demo_data.h"
#include "demo/demo_random.h"

namespace vestrana::demo {

// Postings per line, `total` in all: one for a line on a fixed date, at least
// one for the others, which share the rest by volume. With fewer than one
// posting per line, one each.
std::vector<long long> PostingCounts(const std::vector<JournalLine>& lines, long long total);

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
    const JournalLine* line_;
    long long count_;
    std::int64_t base_;
    std::int64_t remainder_;
    long long index_ = 0;
    std::int64_t pendingDeviation_ = 0;
    DemoRandom random_;
};

}  // namespace vestrana::demo
