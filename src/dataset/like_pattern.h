#pragma once
// The LIKE comparison of filters: "_" stands for exactly one character, "%"
// for any run of characters (none included); everything else compares
// literally, case included. Characters are UTF-8 code points.
#include <string_view>

namespace vestrana {

bool MatchesLike(std::string_view text, std::string_view pattern);

}  // namespace vestrana
