/*
 * Converts texts both ways by passing each character through its Unicode code point. The two
 * encodings agree below 0x80, and WIN1252 bytes from 0xA0 up equal their code points, so only 0x80
 * to 0x9F need the table. One direction indexes the table and the other searches it.
 */
#include "base/win1252.h"

#include <cstdint>

namespace vestrana {

namespace {

// Code points of bytes 0x80..0x9F in WIN1252 (0 = undefined byte).
constexpr char32_t kHighTable[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The size of the code point decides the byte count; each continuation byte carries six bits,
// lowest last. U+20AC takes three: E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char toWin1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    // The index found is the offset from 0x80: U+0192 is entry 3 and gives byte 0x83. Zero entries
    // are skipped as they stand for no character.
    for (int i = 0; i < 32; ++i)
        if (kHighTable[i] != 0 && kHighTable[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string Win1252ToUtf8(const std::string& win1252) {
    std::string out;
    out.reserve(win1252.size() + win1252.size() / 8);
    for (unsigned char c : win1252) {
        if (c < 0x80) out += static_cast<char>(c);
        else if (c < 0xA0) appendUtf8(out, kHighTable[c - 0x80] ? kHighTable[c - 0x80] : c);
        else appendUtf8(out, c);
    }
    return out;
}

std::string Utf8ToWin1252(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = utf8[i];
        char32_t cp;
        int extra;
        if (c < 0x80) { cp = c; extra = 0; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
        else { out += '?'; ++i; continue; }  // stray continuation byte
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            // The bounds test must come first, as the sequence may be cut off by the end of the
            // text.
            if (i + k >= utf8.size() || (static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        // Only the lead byte is replaced and skipped; the following bytes are examined afresh, so
        // E2 followed by "b" gives "?b" and the letter survives.
        if (!valid) { out += '?'; ++i; continue; }
        out += toWin1252(cp);
        // Skips the whole sequence, so a well-formed character without a WIN1252 byte leaves a
        // single '?'.
        i += extra + 1;
    }
    return out;
}

}  // namespace vestrana
