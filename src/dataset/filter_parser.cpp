/*
 * Turns a filter text into a tree of FilterNode objects by recursive descent. ParseFilter looks
 * the text up in a process-wide cache and, on a miss, runs a Parser, which pulls tokens one at a
 * time from a Lexer and keeps a single token of lookahead in current_. Each parsing method starts
 * with current_ on its first token and leaves it on the first token it did not use. Both classes
 * report errors through one callback that throws FilterError, so a failed parse stores nothing in
 * the cache.
 */
#include "dataset/filter_parser.h"

#include <strings.h>

#include <cctype>
#include <functional>
#include <mutex>
#include <unordered_map>

#include "dataset/value_compare.h"

namespace vestrana {

namespace {

struct Token {
    enum class Kind { Name, Text, Number, Operator, Open, Close, Minus, End };
    Kind kind = Kind::End;
    std::string text;
};

bool isNameCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are parts of UTF-8 multi-byte characters, so accented field names stay in
    // one piece.
    return std::isalnum(u) || c == '_' || u >= 0x80;
}

// Holds references to the text and the callback, so both must outlive it. The callback must not
// return: the default tokens after the fail_ calls have kind End and would look like a normal end.
class Lexer {
public:
    Lexer(const std::string& text, const std::function<void(const std::string&)>& fail) : text_(text), fail_(fail) {}

    Token next() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
        if (at_ == text_.size()) return {Token::Kind::End, {}};
        const char c = text_[at_];
        if (c == '\'') return quoted();
        // Digits are tested before name characters, so a name may contain digits but not begin
        // with one.
        if (std::isdigit(static_cast<unsigned char>(c))) return number();
        if (isNameCharacter(c)) return name();
        ++at_;
        switch (c) {
            case '(': return {Token::Kind::Open, "("};
            case ')': return {Token::Kind::Close, ")"};
            // The sign is a token of its own, which operand() joins to the number, so "- 5" reads
            // as -5.
            case '-': return {Token::Kind::Minus, "-"};
            case '=': return {Token::Kind::Operator, "="};
            case '<':
            case '>': {
                std::string op(1, c);
                // Takes the longer spelling when there is one: "<=", ">=" and "<>" become one
                // token, while "><" stays two.
                if (at_ < text_.size() && (text_[at_] == '=' || (c == '<' && text_[at_] == '>'))) op += text_[at_++];
                return {Token::Kind::Operator, op};
            }
            default: fail_(std::string("caractere inesperado '") + c + "'");
        }
        return {};
    }

private:
    const std::string& text_;
    const std::function<void(const std::string&)>& fail_;
    std::size_t at_ = 0;

    Token quoted() {
        std::string value;
        // Starts past the opening quote. In 'it''s' the first inner quote is followed by another,
        // so one quote is added and both are skipped; the last quote ends the text.
        for (++at_; at_ < text_.size(); ++at_) {
            if (text_[at_] != '\'') {
                value += text_[at_];
            } else if (at_ + 1 < text_.size() && text_[at_ + 1] == '\'') {
                value += '\'';
                ++at_;
            } else {
                ++at_;
                return {Token::Kind::Text, value};
            }
        }
        fail_("texto sem aspas de fechamento");
        return {};
    }

    Token number() {
        const std::size_t begin = at_;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
        // A point counts only when a digit follows: "12.5" is one number, while "12." gives 12 and
        // next() then rejects the point.
        if (at_ + 1 < text_.size() && text_[at_] == '.' && std::isdigit(static_cast<unsigned char>(text_[at_ + 1]))) {
            ++at_;
            while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
        }
        if (at_ < text_.size() && isNameCharacter(text_[at_]))
            fail_("número malformado '" + text_.substr(begin, at_ + 1 - begin) + "'");
        return {Token::Kind::Number, text_.substr(begin, at_ - begin)};
    }

    Token name() {
        const std::size_t begin = at_;
        while (at_ < text_.size() && isNameCharacter(text_[at_])) ++at_;
        return {Token::Kind::Name, text_.substr(begin, at_ - begin)};
    }
};

// Only bare words can be keywords; the quoted text 'and' has kind Text and never matches.
bool isKeyword(const Token& token, const char* keyword) {
    return token.kind == Token::Kind::Name && strcasecmp(token.text.c_str(), keyword) == 0;
}

// fail_ is declared before lexer_ because members are built in that order and the lexer keeps a
// reference to it. The callback captures this, and text_ refers to the caller's string, so a
// Parser must stay where it was built and not outlive the text.
class Parser {
public:
    explicit Parser(const std::string& text)
        : text_(text), fail_([this](const std::string& detail) { throw FilterError(text_, detail); }),
          lexer_(text, fail_) {
        advance();
    }

    std::unique_ptr<FilterNode> parse() {
        auto root = expression();
        if (current_.kind != Token::Kind::End) fail_("'" + current_.text + "' inesperado após o fim da condição");
        return root;
    }

private:
    const std::string& text_;
    std::function<void(const std::string&)> fail_;
    Lexer lexer_;
    Token current_;

    void advance() { current_ = lexer_.next(); }

    static std::unique_ptr<FilterNode> joined(FilterNode::Kind kind, std::unique_ptr<FilterNode> a,
                                              std::unique_ptr<FilterNode> b) {
        auto node = std::make_unique<FilterNode>();
        node->kind = kind;
        node->children.push_back(std::move(a));
        if (b) node->children.push_back(std::move(b));
        return node;
    }

    // operand { keyword operand }, joined from the left.
    std::unique_ptr<FilterNode> chain(const char* keyword, FilterNode::Kind kind,
                                      std::unique_ptr<FilterNode> (Parser::*operand)()) {
        auto node = (this->*operand)();
        while (isKeyword(current_, keyword)) {
            advance();
            node = joined(kind, std::move(node), (this->*operand)());
        }
        return node;
    }

    // OR takes whole terms as operands, so AND binds tighter: A = 1 OR B = 2 AND C = 3 becomes
    // Or(A = 1, And(B = 2, C = 3)).
    std::unique_ptr<FilterNode> expression() { return chain("OR", FilterNode::Kind::Or, &Parser::term); }
    std::unique_ptr<FilterNode> term() { return chain("AND", FilterNode::Kind::And, &Parser::factor); }

    std::unique_ptr<FilterNode> factor() {
        if (isKeyword(current_, "NOT")) {
            advance();
            // NOT covers a single factor: in NOT A = 1 AND B = 2 it negates only A = 1.
            return joined(FilterNode::Kind::Not, factor(), nullptr);
        }
        if (current_.kind == Token::Kind::Open) {
            advance();
            auto node = expression();
            if (current_.kind != Token::Kind::Close) fail_("falta ')'");
            advance();
            return node;
        }
        return comparison();
    }

    std::unique_ptr<FilterNode> comparison() {
        // Nothing here sets kind: a comparison relies on FilterNode's default.
        auto node = std::make_unique<FilterNode>();
        node->left = operand();
        node->op = comparisonOperator(node->left);
        node->right = operand();
        return node;
    }

    FilterOperator comparisonOperator(const FilterOperand& left) {
        bool negated = false;
        // factor() has already used up a leading NOT, so one found here follows the left operand
        // and can only belong to NOT LIKE.
        if (isKeyword(current_, "NOT")) {
            negated = true;
            advance();
            if (!isKeyword(current_, "LIKE")) fail_("esperado LIKE após NOT");
        }
        if (isKeyword(current_, "LIKE")) {
            advance();
            return negated ? FilterOperator::NotLike : FilterOperator::Like;
        }
        static const std::pair<const char*, FilterOperator> operators[] = {
            {"=", FilterOperator::Equal},         {"<>", FilterOperator::NotEqual},
            {"<", FilterOperator::Less},          {"<=", FilterOperator::LessOrEqual},
            {">", FilterOperator::Greater},       {">=", FilterOperator::GreaterOrEqual}};
        if (current_.kind == Token::Kind::Operator)
            for (const auto& [spelling, op] : operators)
                if (current_.text == spelling) {
                    advance();
                    return op;
                }
        fail_("falta um operador de comparação após '" + left.text + "'");
        return FilterOperator::Equal;
    }

    FilterOperand operand() {
        FilterOperand result;
        const bool negative = current_.kind == Token::Kind::Minus;
        if (negative) advance();
        switch (current_.kind) {
            case Token::Kind::Number:
                result.kind = FilterOperand::Kind::Number;
                result.text = (negative ? "-" : "") + current_.text;
                // The lexer gives digits with at most one point inside, so ParseDecimal cannot
                // come back empty here. A minus and "0061" make the text "-0061" and the number
                // -61.
                result.number = *ParseDecimal(result.text);
                break;
            case Token::Kind::Text:
                if (negative) fail_("sinal antes de um texto");
                result.kind = FilterOperand::Kind::Text;
                result.text = current_.text;
                break;
            // A plain name leaves kind at FilterOperand's default. The reserved words are refused,
            // so a field with one of those names cannot appear in a filter.
            case Token::Kind::Name:
                if (negative) fail_("sinal antes de um nome");
                if (isKeyword(current_, "TRUE") || isKeyword(current_, "FALSE")) {
                    result.kind = FilterOperand::Kind::Boolean;
                    result.boolean = isKeyword(current_, "TRUE");
                } else if (isKeyword(current_, "AND") || isKeyword(current_, "OR") || isKeyword(current_, "NOT") ||
                           isKeyword(current_, "LIKE")) {
                    fail_("falta um campo ou valor antes de '" + current_.text + "'");
                }
                result.text = current_.text;
                break;
            default:
                fail_(current_.kind == Token::Kind::End ? std::string("a condição termina antes da hora")
                                                        : "falta um campo ou valor antes de '" + current_.text + "'");
        }
        advance();
        return result;
    }
};

std::shared_ptr<const FilterExpression> parse(const std::string& text) {
    return std::make_shared<const FilterExpression>(text, Parser(text).parse());
}

}  // namespace

std::shared_ptr<const FilterExpression> ParseFilter(const std::string& text) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return nullptr;
    // Generators build a handful of texts and set them thousands of times;
    // the cache is dropped when it grows past what such a run needs.
    constexpr std::size_t kCacheLimit = 1024;
    static std::mutex mutex;
    static std::unordered_map<std::string, std::shared_ptr<const FilterExpression>> cache;
    // Held during parsing as well, so two threads never parse the same text at once.
    std::lock_guard lock(mutex);
    if (const auto found = cache.find(text); found != cache.end()) return found->second;
    auto parsed = parse(text);
    // Clearing before the insert keeps the map at 1024 entries or fewer. Callers that hold an
    // expression keep it alive through their shared_ptr.
    if (cache.size() >= kCacheLimit) cache.clear();
    cache.emplace(text, parsed);
    return parsed;
}

}  // namespace vestrana
