/*
 * Cuts the list at each ";" and trims spaces and tabs around the parts. Order and duplicates are
 * kept, and an empty list gives an empty vector.
 */
#include "dataset/field_list.h"

#include <sstream>

namespace vestrana {

std::vector<std::string> SplitFieldList(const std::string& list) {
    std::vector<std::string> names;
    std::istringstream parts(list);
    std::string part;
    while (std::getline(parts, part, ';')) {
        const auto begin = part.find_first_not_of(" \t");
        if (begin == std::string::npos) continue;
        const auto end = part.find_last_not_of(" \t");
        names.push_back(part.substr(begin, end - begin + 1));
    }
    return names;
}

}  // namespace vestrana
