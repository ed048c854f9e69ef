// Texts from the database on a terminal or in a CSV cell: control characters
// shown as \xHH or \uHHHH, never passed raw; long texts quoted short.
#include "base/texto_utf8.h"

#include <gtest/gtest.h>

#include "base/celula_csv.h"

namespace vestrana {
namespace {

TEST(ControlesVisiveis, EveryControlCharacterAndBadByteIsWrittenVisibly) {
    const struct {
        std::string texto;
        std::string visivel;
    } casos[] = {
        {"IPTU", "IPTU"},
        {"ação ß €", "ação ß €"},
        {std::string("A\0B", 3), "A\\x00B"},
        {"\x1b[2J", "\\x1B[2J"},
        {"X\x7f", "X\\x7F"},
        {"\xc2\x9b" "31m", "\\u009B31m"},  // the 8-bit CSI, as UTF-8
        {"\xff", "\\xFF"},
        {"a\tb\nc", "a\\x09b\\x0Ac"},
    };
    for (const auto& caso : casos) EXPECT_EQ(ControlesVisiveis(caso.texto), caso.visivel) << caso.visivel;
    EXPECT_EQ(ControlesVisiveis("a\tb\nc", "\t\n"), "a\tb\nc");
}

TEST(ControlesVisiveis, ACsvCellCarriesNoRawNulOrEscButKeepsItsLineBreaks) {
    EXPECT_EQ(CelulaCsv(std::string("A\0B", 3), false), "A\\x00B");
    EXPECT_EQ(CelulaCsv("\x1b[31m", false), "\\x1B[31m");
    EXPECT_EQ(CelulaCsv("linha 1\nlinha 2", false), "\"linha 1\nlinha 2\"");
}

TEST(TextoParaMensagem, ALongTextIsCutBetweenCharactersAndCounted) {
    EXPECT_EQ(TextoParaMensagem("curto"), "curto");
    std::string longo;
    for (int i = 0; i < 200; ++i) longo += "ß";
    EXPECT_EQ(TextoParaMensagem(longo, 3), "ßßß... (200 caracteres)");
    EXPECT_EQ(TextoParaMensagem(std::string(60, 'x')), std::string(60, 'x'));
}

}  // namespace
}  // namespace vestrana
