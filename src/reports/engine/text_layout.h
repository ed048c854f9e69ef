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

}  // namespace vestrana::report
