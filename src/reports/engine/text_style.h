#pragma once
// How a text element prints. Families are the Windows names the layouts use
// ("Arial", "Times New Roman", "Courier New"); the painter substitutes their
// metric-compatible Liberation faces. Sizes are in points.
#include <string>

namespace vestrana::report {

enum class Align { Left, Center, Right };

struct TextStyle {
    double size = 8;
    bool bold = false;
    bool italic = false;
    Align align = Align::Left;
    bool wordWrap = false;  // break at word boundaries inside the box; otherwise clip
    bool stretch = false;   // grow the box (and shift what lies below) to fit the wrapped lines
    std::string family = "Arial";
};

}  // namespace vestrana::report
