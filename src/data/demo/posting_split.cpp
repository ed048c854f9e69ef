#include "data/demo/posting_split.h"

#include <algorithm>
#include <cmath>

namespace vestrana::demo {

namespace {

bool IsFixedDate(const JournalLine& line) { return line.data.month != 0; }

}  // namespace

std::vector<long long> PostingCounts(const std::vector<JournalLine>& lines, long long total) {
    std::vector<long long> counts(lines.size(), 1);
    long long spreadTotal = total;
    double volume = 0;
    for (const JournalLine& line : lines) {
        if (IsFixedDate(line)) --spreadTotal;
        else volume += line.volume;
    }
    if (volume == 0) return counts;
    long long assigned = 0;
    std::size_t largest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsFixedDate(lines[i])) continue;
        counts[i] = std::max(1LL, std::llround(static_cast<double>(spreadTotal) * lines[i].volume / volume));
        assigned += counts[i];
        if (IsFixedDate(lines[largest]) || lines[i].volume > lines[largest].volume) largest = i;
    }
    // Rounding leaves a few postings over or short: the line with the most
    // postings absorbs them.
    counts[largest] = std::max(1LL, counts[largest] + spreadTotal - assigned);
    return counts;
}

LineSplitter::LineSplitter(const JournalLine& line, long long count, DemoRandom random)
    : line_(&line), count_(count), random_(random) {
    const auto total = static_cast<std::int64_t>(std::llround(line.valor * 100));
    base_ = total / count;
    remainder_ = total % count;
}

long long LineSplitter::firstOfMonth(int month) const {
    if (IsFixedDate(*line_)) return month <= line_->data.month ? 0 : count_;
    // Posting i falls in month i * 12 / count + 1.
    return (static_cast<long long>(month - 1) * count_ + 11) / 12;
}

LineSplitter::Posting LineSplitter::next(int daysInMonth) {
    const int day = IsFixedDate(*line_) ? line_->data.day : static_cast<int>(random_.between(1, daysInMonth));
    std::int64_t cents = base_ + (index_ < remainder_ ? 1 : 0);
    // Postings go in pairs, one above and one below the mean by the same
    // amount, so the total stays exact.
    if (index_ % 2 == 0 && index_ + 1 < count_) {
        pendingDeviation_ = random_.between(0, base_ / 2);
        cents += pendingDeviation_;
    } else if (index_ % 2 == 1) {
        cents -= pendingDeviation_;
    }
    ++index_;
    return {day, cents};
}

}  // namespace vestrana::demo
