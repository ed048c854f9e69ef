#pragma once
// Display masks of printed amounts: "#,0.00;-#,0.00", "#,0.00;#,0.00",
// "#,##0.00", "#,0.00" and "0.00 %". The separators are the Brazilian ones
// ("1.234,56") whatever locale the process runs in: the statements are
// Brazilian, and a figure must not change with the machine it is printed on.
#include <string>

namespace vestrana {

struct NumberSeparators {
    char decimal = ',';
    char thousands = '.';
};

// Formats `value` with one of the masks above; the section after ";" is used
// for negative values and prints no sign unless it holds one. The number is
// rounded half away from zero on its decimal value.
std::string FormatFloat(const std::string& mask, double value);
std::string FormatFloat(const std::string& mask, double value, const NumberSeparators& separators);

}  // namespace vestrana
