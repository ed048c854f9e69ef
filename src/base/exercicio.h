#pragma once
// The entity's exercise (CADCLI.MEXER, which the suite keeps as text): a year
// of four digits, blanks around it aside. The one reading of it; each caller
// words its own message for a text that is no year.
#include <optional>
#include <string_view>

namespace vestrana {

class Exercicio {
public:
    // nullopt unless `texto` is four digits once its outer blanks go.
    static std::optional<Exercicio> Le(std::string_view texto);

    int ano() const { return ano_; }

private:
    explicit Exercicio(int ano) : ano_(ano) {}
    int ano_;
};

}  // namespace vestrana
