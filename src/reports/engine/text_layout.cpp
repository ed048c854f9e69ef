#include "reports/engine/text_layout.h"

#include <QFontMetricsF>
#include <QString>
#include <QTextLayout>
#include <map>
#include <tuple>

#include "reports/engine/qt_fonts.h"

namespace vestrana::report {

namespace {

double pixelsPerMm() { return measuringDevice().logicalDpiX() / 25.4; }

// Measuring a font is the costly part of laying out a text, and a report
// uses a handful of fonts; reports are laid out on the interface thread only.
double lineHeightOf(const TextStyle& style, const QFont& font) {
    static std::map<std::tuple<std::string, double, bool, bool>, double> known;
    const auto key = std::make_tuple(style.family, style.size, style.bold, style.italic);
    auto found = known.find(key);
    if (found == known.end())
        found = known.emplace(key, QFontMetricsF(font, &measuringDevice()).lineSpacing() / pixelsPerMm()).first;
    return found->second;
}

std::vector<std::string> wrapParagraph(const QString& paragraph, const QFont& font, double widthPx) {
    QTextLayout layout(paragraph, font, &measuringDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    std::vector<std::string> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthPx);
        const QString piece = paragraph.mid(line.textStart(), line.textLength());
        // Keep leading blanks (indented titles), drop the blank at the break.
        qsizetype end = piece.size();
        while (end > 0 && piece.at(end - 1).isSpace()) --end;
        lines.push_back(piece.left(end).toStdString());
    }
    layout.endLayout();
    if (lines.empty()) lines.emplace_back();
    return lines;
}

}  // namespace

BrokenText breakText(const std::string& text, const TextStyle& style, double width) {
    const QFont font = toQFont(style);
    BrokenText broken;
    broken.lineHeight = lineHeightOf(style, font);
    const QStringList paragraphs = QString::fromStdString(text).split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        if (!style.wordWrap) {
            broken.lines.push_back(paragraph.toStdString());
            continue;
        }
        for (std::string& line : wrapParagraph(paragraph, font, width * pixelsPerMm()))
            broken.lines.push_back(std::move(line));
    }
    return broken;
}

}  // namespace vestrana::report
