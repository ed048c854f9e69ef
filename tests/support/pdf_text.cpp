#include "support/pdf_text.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryFile>
#include <sstream>
#include <stdexcept>

namespace vestrana::test {

std::string RunTool(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    QProcess process;
    process.start(QString::fromStdString(program), list);
    const bool finished = process.waitForFinished(60000);
    const std::string errors = process.readAllStandardError().toStdString();
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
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
    file.close();
    return PdfText(file.fileName().toStdString());
}

std::map<std::string, std::string> PdfInfo(const std::string& pdfPath) {
    std::map<std::string, std::string> fields;
    std::istringstream lines(RunTool("pdfinfo", {pdfPath}));
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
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

}  // namespace vestrana::test
