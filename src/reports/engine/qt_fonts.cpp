/*
 * Builds Qt fonts from text styles and supplies the device for measuring them. Both matter
 * together: the same unhinted font must be used for measuring and painting, or lines broken in
 * layout would not fit on output.
 */
#include "reports/engine/qt_fonts.h"

#include <QImage>
#include <QString>
#include <array>
#include <string_view>

namespace vestrana::report {

namespace {

struct Substitute {
    std::string_view windowsFamily;
    const char* liberationFamily;
};

constexpr std::array kSubstitutes{
    Substitute{"Arial", "Liberation Sans"},
    Substitute{"Times New Roman", "Liberation Serif"},
    Substitute{"Courier New", "Liberation Mono"},
};

// The match is exact, including case; other families pass through unchanged.
QString familyFor(const std::string& family) {
    for (const Substitute& substitute : kSubstitutes)
        if (substitute.windowsFamily == family) return QString::fromLatin1(substitute.liberationFamily);
    return QString::fromStdString(family);
}

constexpr int kMeasuringDpi = 1200;

}  // namespace

QFont toQFont(const TextStyle& style) {
    QFont font(familyFor(style.family));
    font.setPointSizeF(style.size);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

const QPaintDevice& measuringDevice() {
    // Built on first use and shared afterwards. Its single pixel is enough, as only the resolution
    // counts.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        // 1200 / 0.0254 is 47244.09; adding 0.5 before truncation rounds it to 47244.
        const int dotsPerMeter = static_cast<int>(kMeasuringDpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

}  // namespace vestrana::report
