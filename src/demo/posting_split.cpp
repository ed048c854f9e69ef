/*
 * Works in whole cents so that nothing is lost in rounding. PostingCounts shares out the number of
 * postings; LineSplitter then cuts a line's amount into twelve months with one ExactSplit and the
 * amount of a month into its postings with another. Both cuts draw from the same random stream, so
 * the order of the draws is part of the result for a given seed.
 */
#include "demo/posting_split.h"

#include <algorithm>
#include <cmath>

namespace vestrana::demo {

namespace {

bool IsFixedDate(const JournalLine& line) { return line.data.month != 0; }

}  // namespace

std::vector<long long> PostingCounts(const std::vector<JournalLine>& lines, long long total) {
    // One posting each; what is left goes to the spread lines by volume,
    // whole shares first and the rest to the largest fractions.
    std::vector<long long> counts(lines.size(), 1);
    // With three spread lines of volumes 1, 1 and 2 and a total of 10, 7 are left: shares 1.75,
    // 1.75 and 3.5 give 1, 1 and 3, and the last 2 go to the first two lines. The counts are 3, 3
    // and 4.
    long long left = total - static_cast<long long>(lines.size());
    double volume = 0;
    for (const JournalLine& line : lines)
        if (!IsFixedDate(line)) volume += line.volume;
    if (left <= 0 || volume == 0) return counts;

    std::vector<std::pair<double, std::size_t>> fractions;
    long long handed = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsFixedDate(lines[i])) continue;
        const double share = static_cast<double>(left) * lines[i].volume / volume;
        const auto whole = static_cast<long long>(std::floor(share));
        counts[i] += whole;
        handed += whole;
        fractions.push_back({share - static_cast<double>(whole), i});
    }
    // Stable, so equal fractions favour the earlier line and the counts are repeatable.
    std::stable_sort(fractions.begin(), fractions.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t k = 0; handed < left; ++k, ++handed) ++counts[fractions[k % fractions.size()].second];
    return counts;
}

// The count must not be zero, as it divides.
ExactSplit::ExactSplit(std::int64_t cents, long long count)
    : count_(count), base_(cents / count), remainder_(cents % count) {}

// 1000 cents in three parts give 334 + d, 333 - d and 333, with d drawn up to 166. A last part
// without a partner gets no deviation, or the sum would be off.
std::int64_t ExactSplit::next(DemoRandom& random) {
    std::int64_t cents = base_ + (index_ < remainder_ ? 1 : 0);
    if (index_ % 2 == 0 && index_ + 1 < count_) {
        pendingDeviation_ = random.between(0, base_ / 2);
        cents += pendingDeviation_;
    } else if (index_ % 2 == 1) {
        cents -= pendingDeviation_;
    }
    ++index_;
    return cents;
}

LineSplitter::LineSplitter(const JournalLine& line, long long count, DemoRandom random)
    : line_(&line), count_(count), random_(random) {
    const auto total = static_cast<std::int64_t>(std::llround(line.valor * 100));
    if (IsFixedDate(line)) {
        monthCents_[line.data.month - 1] = total;
        return;
    }
    ExactSplit months(total, 12);
    for (auto& cents : monthCents_) cents = months.next(random_);
    // A month without postings (fewer than twelve in all) hands its amount
    // to the latest earlier month that has some; the first always has one.
    for (int month = 12; month > 1; --month) {
        // Going backwards lets an amount travel over several empty months: with two postings, in
        // months 1 and 7, months 12 to 8 fold into 7 and months 6 to 2 into 1.
        if (postingsIn(month) > 0) continue;
        monthCents_[month - 2] += monthCents_[month - 1];
        monthCents_[month - 1] = 0;
    }
}

long long LineSplitter::firstOfMonth(int month) const {
    if (IsFixedDate(*line_)) return month <= line_->data.month ? 0 : count_;
    // Posting i falls in month i * 12 / count + 1.
    return (static_cast<long long>(month - 1) * count_ + 11) / 12;
}

LineSplitter::Posting LineSplitter::next(int daysInMonth) {
    // Moves on to the month of the next posting, passing over empty ones, for which a split would
    // divide by zero. Callers must not ask for more than the line's count.
    while (index_ >= firstOfMonth(month_ + 1)) {
        ++month_;
        if (postingsIn(month_) > 0) monthSplit_ = ExactSplit(monthCents_[month_ - 1], postingsIn(month_));
    }
    const int day = IsFixedDate(*line_) ? line_->data.day : static_cast<int>(random_.between(1, daysInMonth));
    ++index_;
    return {day, monthSplit_.next(random_)};
}

}  // namespace vestrana::demo
