#pragma once
// An environment variable set for a scope (the programs a test starts
// inherit it), then back to what it was.
#include <optional>
#include <string>

namespace vestrana::test {

class VariavelTemporaria {
public:
    VariavelTemporaria(std::string nome, const std::string& valor);
    ~VariavelTemporaria();
    VariavelTemporaria(const VariavelTemporaria&) = delete;
    VariavelTemporaria& operator=(const VariavelTemporaria&) = delete;

private:
    std::string nome_;
    std::optional<std::string> anterior_;
};

}  // namespace vestrana::test
