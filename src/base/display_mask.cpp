/*
 * Writes an amount through a display mask: the sign picks a section of the mask, parseSection
 * reduces it to affixes, grouping and a decimal count, and the rounded magnitude is laid out by
 * it. The sign is settled before the digits are made, so it comes from the section's text or from
 * an added minus.
 */
#include "base/display_mask.h"

#include <cmath>
#include <cstring>

#include "base/funcoes.h"
#include "base/texto_decimal.h"

namespace vestrana {

namespace {

struct Section {
    std::string prefix;   // literal text before the number ("-" or nothing)
    std::string suffix;   // literal text after the number (" %")
    bool grouping = false;
    int decimals = 0;
};

Section parseSection(const std::string& text) {
    Section section;
    std::size_t i = 0;
    while (i < text.size() && std::strchr("#0,.", text[i]) == nullptr) section.prefix += text[i++];
    // "#,0.00" ends with grouping on and two decimals; "#" and "0" before the point count for
    // nothing, so a mask sets no minimum of integer digits.
    bool afterPoint = false;
    for (; i < text.size() && std::strchr("#0,.", text[i]) != nullptr; ++i) {
        if (text[i] == ',') section.grouping = true;
        else if (text[i] == '.') afterPoint = true;
        else if (afterPoint) ++section.decimals;
    }
    section.suffix = text.substr(i);
    return section;
}

std::string groupThousands(const std::string& digits, char separator) {
    if (separator == '\0') return digits;
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // Counts from the right: "1234567" has n = 7, so separators go before i = 1 and i = 4,
        // giving "1.234.567".
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string FormatFloat(const std::string& mask, double value, const NumberSeparators& separators) {
    const auto semicolon = mask.find(';');
    const bool hasNegativeSection = semicolon != std::string::npos;
    // A negative value that rounds to zero prints as zero, without a sign.
    const int positiveDecimals = parseSection(mask.substr(0, semicolon)).decimals;
    const bool negative = value < 0 && Arredonda(positiveDecimals, -value) != 0.0;
    // Without a ";" the npos length takes the whole mask.
    const std::string sectionText =
        (negative && hasNegativeSection) ? mask.substr(semicolon + 1) : mask.substr(0, semicolon);
    const Section section = parseSection(sectionText);

    const double rounded = Arredonda(section.decimals, std::fabs(value));
    const std::string text = TextoFixo(rounded, section.decimals);
    const auto point = text.find('.');
    std::string integerPart = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    if (section.grouping) integerPart = groupThousands(integerPart, separators.thousands);

    std::string out = section.prefix;
    // A section after ";" carries its own sign, so "#,0.00;#,0.00" prints -5 as "5,00".
    if (negative && !hasNegativeSection) out = "-" + out;
    out += integerPart;
    if (section.decimals > 0) out += separators.decimal + fraction;
    out += section.suffix;
    return out;
}

std::string FormatFloat(const std::string& mask, double value) { return FormatFloat(mask, value, NumberSeparators{}); }

}  // namespace vestrana
