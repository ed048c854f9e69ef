#pragma once
// One row of a scan (Connection::scan), read in place from the fetch buffer:
// nothing is copied until asked, and the view is valid only while the visit
// that received it runs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/variant.h"

namespace vestrana::fb {

// Where a column lies in the fetch buffer and how the engine sends it.
struct FieldLayout {
    unsigned offset = 0;
    unsigned nullOffset = 0;
    unsigned type = 0;  // without the nullable bit
    int scale = 0;
    unsigned length = 0;
    unsigned charset = 0;
};

class RowView {
public:
    RowView(const std::vector<FieldLayout>& fields, const unsigned char* row) : fields_(fields), row_(row) {}

    std::size_t size() const { return fields_.size(); }
    bool isNull(std::size_t column) const;
    // A SMALLINT, INTEGER, BIGINT or NUMERIC field as its unscaled integer
    // (NUMERIC(15,2) 12.34 reads 1234); 0 when null.
    std::int64_t integer(std::size_t column) const;
    // A DATE field as Date::serial() (days since 1 January 1970), read
    // without decoding it; 0 when null.
    int dateSerial(std::size_t column) const;
    // Appends the field as a grouping key: its null flag, then its bytes as
    // the engine sent them (a text's length and characters). Equal keys mean
    // equal values.
    void appendKey(std::size_t column, std::string& key) const;
    // The value as Connection::query gives it (blobs are not read).
    Variant value(std::size_t column) const;

private:
    const std::vector<FieldLayout>& fields_;
    const unsigned char* row_;
};

}  // namespace vestrana::fb
