#pragma once
// Plain measures of the report model: millimetres from the top-left corner of
// whatever holds the element (band, region, subreport, page), and RGB colours.
#include <cstdint>

namespace vestrana::report {

struct RectMm {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    RectMm translated(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
};

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

inline constexpr Color kBlack{0, 0, 0};

// How far apart two positions may be and still count as the same (mm).
inline constexpr double kTolerance = 0.01;

}  // namespace vestrana::report
