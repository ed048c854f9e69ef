#pragma once
// The filter language of the datasets:
//
//   expression := term { OR term }
//   term       := factor { AND factor }
//   factor     := NOT factor | "(" expression ")" | comparison
//   comparison := operand ( "=" | "<>" | "<" | "<=" | ">" | ">=" ) operand
//               | operand [ NOT ] LIKE operand
//   operand    := field name | 'text' | number | TRUE | FALSE
//
// Keywords and field names ignore case; blanks may stand anywhere between
// tokens; inside a text literal '' is one quote; numbers are decimal with an
// optional sign and point ("0061" is 61). What a comparison means is told in
// filter_expression.h.
#include <memory>
#include <string>

#include "dataset/filter_expression.h"

namespace vestrana {

// The parsed form of `text` (null for a blank text, which filters nothing).
// Parsed forms are cached by text: the generators set the same filters over
// and over. Throws DataSetError naming the text when it does not parse.
std::shared_ptr<const FilterExpression> ParseFilter(const std::string& text);

}  // namespace vestrana
