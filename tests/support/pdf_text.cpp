/*
 * Runs poppler's command-line tools on a PDF and parses what they print into text, placed words,
 * document fields and font names. Each reader gets its output from RunTool, which throws on
 * failure, so the parsers see only the output of a run that succeeded. PdfTextOfBytes first writes
 * its bytes to a temporary file, because the tools are given a path.
 */
#include "support/pdf_text.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryFile>
#include <charconv>
#include <cstring>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace vestrana::test {

std::string RunTool(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    QProcess process;
    process.start(QString::fromStdString(program), list);
    // The limit is 60 seconds; a program that cannot start also gives false here, and errorString
    // then tells why.
    const bool finished = process.waitForFinished(60000);
    const std::string errors = process.readAllStandardError().toStdString();
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // ADD_FAILURE only records the failure, so the throw is what stops the caller from parsing
        // partial output.
        ADD_FAILURE() << program << " failed: " << errors << process.errorString().toStdString();
        throw std::runtime_error(program + " failed");
    }
    return process.readAllStandardOutput().toStdString();
}

std::string PdfText(const std::string& pdfPath) { return RunTool("pdftotext", {"-layout", pdfPath, "-"}); }

std::string PdfTextOfBytes(const std::string& pdfBytes) {
    QTemporaryFile file;
    if (!file.open()) throw std::runtime_error("cannot create a temporary file");
    file.write(pdfBytes.data(), static_cast<qint64>(pdfBytes.size()));
    // Closing flushes the bytes for the other process to read; the file itself stays until `file`
    // is destroyed, after PdfText returns.
    file.close();
    return PdfText(file.fileName().toStdString());
}

namespace {

std::string unescapeHtml(std::string text) {
    // "&amp;" must come last: "&amp;lt;" then ends as the literal "&lt;", whereas decoding it
    // first would turn it into "<".
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : kEntities)
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::strlen(entity), character);
    return text;
}

// Whatever the locale says, pdftotext writes a point.
double number(const std::ssub_match& text) {
    double value = 0;
    // from_chars ignores the locale, unlike strtod, which could expect a comma. The pattern's
    // groups match at least one character, so dereferencing the start is valid.
    std::from_chars(&*text.first, &*text.first + text.length(), value);
    return value;
}

}  // namespace

std::vector<PdfWord> PdfWords(const std::string& pdfPath) {
    const std::string html = RunTool("pdftotext", {"-bbox", pdfPath, "-"});
    static const std::regex kWord(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    int page = 0;
    std::size_t pageAt = html.find("<page ");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), kWord); it != std::sregex_iterator(); ++it) {
        const auto position = static_cast<std::size_t>(it->position());
        // Counts the page tags that open before this word. With a blank page 2, the first word of
        // page 3 moves the count by two, so page numbers stay right.
        while (pageAt != std::string::npos && pageAt < position) {
            ++page;
            pageAt = html.find("<page ", pageAt + 1);
        }
        const std::smatch& match = *it;
        words.push_back({page, number(match[1]), number(match[2]), number(match[3]), number(match[4]),
                         unescapeHtml(match[5])});
    }
    return words;
}

std::map<std::string, std::string> PdfInfo(const std::string& pdfPath) {
    std::map<std::string, std::string> fields;
    std::istringstream lines(RunTool("pdfinfo", {pdfPath}));
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        // Only the first colon separates name from value, so a time such as 10:15:00 stays whole.
        // A field with nothing after the colon is kept as an empty string.
        const auto value = line.find_first_not_of(' ', colon + 1);
        fields[line.substr(0, colon)] = value == std::string::npos ? std::string() : line.substr(value);
    }
    return fields;
}

std::vector<std::string> PdfFonts(const std::string& pdfPath) {
    std::vector<std::string> names;
    std::istringstream lines(RunTool("pdffonts", {pdfPath}));
    std::string line;
    std::getline(lines, line);  // column titles
    std::getline(lines, line);  // dashes
    while (std::getline(lines, line)) {
        const auto end = line.find(' ');
        if (end > 0) names.push_back(line.substr(0, end));
    }
    return names;
}

std::string LineWith(const std::string& text, const std::string& part) {
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        if (line.find(part) != std::string::npos) return line;
    return {};
}

}  // namespace vestrana::test
