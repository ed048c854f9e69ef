#include "base/win1252.h"

#include <gtest/gtest.h>

namespace vestrana {
namespace {

TEST(Win1252, AccentedPortugueseRoundTrips) {
    const std::string texto = "DEDUÇÕES PARA FORMAÇÃO DO FUNDEB – Exercício “2026” €";
    const std::string win = Utf8ToWin1252(texto);
    EXPECT_EQ(win.find("Ç"), std::string::npos);
    EXPECT_EQ(static_cast<unsigned char>(win[4]), 0xC7);  // Ç is one byte
    EXPECT_EQ(Win1252ToUtf8(win), texto);
}

TEST(Win1252, UnmappableAndBrokenInputBecomesQuestionMarks) {
    EXPECT_EQ(Utf8ToWin1252("a\xE2\x88\x9E" "b"), "a?b");  // infinity sign
    EXPECT_EQ(Utf8ToWin1252("a\xC3"), "a?");              // cut sequence
    EXPECT_EQ(Utf8ToWin1252("\x80x"), "?x");              // stray continuation byte
}

}  // namespace
}  // namespace vestrana
