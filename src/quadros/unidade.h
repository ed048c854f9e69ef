#pragma once
// The unit the amounts are shown in, reais or thousands of reais: the one
// rule from the dialogs' buttons (grUnidIndex) and the command line's
// --unidade to the generators' divisor and the text every window, help and
// print shows for it ("R$ 1", "R$ 1000").
#include <array>

namespace vestrana {

class Unidade {
public:
    // The dialogs' button: 0 is R$ 1, any other R$ 1000.
    static Unidade DoIndice(int grUnidIndex) { return Unidade(grUnidIndex != 0); }
    // The command line's value: 1000 is R$ 1000, any other R$ 1.
    static Unidade DoDivisor(int divisor) { return Unidade(divisor == 1000); }

    int indice() const { return milhares_ ? 1 : 0; }
    int divisor() const { return milhares_ ? 1000 : 1; }
    const char* texto() const { return milhares_ ? "R$ 1000" : "R$ 1"; }

    bool operator==(const Unidade&) const = default;

private:
    explicit Unidade(bool milhares) : milhares_(milhares) {}
    bool milhares_;
};

// The two units in the order the dialogs offer them (their button index).
inline const std::array<Unidade, 2> kUnidades{Unidade::DoIndice(0), Unidade::DoIndice(1)};

}  // namespace vestrana
