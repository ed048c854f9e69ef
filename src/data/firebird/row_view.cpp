/*
 * Decodes single fields straight from the fetch buffer by each column's offsets and type, testing
 * the null flag before touching the field's bytes.
 */
#include "data/firebird/row_view.h"

#include <firebird/Interface.h>

#include "data/firebird/raw_value.h"
#include "data/firebird/status.h"
#include "data/firebird/type_mapping.h"

namespace vestrana::fb {

bool RowView::isNull(std::size_t column) const {
    // at() rejects a bad column here, so methods that call isNull first can then index fields_
    // unchecked.
    return rawValue<short>(row_ + fields_.at(column).nullOffset) != 0;
}

std::int64_t RowView::integer(std::size_t column) const {
    // Null is answered before the type is checked, so a null text column gives 0 and not an error.
    if (isNull(column)) return 0;
    const FieldLayout& f = fields_[column];
    const unsigned char* field = row_ + f.offset;
    switch (f.type) {
        case SQL_SHORT: return rawValue<short>(field);
        case SQL_LONG: return rawValue<ISC_LONG>(field);
        case SQL_INT64: return rawValue<ISC_INT64>(field);
        default: throw clientError("Coluna sem valor inteiro na leitura do diário");
    }
}

int RowView::dateSerial(std::size_t column) const {
    if (isNull(column)) return 0;
    const FieldLayout& f = fields_[column];
    if (f.type != SQL_TYPE_DATE) throw clientError("Coluna sem data na leitura do diário");
    // The engine counts days from 17 November 1858, 40587 days before 1970.
    constexpr int kDiasAte1970 = 40587;
    // A raw 40588 gives 1, which is 2 January 1970; dates before 1970 come out negative.
    return rawValue<ISC_DATE>(row_ + f.offset) - kDiasAte1970;
}

void RowView::appendKey(std::size_t column, std::string& key) const {
    const FieldLayout& f = fields_.at(column);
    if (isNull(column)) {
        key.push_back('\0');
        return;
    }
    key.push_back('\1');
    const char* field = reinterpret_cast<const char*>(row_ + f.offset);
    // Only the used part of a text is taken, not the rest of its field. The length prefix also
    // keeps joined columns apart: "a" then "bc" differs from "ab" then "c".
    const std::size_t bytes = f.type == SQL_VARYING ? sizeof(short) + rawValue<unsigned short>(row_ + f.offset)
                                                    : f.length;
    key.append(field, bytes);
}

Variant RowView::value(std::size_t column) const {
    if (isNull(column)) return Variant();
    const FieldLayout& f = fields_.at(column);
    if (f.type == SQL_BLOB) throw clientError("Coluna BLOB não pode ser lida numa varredura");
    return readFieldValue(row_ + f.offset, f.type, f.scale, f.length, f.charset);
}

}  // namespace vestrana::fb
