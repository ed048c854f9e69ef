#pragma once
// How the demo spreads each expense line over several commitments and budget
// lines, as a municipality's journal has them: about one commitment for every
// five of the line's execution postings (commitment, liquidation, payment)
// at the requested size, and one budget line for every couple of thousand
// commitments (a million postings: some 115,000 commitments on 80 budget
// lines).
// A line's commitments and budget lines all carry the line's attributes
// (function, subfunction, category, modality, former programme), so no figure
// depends on which of them a posting names. The first of each keeps the key
// the line has with a single one; the others are numbered after them.
#include <cstddef>
#include <span>
#include <vector>

#include "demo/demo_data.h"

namespace vestrana::demo {

// The budget lines and commitments of one expense line.
struct LineKeys {
    std::vector<int> fichas;    // DESDIS.FICHA; none for a commitment of an earlier exercise
    std::vector<int> empenhos;  // DESPES.PKEMP
    // The budget line of commitment k (0 without budget lines): consecutive
    // commitments share one.
    int fichaOf(std::size_t k) const;
};

class ExpenseSpread {
public:
    // `counts`: the postings each of `lines` gets.
    ExpenseSpread(std::span<const ExpenseLine> expenses, const std::vector<JournalLine>& lines,
                  const std::vector<long long>& counts);

    // The keys of `expenses[i]`.
    const LineKeys& of(std::size_t expense) const { return keys_[expense]; }

    struct Keys {
        int fichaDes;
        int pkemp;
    };
    // The keys of posting `index` of `lines[line]`: a movement's postings go
    // to its commitments (or budget lines) in order, a share to each.
    Keys keysOf(std::size_t line, long long index) const;

private:
    struct Movement {
        std::size_t keys;  // in keys_; kOwnKeys: the posting keeps the movement's own keys
        long long count;
        Keys own;
    };
    static constexpr std::size_t kOwnKeys = static_cast<std::size_t>(-1);
    std::vector<LineKeys> keys_;
    std::vector<Movement> movements_;
};

}  // namespace vestrana::demo
