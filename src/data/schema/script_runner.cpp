/*
 * Splits an SQL script into statements and executes them in order. One pass over the text collects
 * the current statement, dropping comments, copying quoted text whole and counting lines, and at
 * each terminator finish() stores or interprets what was collected. The whole script is split
 * before the first statement runs, so an unclosed quote or comment is reported before the database
 * is touched. An engine error comes back as a ScriptError with the statement and its line.
 */
#include "data/schema/script_runner.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace vestrana {

namespace {

std::string Trimmed(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string Upper(std::string text) {
    // The cast matters for bytes above 127: where char is signed they are negative, and toupper()
    // is undefined for such values.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Words of a statement separated by any run of blanks, upper-cased.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(Upper(text));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The new terminator when the statement is "SET TERM x", else empty.
std::string SetTermArgument(const std::string& statement) {
    const auto words = Words(statement);
    // The statement arrives without its own terminator. "SET TERM ^ ;" is seen here as "SET TERM
    // ^" and sets "^"; a later "SET TERM ; ^" arrives as "SET TERM ;" and restores ";".
    if (words.size() == 3 && words[0] == "SET" && words[1] == "TERM") {
        // Keep the terminator's own spelling (it may be a letter sequence).
        const std::string text = Trimmed(statement);
        return Trimmed(text.substr(text.find_last_of(" \t\r\n") + 1));
    }
    return {};
}

bool IsCommit(const std::string& statement) {
    const auto words = Words(statement);
    return (words.size() == 1 && words[0] == "COMMIT") ||
           (words.size() == 2 && words[0] == "COMMIT" && words[1] == "WORK");
}

std::string Excerpt(const std::string& statement) {
    constexpr std::size_t kMax = 300;
    return statement.size() <= kMax ? statement : statement.substr(0, kMax) + "...";
}

}  // namespace

// The base class is built first, so the message reads `statement` before it is moved into the
// member. The message quotes at most 300 bytes of it, while statement() returns it whole.
ScriptError::ScriptError(const std::string& scriptName, int line, std::string statement, const std::string& reason)
    : AppError("Erro no script " + scriptName + ", linha " + std::to_string(line) + ": " + reason +
               (statement.empty() ? std::string() : "\nInstrução: " + Excerpt(statement))),
      line_(line),
      statement_(std::move(statement)) {}

std::vector<ScriptStatement> SplitSqlScript(std::string_view script, const std::string& scriptName) {
    std::vector<ScriptStatement> statements;
    std::string terminator = ";";
    std::string current;
    int line = 1;
    int startLine = 0;

    auto append = [&](std::string_view piece) {
        // Zero means that the statement has not begun, so blank lines before its first visible
        // character do not set its line.
        if (startLine == 0 && !Trimmed(piece).empty()) startLine = line;
        current.append(piece);
    };
    auto finish = [&] {
        const std::string text = Trimmed(current);
        if (!text.empty()) {
            const std::string newTerminator = SetTermArgument(text);
            if (!newTerminator.empty()) terminator = newTerminator;
            else if (!IsCommit(text)) statements.push_back({text, startLine});
        }
        current.clear();
        startLine = 0;
    };
    // Copies a quoted run ('...' or "...", the quote doubled inside) as it is.
    auto quoted = [&](std::size_t& pos) {
        const char quote = script[pos];
        const int opened = line;
        std::size_t end = pos + 1;
        for (;;) {
            end = script.find(quote, end);
            if (end == std::string_view::npos)
                throw ScriptError(scriptName, opened, Trimmed(current), "texto entre aspas sem fechamento");
            // A doubled quote belongs to the text, so the search resumes after both. In 'it''s'
            // the quotes at offsets 3 and 4 are passed over and the one at 6 closes the run.
            if (end + 1 < script.size() && script[end + 1] == quote) end += 2;
            else break;
        }
        const std::string_view piece = script.substr(pos, end + 1 - pos);
        // Appended before the lines are counted, so a statement that begins with a quoted run gets
        // the line where the quote opens.
        append(piece);
        for (char c : piece) line += (c == '\n');
        pos = end + 1;
    };

    for (std::size_t pos = 0; pos < script.size();) {
        const std::string_view rest = script.substr(pos);
        // Comments and quotes are tested before the terminator, so a ";" inside them does not end
        // the statement.
        if (rest.starts_with("--")) {
            const std::size_t end = script.find('\n', pos);
            // Stops at the newline, not after it: the next turn counts the line and keeps the
            // break between words.
            pos = (end == std::string_view::npos) ? script.size() : end;
        } else if (rest.starts_with("/*")) {
            const std::size_t end = script.find("*/", pos + 2);
            if (end == std::string_view::npos)
                throw ScriptError(scriptName, line, Trimmed(current), "comentário sem fechamento");
            for (std::size_t i = pos; i < end; ++i) line += (script[i] == '\n');
            current.push_back(' ');
            pos = end + 2;
        } else if (rest[0] == '\'' || rest[0] == '"') {
            quoted(pos);
        } else if (rest.starts_with(terminator)) {
            pos += terminator.size();  // before finish() may change the terminator
            finish();
        } else {
            append(rest.substr(0, 1));
            line += (rest[0] == '\n');
            ++pos;
        }
    }
    // The last statement may lack a terminator; if only blanks remain, nothing is added.
    finish();
    return statements;
}

void RunSqlScript(fb::Connection& connection, std::string_view script, const std::string& scriptName) {
    for (const ScriptStatement& statement : SplitSqlScript(script, scriptName)) {
        try {
            connection.execute(statement.text);
        } catch (const fb::Error& e) {
            throw ScriptError(scriptName, statement.line, statement.text, e.what());
        }
    }
}

void RunSqlScriptFile(fb::Connection& connection, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AppError("Não foi possível abrir o script " + path);
    std::ostringstream text;
    text << in.rdbuf();
    RunSqlScript(connection, text.str(), path);
}

}  // namespace vestrana
