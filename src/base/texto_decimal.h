#pragma once
// Numbers to and from text in C notation ("-1234.56"), whatever locale the
// process runs in: the one path every amount, percentage and count takes.
// The program calls setlocale for its messages, and Qt does the same; the C
// library's number functions would then write and read "1234,56" under
// pt_BR.UTF-8 and break every figure. The Brazilian separators of printed
// amounts are applied by the display masks (display_mask.h), not here.
#include <optional>
#include <string>
#include <string_view>

namespace vestrana {

// `valor` with exactly `casas` decimals, rounded on its exact binary value
// (as printf's "%.*f" in the C locale); never grouped.
std::string TextoFixo(double valor, int casas);

// The whole of `texto` read as a decimal number in C notation (digits, an
// optional leading minus, an optional point, an optional exponent); nothing
// when any character is left over or the text is empty.
std::optional<double> LeDecimal(std::string_view texto);

// The whole of `texto` read as a whole number in decimal digits, with an
// optional leading minus; nothing when anything else is there.
std::optional<long long> LeInteiro(std::string_view texto);

}  // namespace vestrana
