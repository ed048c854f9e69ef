/*
 * Checks a reversible text cipher with a four-character key, in its raw byte form and its
 * hexadecimal form. Most tests encipher a text and then decipher it with the same key, or compare
 * the results of two keys. The rest feed it malformed hexadecimal and keys of the wrong length or
 * outside WIN1252, which must throw.
 */
#include "base/cifra_texto.h"

#include <gtest/gtest.h>

#include <set>

#include "base/errors.h"
#include "base/win1252.h"

namespace vestrana {
namespace {

TEST(CifraTextoTest, BothFormsGiveBackTheTextTheyEnciphered) {
    const CifraTexto cifra("Q7#z");
    std::string todosOsBytes;
    // Covers the 256 byte values, zero included, so neither direction may treat the text as ending
    // at a NUL.
    for (int c = 0; c < 256; ++c) todosOsBytes += static_cast<char>(c);
    for (const std::string& texto : {std::string(), std::string("12345"), std::string("Usuário José da Conceição"),
                                    std::string("AAAAAAAAAAAAAAAA"), todosOsBytes}) {
        EXPECT_EQ(cifra.CriptoToText(cifra.TextToCripto(texto)), texto);
        const std::string hex = cifra.TextToCriptoHex(texto);
        // Two digits per byte, so the empty text gives an empty string.
        EXPECT_EQ(hex.size(), 2 * texto.size());
        EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << hex;
        EXPECT_EQ(cifra.CriptoHexToText(hex), texto);
    }
}

TEST(CifraTextoTest, DeterministicPerKeyAndHidesRepeatedLetters) {
    const std::string texto = "AAAAAAAAAAAAAAAA";
    EXPECT_EQ(CifraTexto("Q7#z").TextToCriptoHex(texto), CifraTexto("Q7#z").TextToCriptoHex(texto));
    EXPECT_NE(CifraTexto("Q7#z").TextToCriptoHex(texto), CifraTexto("Q7#y").TextToCriptoHex(texto));
    const std::string cripto = CifraTexto("Q7#z").TextToCripto(texto);
    // Sixteen equal letters must give at least nine different bytes, which a plain substitution of
    // one letter for another could not do.
    EXPECT_GT(std::set<char>(cripto.begin(), cripto.end()).size(), 8u);
    EXPECT_NE(CifraTexto("Q7#z").TextToCripto(texto).find_first_not_of(texto), std::string::npos);
}

TEST(CifraTextoTest, LowerCaseHexIsRead) {
    const CifraTexto cifra("Q7#z");
    std::string hex = cifra.TextToCriptoHex("login");
    // The inner cast is needed because tolower is undefined for a negative char.
    for (char& c : hex) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(cifra.CriptoHexToText(hex), "login");
}

TEST(CifraTextoTest, BadHexAndBadKeysAreRefused) {
    const CifraTexto cifra("Q7#z");
    // Three digits leave half a byte; the next case has an even length but no hexadecimal digits.
    EXPECT_THROW(cifra.CriptoHexToText("ABC"), ConversionError);
    EXPECT_THROW(cifra.CriptoHexToText("GG"), ConversionError);
    // "çã" is four bytes of UTF-8 but two characters; "ab日c" has one with no WIN1252 form.
    for (const char* chave : {"", "abc", "abcde", "çã", "ab日c"}) EXPECT_THROW(CifraTexto{chave}, AppError) << chave;
}

TEST(CifraTextoTest, AnAccentedKeyCountsCharactersAndCiphersWithItsWin1252Bytes) {
    // The suite's programs hold "Çã#1" as the four bytes C7 E3 23 31.
    const std::string texto = "ADMIN";
    const std::string comAcento = CifraTexto("Çã#1").TextToCripto(texto);
    EXPECT_EQ(CifraTexto("Çã#1").CriptoToText(comAcento), texto);
    // Dropping the accents from the key would make these two results equal.
    EXPECT_NE(comAcento, CifraTexto("Ca#1").TextToCripto(texto));
    // The same key read from a WIN1252 settings file arrives as the same UTF-8 text.
    EXPECT_EQ(CifraTexto(Win1252ToUtf8("\xC7\xE3#1")).TextToCripto(texto), comAcento);
}

}  // namespace
}  // namespace vestrana
