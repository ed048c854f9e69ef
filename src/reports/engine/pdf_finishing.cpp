/*
 * Edits a finished PDF as raw bytes, in two independent ways. One reads the last trailer, copies
 * the information dictionary it points to and appends that object again with an author, followed
 * by a cross-reference section and trailer that chain to the earlier ones. The other overwrites
 * page box numbers in place without changing the length. Missing structure ends the first with an
 * AppError, while the second skips what it does not match.
 */
#include "reports/engine/pdf_finishing.h"

#include <QString>
#include <cmath>
#include <fmt/format.h>
#include <regex>

#include "base/errors.h"

namespace vestrana::report {

namespace {

// Text strings in UTF-16BE with a byte-order mark, written in hex, so any
// character is safe.
std::string pdfTextString(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "<FEFF";
    // Each UTF-16 unit gives four digits, high nibble first: "é" (U+00E9) becomes <FEFF00E9>. A
    // character outside the BMP gives two units.
    for (const char16_t unit : QString::fromStdString(text).toStdU16String())
        for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
    return out + ">";
}

[[noreturn]] void unexpectedFormat() { throw AppError("O arquivo PDF gerado não tem o formato esperado."); }

std::string capture(const std::string& text, const char* pattern) {
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(pattern))) unexpectedFormat();
    return match[1].str();
}

// The entries of object `number`'s dictionary, without the brackets.
std::string dictionaryOf(const std::string& pdf, const std::string& number) {
    // The leading newline keeps object 2 from matching inside "12 0 obj".
    const std::size_t object = pdf.find("\n" + number + " 0 obj");
    if (object == std::string::npos) unexpectedFormat();
    const std::size_t end = pdf.find("endobj", object);
    const std::size_t open = pdf.find("<<", object);
    // Searching back from endobj finds the outermost closing brackets, so nested dictionaries stay
    // in the entries.
    const std::size_t close = end == std::string::npos ? end : pdf.rfind(">>", end);
    if (end == std::string::npos || open > end || close == std::string::npos || close < open) unexpectedFormat();
    return pdf.substr(open + 2, close - open - 2);
}

}  // namespace

std::string withAuthor(std::string pdf, const std::string& author) {
    const std::size_t trailerAt = pdf.rfind("trailer");
    if (trailerAt == std::string::npos) unexpectedFormat();
    const std::string trailer = pdf.substr(trailerAt);
    const std::string size = capture(trailer, R"(/Size\s+(\d+))");
    const std::string root = capture(trailer, R"(/Root\s+(\d+\s+\d+\s+R))");
    const std::string info = capture(trailer, R"(/Info\s+(\d+)\s+0\s+R)");
    const std::string previousXref = capture(trailer, R"(startxref\s+(\d+))");
    const std::string entries = dictionaryOf(pdf, info);

    if (pdf.back() != '\n') pdf += '\n';
    // Taken after the newline is ensured, so it is the exact position of the object's number.
    const std::size_t objectOffset = pdf.size();
    pdf += info + " 0 obj\n<<" + entries + "/Author " + pdfTextString(author) + "\n>>\nendobj\n";
    // An entry must be exactly 20 bytes, line end included: offset 1234 gives "0000001234 00000 n"
    // plus CR LF.
    const std::string entry = fmt::format("{:010} 00000 n\r\n", objectOffset);
    const std::size_t xrefOffset = pdf.size();
    pdf += "xref\n" + info + " 1\n" + entry;
    // Size is unchanged because the object number is reused; Prev leads readers to the table of
    // all the other objects.
    pdf += "trailer\n<< /Size " + size + " /Root " + root + " /Info " + info + " 0 R /Prev " + previousXref +
           " >>\nstartxref\n" + std::to_string(xrefOffset) + "\n%%EOF\n";
    return pdf;
}

void setPaperSize(std::string& pdf, double widthPt, double heightPt) {
    static const std::string kMediaBox = "/MediaBox [0 0 ";
    // In hundredths, as PDF producers commonly write A4 (841.89 x 595.28).
    const std::string exact = fmt::format("{:.6f} {:.6f}", std::round(widthPt * 100) / 100, std::round(heightPt * 100) / 100);
    for (std::size_t at = pdf.find(kMediaBox); at != std::string::npos; at = pdf.find(kMediaBox, at + 1)) {
        const std::size_t start = at + kMediaBox.size();
        const std::size_t end = pdf.find(']', start);
        // For example, "842.000000 595.000000" and "841.890000 595.280000" are both 21 characters.
        if (end != std::string::npos && end - start == exact.size()) pdf.replace(start, end - start, exact);
    }
}

}  // namespace vestrana::report
