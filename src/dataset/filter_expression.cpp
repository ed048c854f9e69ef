/*
 * Turns a parsed filter into a tree of predicates that can be run on rows. FilterExpression::bind
 * hands the root to a Binder, which wraps AND, OR and NOT around their bound children and picks a
 * class for each comparison from the field's type and the kind of operand. Field names become
 * column indexes and literals become ready constants at that point, so matches() looks up no names
 * and an unknown field fails before a row is tested. The rows passed to matches() must hold their
 * values in the order of the definitions used for binding.
 */
#include "dataset/filter_expression.h"

#include <strings.h>

#include <optional>

#include "base/errors.h"
#include "dataset/field_value.h"
#include "dataset/like_pattern.h"
#include "dataset/value_compare.h"

namespace vestrana {

namespace {

// Only the sign of the order counts, so it takes the result of std::string::compare as well as
// that of threeWay. LIKE and NOT LIKE have no order and give false here.
bool holds(FilterOperator op, int order) {
    switch (op) {
        case FilterOperator::Equal: return order == 0;
        case FilterOperator::NotEqual: return order != 0;
        case FilterOperator::Less: return order < 0;
        case FilterOperator::LessOrEqual: return order <= 0;
        case FilterOperator::Greater: return order > 0;
        case FilterOperator::GreaterOrEqual: return order >= 0;
        default: return false;
    }
}

// "5 < SEQ" reads as "SEQ > 5".
FilterOperator mirrored(FilterOperator op) {
    // Equal and NotEqual mean the same with the sides exchanged, so they fall to the default and
    // come back unchanged.
    switch (op) {
        case FilterOperator::Less: return FilterOperator::Greater;
        case FilterOperator::LessOrEqual: return FilterOperator::GreaterOrEqual;
        case FilterOperator::Greater: return FilterOperator::Less;
        case FilterOperator::GreaterOrEqual: return FilterOperator::LessOrEqual;
        default: return op;
    }
}

int threeWay(double a, double b) { return a < b ? -1 : (b < a ? 1 : 0); }

// Gives a null pointer when the value is not stored as a string; callers test it before reading
// the text.
const std::string* textOf(const Variant& value) { return std::get_if<std::string>(&value.storage()); }

// --- predicates

class AllOf final : public FilterPredicate {
public:
    AllOf(std::unique_ptr<FilterPredicate> a, std::unique_ptr<FilterPredicate> b) : a_(std::move(a)), b_(std::move(b)) {}
    // The right side runs only when the left side passes.
    bool matches(const std::vector<Variant>& row) const override { return a_->matches(row) && b_->matches(row); }

private:
    std::unique_ptr<FilterPredicate> a_, b_;
};

class AnyOf final : public FilterPredicate {
public:
    AnyOf(std::unique_ptr<FilterPredicate> a, std::unique_ptr<FilterPredicate> b) : a_(std::move(a)), b_(std::move(b)) {}
    // The right side runs only when the left side does not pass.
    bool matches(const std::vector<Variant>& row) const override { return a_->matches(row) || b_->matches(row); }

private:
    std::unique_ptr<FilterPredicate> a_, b_;
};

// Negation is plain two-valued logic. For a row whose SEQ is null, "SEQ = 5" is false and so "NOT
// SEQ = 5" passes, while "SEQ <> 5" does not.
class Negation final : public FilterPredicate {
public:
    explicit Negation(std::unique_ptr<FilterPredicate> inner) : inner_(std::move(inner)) {}
    bool matches(const std::vector<Variant>& row) const override { return !inner_->matches(row); }

private:
    std::unique_ptr<FilterPredicate> inner_;
};

// A numeric field against a number.
class NumberComparison final : public FilterPredicate {
public:
    NumberComparison(int field, FilterOperator op, double number) : field_(field), op_(op), number_(number) {}
    bool matches(const std::vector<Variant>& row) const override {
        const Variant& v = row[field_];
        // The null test comes first so that a null is never read as a number or compared.
        return !v.isNull() && holds(op_, threeWay(v.asDouble(), number_));
    }

private:
    int field_;
    FilterOperator op_;
    double number_;
};

// A text field against a number: only texts that spell a number take part.
class TextAsNumberComparison final : public FilterPredicate {
public:
    TextAsNumberComparison(int field, FilterOperator op, double number) : field_(field), op_(op), number_(number) {}
    bool matches(const std::vector<Variant>& row) const override {
        const std::string* text = textOf(row[field_]);
        if (!text) return false;
        const auto number = ParseDecimal(*text);
        // A text such as "abc" yields no number and fails here before the operator is looked at,
        // so it does not pass "<>" either.
        return number && holds(op_, threeWay(*number, number_));
    }

private:
    int field_;
    FilterOperator op_;
    double number_;
};

class TextComparison final : public FilterPredicate {
public:
    TextComparison(int field, FilterOperator op, std::string literal)
        : field_(field), op_(op), literal_(std::move(literal)) {}
    bool matches(const std::vector<Variant>& row) const override {
        const std::string* text = textOf(row[field_]);
        // This is the order of bytes, not of numbers: "10" sorts before "9". Comparing the same
        // field with an unquoted number goes through TextAsNumberComparison and orders them the
        // other way.
        return text && holds(op_, text->compare(literal_));
    }

private:
    int field_;
    FilterOperator op_;
    std::string literal_;
};

class TextPrefix final : public FilterPredicate {
public:
    TextPrefix(int field, std::string prefix, bool wanted) : field_(field), prefix_(std::move(prefix)), wanted_(wanted) {}
    bool matches(const std::vector<Variant>& row) const override {
        const std::string* text = textOf(row[field_]);
        // wanted_ is true for "=" and false for "<>". With prefix "25", the text "2510" passes the
        // first and not the second. The pointer test keeps nulls out of both. A literal of just
        // "*" leaves an empty prefix, which every text starts with.
        return text && text->starts_with(prefix_) == wanted_;
    }

private:
    int field_;
    std::string prefix_;
    bool wanted_;
};

class LikeComparison final : public FilterPredicate {
public:
    LikeComparison(int field, std::string pattern, bool wanted)
        : field_(field), pattern_(std::move(pattern)), wanted_(wanted) {}
    bool matches(const std::vector<Variant>& row) const override {
        const Variant& v = row[field_];
        // Returning early keeps a null from passing NOT LIKE, where a failed match would count as
        // a pass.
        if (v.isNull()) return false;
        const std::string* text = textOf(v);
        // LIKE is allowed on fields that hold no text too; their value is matched in the form
        // asString gives it.
        return MatchesLike(text ? *text : v.asString(), pattern_) == wanted_;
    }

private:
    int field_;
    std::string pattern_;
    bool wanted_;
};

// A field against a constant of its own type, or against another field.
class ValueComparison final : public FilterPredicate {
public:
    // otherField is a column index, or -1 when the constant is used. Column 0 is a real field,
    // which is why matches() tests for >= 0.
    ValueComparison(int field, FilterOperator op, Variant constant, int otherField = -1)
        : field_(field), op_(op), constant_(std::move(constant)), otherField_(otherField) {}
    bool matches(const std::vector<Variant>& row) const override {
        const Variant& v = row[field_];
        const Variant& other = otherField_ >= 0 ? row[otherField_] : constant_;
        // Both sides must have a value, so two null fields do not count as equal.
        return !v.isNull() && !other.isNull() && holds(op_, CompareValues(v, other));
    }

private:
    int field_;
    FilterOperator op_;
    Variant constant_;
    int otherField_;
};

// --- binding

class Binder {
public:
    Binder(const std::string& expression, const std::vector<FieldDef>& defs) : expression_(expression), defs_(defs) {}

    // Recurses through the tree and relies on its shape: two children under And and Or, one under
    // Not, none of them null. A comparison ends the recursion.
    std::unique_ptr<FilterPredicate> bind(const FilterNode& node) const {
        switch (node.kind) {
            case FilterNode::Kind::And:
                return std::make_unique<AllOf>(bind(*node.children[0]), bind(*node.children[1]));
            case FilterNode::Kind::Or:
                return std::make_unique<AnyOf>(bind(*node.children[0]), bind(*node.children[1]));
            case FilterNode::Kind::Not: return std::make_unique<Negation>(bind(*node.children[0]));
            case FilterNode::Kind::Comparison: break;
        }
        return comparison(node);
    }

private:
    // Both members are references, so a Binder must not outlive the text and definitions it was
    // given; FilterExpression::bind uses it as a temporary.
    const std::string& expression_;
    const std::vector<FieldDef>& defs_;

    [[noreturn]] void fail(const std::string& detail) const { throw FilterError(expression_, detail); }

    int fieldIndex(const std::string& name) const {
        // Names match without regard to ASCII case, and the first definition that matches wins.
        for (std::size_t i = 0; i < defs_.size(); ++i)
            if (strcasecmp(defs_[i].name.c_str(), name.c_str()) == 0) return static_cast<int>(i);
        fail("o campo '" + name + "' não existe");
    }

    // Puts the field on the left, then chooses a predicate. The order of the tests matters: field
    // against field and LIKE are settled first, so the later branches deal with ordering operators
    // and literals only.
    std::unique_ptr<FilterPredicate> comparison(const FilterNode& node) const {
        const bool isLike = node.op == FilterOperator::Like || node.op == FilterOperator::NotLike;
        const FilterOperand* field = &node.left;
        const FilterOperand* other = &node.right;
        FilterOperator op = node.op;
        if (field->kind != FilterOperand::Kind::Field) {
            if (isLike) fail("LIKE precisa de um campo à esquerda");
            // Only the local pointers are exchanged; the node stays as parsed. For "5 < SEQ",
            // field ends up on SEQ, other on 5, and op becomes Greater.
            std::swap(field, other);
            op = mirrored(op);
        }
        // Still no field after the exchange means both sides are literals, as in "1 = 1".
        if (field->kind != FilterOperand::Kind::Field) fail("uma comparação precisa citar um campo");
        const int index = fieldIndex(field->text);
        const FieldDef& def = defs_[index];
        if (def.type == FieldType::Blob) fail("o campo binário '" + def.name + "' não pode ser filtrado");
        if (other->kind == FilterOperand::Kind::Field) {
            if (isLike) fail("LIKE precisa de um texto entre aspas");
            return std::make_unique<ValueComparison>(index, op, Variant(), fieldIndex(other->text));
        }
        if (isLike) {
            if (other->kind != FilterOperand::Kind::Text) fail("LIKE precisa de um texto entre aspas");
            return std::make_unique<LikeComparison>(index, other->text, op == FilterOperator::Like);
        }
        if (IsNumericField(def.type)) return std::make_unique<NumberComparison>(index, op, numberFor(def, *other));
        if (IsTextField(def.type)) return textComparison(index, op, *other);
        // Boolean, date and date-time fields are what remains here, since Blob was refused above.
        return std::make_unique<ValueComparison>(index, op, constantFor(def, *other));
    }

    // A Boolean literal matches neither case and ends in the failure, as does a quoted text that
    // ParseDecimal cannot read.
    double numberFor(const FieldDef& def, const FilterOperand& literal) const {
        if (literal.kind == FilterOperand::Kind::Number) return literal.number;
        if (literal.kind == FilterOperand::Kind::Text)
            if (const auto number = ParseDecimal(literal.text)) return *number;
        fail("o campo numérico '" + def.name + "' só se compara com números");
    }

    std::unique_ptr<FilterPredicate> textComparison(int index, FilterOperator op, const FilterOperand& literal) const {
        if (literal.kind == FilterOperand::Kind::Number)
            return std::make_unique<TextAsNumberComparison>(index, op, literal.number);
        if (literal.kind != FilterOperand::Kind::Text)
            fail("o campo de texto '" + defs_[index].name + "' só se compara com textos ou números");
        // The asterisk is special for these two operators alone; with "<" or ">" it is compared as
        // an ordinary character.
        const bool prefix = literal.text.ends_with('*') &&
                            (op == FilterOperator::Equal || op == FilterOperator::NotEqual);
        if (prefix)
            return std::make_unique<TextPrefix>(index, literal.text.substr(0, literal.text.size() - 1),
                                                op == FilterOperator::Equal);
        return std::make_unique<TextComparison>(index, op, literal.text);
    }

    // Converts with ToFieldValue, the same function that writes use, so the constant has the form
    // of the stored values it is compared with.
    Variant constantFor(const FieldDef& def, const FilterOperand& literal) const {
        Variant value;
        switch (literal.kind) {
            case FilterOperand::Kind::Text: value = Variant(literal.text); break;
            case FilterOperand::Kind::Number: value = Variant(literal.number); break;
            case FilterOperand::Kind::Boolean: value = Variant(literal.boolean); break;
            // comparison() handles a field operand before it gets here; the value would stay null
            // and be refused below.
            case FilterOperand::Kind::Field: break;
        }
        try {
            Variant constant = ToFieldValue(def, value);
            // ToFieldValue turns a blank literal such as '' into null for these types. No row
            // could pass against a null, so the filter is refused instead of giving an empty
            // result.
            if (constant.isNull()) fail("o valor comparado com o campo '" + def.name + "' está vazio");
            return constant;
        } catch (const ConversionError& e) {
            fail("valor impróprio para o campo '" + def.name + "': " + e.what());
        }
    }
};

}  // namespace

FilterExpression::FilterExpression(std::string text, std::unique_ptr<FilterNode> root)
    : text_(std::move(text)), root_(std::move(root)) {}

// The predicate keeps its own copies of texts and constants and does not refer back to the
// expression or defs. The parsed tree is not changed, so it can be bound again, which is needed
// when the definitions change because the column indexes are fixed here.
std::unique_ptr<FilterPredicate> FilterExpression::bind(const std::vector<FieldDef>& defs) const {
    return Binder(text_, defs).bind(*root_);
}

DataSetError FilterError(const std::string& expression, const std::string& detail) {
    return DataSetError("Expressão de filtro inválida: \"" + expression + "\" (" + detail + ")");
}

}  // namespace vestrana
