/*
 * Looks up result columns by name with a linear search that ignores case.
 */
#include "data/firebird/result_set.h"

#include <strings.h>

#include <stdexcept>

namespace vestrana::fb {

// With duplicate names the first column wins.
int ResultSet::indexOf(const std::string& name) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (strcasecmp(columns[i].name.c_str(), name.c_str()) == 0) return static_cast<int>(i);
    return -1;
}

const Variant& ResultSet::value(std::size_t row, const std::string& name) const {
    const int index = indexOf(name);
    if (index < 0) throw std::out_of_range("Coluna não encontrada: " + name);
    // at() also throws std::out_of_range for a row past the end.
    return rows.at(row).at(index);
}

}  // namespace vestrana::fb
