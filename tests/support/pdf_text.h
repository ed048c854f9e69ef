#pragma once
// Reading a PDF back with poppler's tools, to check what a report really
// printed:
//
//   const std::string text = test::PdfText(path);        // pdftotext -layout
//   EXPECT_THAT(text, HasSubstr("Página 1 de 3"));
//   EXPECT_EQ(test::PdfInfo(path).at("Author"), "Vorantis");
//
// A tool that cannot run or fails makes the test fail with its message.
#include <map>
#include <string>
#include <vector>

namespace vestrana::test {

// Standard output of a program run with arguments (no shell); stops the
// test with the program's error output when it exits with an error.
std::string RunTool(const std::string& program, const std::vector<std::string>& arguments);

// The text of every page, laid out as printed; pages are separated by form feeds.
std::string PdfText(const std::string& pdfPath);
// The same for a PDF held in memory (a published report read from the database).
std::string PdfTextOfBytes(const std::string& pdfBytes);

// The first line of `text` holding `part`, empty when none does.
std::string LineWith(const std::string& text, const std::string& part);

// A word as pdftotext -bbox places it, in points from the page's top-left corner.
struct PdfWord {
    int page = 0;  // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};
std::vector<PdfWord> PdfWords(const std::string& pdfPath);

// pdfinfo's fields by name ("Title", "Author", "Pages", "Page size", ...).
std::map<std::string, std::string> PdfInfo(const std::string& pdfPath);

// Names of the fonts the PDF uses, as pdffonts lists them ("ABCDEF+LiberationSans").
std::vector<std::string> PdfFonts(const std::string& pdfPath);

}  // namespace vestrana::test
