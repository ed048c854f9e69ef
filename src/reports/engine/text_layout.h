#pragma once
// Breaking a text into the lines it prints on within a width, and the height
// of those lines, measured in millimetres.
#include <string>
#include <vector>

#include "reports/engine/text_style.h"

namespace vestrana::report {

struct BrokenText {
    std::vector<std::string> lines;
    double lineHeight = 0;  // mm from one line's top to the next
};

// Without word wrap only line feeds break the text; with it, lines also break
// between words to fit `width` (a word longer than the width gets a line of
// its own and is clipped when painted).
BrokenText breakText(const std::string& text, const TextStyle& style, double width);

// Width of one line of text in millimetres.
double textWidth(const std::string& line, const TextStyle& style);

// A line that fits `width`: as it is when it fits (and `more` is false),
// else cut at the last word boundary that leaves room for "…" (at a
// character only when no boundary does), so that nothing is cut mid-letter.
// `more` marks a line followed by text that will not print.
std::string shortenLine(const std::string& line, const TextStyle& style, double width, bool more = false);

}  // namespace vestrana::report
