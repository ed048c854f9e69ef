/*
 * Matches a text against a LIKE pattern in one loop, walking bytes for literals and whole UTF-8
 * characters for the wildcards.
 */
#include "dataset/like_pattern.h"

namespace vestrana {

namespace {

// Length in bytes of the UTF-8 character that starts at `at`.
std::size_t characterLength(std::string_view text, std::size_t at) {
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
    return length;
}

}  // namespace

bool MatchesLike(std::string_view text, std::string_view pattern) {
    // Greedy matching with one back-track point: the last "%" seen.
    std::size_t t = 0, p = 0;
    std::size_t starPattern = std::string_view::npos, starText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '%') {
            starPattern = ++p;
            starText = t;
        } else if (p < pattern.size() && pattern[p] == '_') {
            t += characterLength(text, t);
            ++p;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++t;
            ++p;
        } else if (starPattern != std::string_view::npos) {
            // The last "%" takes one more character and matching resumes after it. For "abcb" and
            // "%b", the b at offset 1 matches but text remains, so "%" grows until the b at offset
            // 3 ends both.
            starText += characterLength(text, starText);
            t = starText;
            p = starPattern;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '%') ++p;
    // An empty text gets here at once and matches only a pattern that is empty or all "%".
    return p == pattern.size();
}

}  // namespace vestrana
