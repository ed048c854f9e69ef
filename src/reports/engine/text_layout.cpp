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
// uses a handful of fonts. Reports are laid out on any thread (a batch
// prints several databases at once): each thread keeps its own measures.
double lineHeightOf(const TextStyle& style, const QFont& font) {
    thread_local std::map<std::tuple<std::string, double, bool, bool>, double> known;
    const auto key = std::make_tuple(style.family, style.size, style.bold, style.italic);
    auto found = known.find(key);
    if (found == known.end())
        found = known.emplace(key, QFontMetricsF(font, &measuringDevice()).lineSpacing() / pixelsPerMm()).first;
    return found->second;
}

constexpr double kFitTolerance = 0.05;  // mm: rounding of measured widths
const QString kEllipsis = QStringLiteral("\u2026");

std::vector<std::string> wrapParagraph(const QString& paragraph, const QFont& font, double widthPx) {
    QTextLayout layout(paragraph, font, &measuringDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    std::vector<std::string> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The line has no extent until its width is set, and the next createLine starts where this
        // one ends.
        line.setLineWidth(widthPx);
        const QString piece = paragraph.mid(line.textStart(), line.textLength());
        // Keep leading blanks (indented titles), drop the blank at the break.
        qsizetype end = piece.size();
        while (end > 0 && piece.at(end - 1).isSpace()) --end;
        lines.push_back(piece.left(end).toStdString());
    }
    layout.endLayout();
    // Even a blank paragraph takes up one line.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

double widthOf(const QString& line, const QFont& font) {
    return QFontMetricsF(font, &measuringDevice()).horizontalAdvance(line) / pixelsPerMm();
}

QString withoutTrailingBlanks(QString text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) --end;
    return text.left(end);
}

}  // namespace

double textWidth(const std::string& line, const TextStyle& style) {
    return widthOf(QString::fromStdString(line), toQFont(style));
}

std::string shortenLine(const std::string& line, const TextStyle& style, double width, bool more) {
    const QFont font = toQFont(style);
    const QString text = QString::fromStdString(line);
    const auto fits = [&](const QString& candidate) { return widthOf(candidate, font) <= width + kFitTolerance; };
    if (!more && fits(text)) return line;
    if (more && fits(text + kEllipsis)) return (text + kEllipsis).toStdString();
    // The last blank after some text, moving left, until the rest fits.
    const qsizetype firstText = [&] {
        qsizetype i = 0;
        while (i < text.size() && text.at(i).isSpace()) ++i;
        return i;
    }();
    // With "  Total geral" the text starts at 2 and the blank at 7 gives "  Total…"; the indent's
    // own blanks, at 1 and 0, end the loop. `blank` is at least 1 in here, so the next search
    // cannot start at -1, which Qt takes as the end of the string.
    for (qsizetype blank = text.lastIndexOf(QLatin1Char(' ')); blank > firstText;
         blank = text.lastIndexOf(QLatin1Char(' '), blank - 1)) {
        const QString head = withoutTrailingBlanks(text.left(blank));
        if (head.size() > firstText && fits(head + kEllipsis)) return (head + kEllipsis).toStdString();
    }
    for (qsizetype length = text.size() - 1; length > 0; --length) {
        // Never between the two halves of a surrogate pair.
        if (text.at(length).isLowSurrogate()) continue;
        const QString head = withoutTrailingBlanks(text.left(length));
        if (fits(head + kEllipsis)) return (head + kEllipsis).toStdString();
    }
    // Returned even where the ellipsis alone is wider than `width`.
    return kEllipsis.toStdString();
}

BrokenText breakText(const std::string& text, const TextStyle& style, double width) {
    const QFont font = toQFont(style);
    BrokenText broken;
    broken.lineHeight = lineHeightOf(style, font);
    // Empty parts are kept, so two line feeds in a row leave a blank line and an empty text gives
    // one line.
    const QStringList paragraphs = QString::fromStdString(text).split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        if (!style.wordWrap) {
            broken.lines.push_back(paragraph.toStdString());
            continue;
        }
        // At 96 dpi a 50 mm box wraps at about 189 pixels.
        for (std::string& line : wrapParagraph(paragraph, font, width * pixelsPerMm()))
            broken.lines.push_back(std::move(line));
    }
    return broken;
}

}  // namespace vestrana::report
