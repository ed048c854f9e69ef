#pragma once
// Paper of a report: A4 in either orientation, margins in millimetres.
namespace vestrana::report {

enum class Orientation { Portrait, Landscape };

struct PageSetup {
    Orientation orientation = Orientation::Landscape;
    double marginLeft = 6.35;
    double marginTop = 6.35;
    double marginRight = 6.35;
    double marginBottom = 6.35;

    double width() const { return orientation == Orientation::Portrait ? 210.0 : 297.0; }
    double height() const { return orientation == Orientation::Portrait ? 297.0 : 210.0; }
    double bodyWidth() const { return width() - marginLeft - marginRight; }
};

}  // namespace vestrana::report
