#pragma once
// Runs an SQL script the way the suite's scripts are written: statements end
// with the current terminator (";" until a "SET TERM" changes it, so that
// procedure bodies can hold semicolons), comments ("--" and "/* */") are
// dropped, and "COMMIT" lines are accepted but need no action because every
// statement is committed as it runs.
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "data/firebird/connection.h"

namespace vestrana {

struct ScriptStatement {
    std::string text;  // without its terminator and comments
    int line = 0;      // line of the script where the statement starts
};

// The statements of a script, in order; "SET TERM" and "COMMIT" are consumed.
// An unterminated string, identifier or comment raises ScriptError.
std::vector<ScriptStatement> SplitSqlScript(std::string_view script, const std::string& scriptName = "script");

// A statement of a script failed: where, which, and what the engine said.
class ScriptError : public AppError {
public:
    ScriptError(const std::string& scriptName, int line, std::string statement, const std::string& reason);
    int line() const { return line_; }
    const std::string& statement() const { return statement_; }

private:
    int line_;
    std::string statement_;
};

// Runs every statement of the script on the connection, each committed as it
// completes. `scriptName` only names the script in error messages.
void RunSqlScript(fb::Connection& connection, std::string_view script, const std::string& scriptName);
void RunSqlScriptFile(fb::Connection& connection, const std::string& path);

}  // namespace vestrana
