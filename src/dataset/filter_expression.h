#pragma once
// A parsed filter (see filter_parser.h for the language): a tree of AND, OR,
// NOT and comparisons. Binding it to a dataset's field definitions resolves
// the names, checks the types once, and gives the predicate the cursor runs
// on every row.
//
// Meaning of a comparison, by the type of its field:
// - numeric field: compared as numbers; a text literal must spell a number
//   ('0061' is 61), else binding fails;
// - text field with a text literal: byte by byte, case counts; with "=" and
//   "<>" a literal ending in "*" compares only the part before the asterisk,
//   as a prefix ('25*' takes every value that begins with 25);
// - text field with a number: compared as numbers when the text is one
//   ('061' = 61), never passes when it is not;
// - Boolean, date and date-time fields: the literal read as the field's type
//   ('TRUE', '31/12/2026');
// - LIKE / NOT LIKE: the field's text against a quoted pattern.
// A comparison whose field value is null (or a text that is no number, when
// compared with a number) never passes, whatever the operator, "<>"
// included; NOT turns that false into true.
#include <memory>
#include <string>
#include <vector>

#include "base/variant.h"
#include "dataset/dataset.h"

namespace vestrana {

enum class FilterOperator { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Like, NotLike };

struct FilterOperand {
    enum class Kind { Field, Text, Number, Boolean };
    Kind kind = Kind::Field;
    std::string text;  // field name, or the literal's text without quotes
    double number = 0;
    bool boolean = false;
};

struct FilterNode {
    enum class Kind { And, Or, Not, Comparison };
    Kind kind = Kind::Comparison;
    std::vector<std::unique_ptr<FilterNode>> children;  // And/Or: two; Not: one
    FilterOperator op = FilterOperator::Equal;
    FilterOperand left, right;
};

class FilterPredicate {
public:
    virtual ~FilterPredicate() = default;
    virtual bool matches(const std::vector<Variant>& row) const = 0;
};

class FilterExpression {
public:
    FilterExpression(std::string text, std::unique_ptr<FilterNode> root);
    const std::string& text() const { return text_; }
    // Throws DataSetError naming the expression when a field is unknown or a
    // literal does not fit its field.
    std::unique_ptr<FilterPredicate> bind(const std::vector<FieldDef>& defs) const;

private:
    std::string text_;
    std::unique_ptr<FilterNode> root_;
};

// The error of a filter text that cannot be used.
DataSetError FilterError(const std::string& expression, const std::string& detail);

}  // namespace vestrana
