/*
 * Keeps the old value as an optional, so that a variable once empty is restored as empty and an
 * absent one is removed.
 */
#include "support/variavel_temporaria.h"

#include <cstdlib>

namespace vestrana::test {

VariavelTemporaria::VariavelTemporaria(std::string nome, const std::string& valor) : nome_(std::move(nome)) {
    // Copied before setenv, which may invalidate this pointer.
    if (const char* antes = std::getenv(nome_.c_str())) anterior_ = antes;
    ::setenv(nome_.c_str(), valor.c_str(), 1);
}

VariavelTemporaria::~VariavelTemporaria() {
    if (anterior_)
        ::setenv(nome_.c_str(), anterior_->c_str(), 1);
    else
        ::unsetenv(nome_.c_str());
}

}  // namespace vestrana::test
