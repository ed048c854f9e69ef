#pragma once
// A value of a message buffer, which need not be aligned for its type.
#include <cstring>

namespace vestrana::fb {

template <typename T>
T rawValue(const unsigned char* field) {
    T value;
    std::memcpy(&value, field, sizeof value);
    return value;
}

}  // namespace vestrana::fb
