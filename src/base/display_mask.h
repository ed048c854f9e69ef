#pragma once
// Display masks of printed amounts: "#,0.00;-#,0.00", "#,0.00;#,0.00",
// "#,##0.00", "#,0.00" and "0.00 %". Separators come from the user's locale,
// Brazilian ("1.234,56") when the locale is C or POSIX.
#include <string>

namespace vestrana {

struct NumberSeparators {
    char decimal = ',';
    char thousands = '.';
};

// Separators of the current LC_NUMERIC locale (Brazilian for C/POSIX).
NumberSeparators localeSeparators();

// Formats `value` with one of the masks above; the section after ";" is used
// for negative values and prints no sign unless it holds one. The number is
// rounded half away from zero on its decimal value.
std::string FormatFloat(const std::string& mask, double value);
std::string FormatFloat(const std::string& mask, double value, const NumberSeparators& separators);

}  // namespace vestrana
