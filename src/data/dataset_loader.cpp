/*
 * Turns query results into the fields and rows of a dataset. The overload that takes SQL first
 * rewrites ":DB" into a positional parameter, runs the statement and passes the result on to the
 * other overload, which builds the field definitions, makes their names unique and replaces the
 * content. The dataset is changed only in that last step, so a failing statement or a wrong number
 * of values leaves it untouched.
 */
#include "data/dataset_loader.h"

#include <strings.h>

#include <cctype>
#include <set>

#include "base/errors.h"
#include "dataset/key_fields.h"

namespace vestrana {

namespace {

FieldType fieldTypeOf(const fb::Column& column) {
    switch (column.kind) {
        case fb::ColumnKind::Text: return FieldType::String;
        case fb::ColumnKind::SmallInt:
        case fb::ColumnKind::Integer: return FieldType::Integer;
        case fb::ColumnKind::BigInt: return FieldType::LargeInt;
        // The scale is the number of decimals, negated: -2 (two decimals) becomes Currency, while
        // -6 would lose digits in Currency's four decimals and becomes Double.
        case fb::ColumnKind::Numeric: return column.scale >= -4 ? FieldType::Currency : FieldType::Double;
        case fb::ColumnKind::Double: return FieldType::Double;
        case fb::ColumnKind::Date: return FieldType::Date;
        case fb::ColumnKind::Time:
        case fb::ColumnKind::Timestamp: return FieldType::DateTime;
        case fb::ColumnKind::Boolean: return FieldType::Boolean;
        case fb::ColumnKind::TextBlob: return FieldType::Memo;
        case fb::ColumnKind::Blob: return FieldType::Blob;
    }
    return FieldType::String;
}

std::string upper(std::string text) {
    // toupper is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// The statement with every ":DB" turned into "?", and the values of all its
// "?" in order: the caller's, with `sessionDatabase` at the places of ":DB". Quoted texts, quoted names and comments are copied as
// they are.
std::pair<std::string, std::vector<Variant>> bindSessionDatabase(const std::string& sql,
                                                                  const std::vector<Variant>& params,
                                                                  int sessionDatabase) {
    // For "A = ? AND DB = :DB AND C = ?" with the values 1 and 2 and session database 7, the
    // statement ends with three "?" and the values 1, 7, 2.
    std::string statement;
    std::vector<Variant> values;
    std::size_t positional = 0;
    for (std::size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        // Copies from the opening mark through the closing one and moves i past it. The search
        // starts at `from`, after the opening mark, so a quote is not taken for its own end; an
        // unclosed run extends to the end of the statement.
        const auto copyUntil = [&](const std::string& closing, std::size_t from) {
            const std::size_t end = sql.find(closing, from);
            const std::size_t stop = end == std::string::npos ? sql.size() : end + closing.size();
            statement.append(sql, i, stop - i);
            i = stop;
        };
        if (c == '\'' || c == '"') {
            copyUntil(std::string(1, c), i + 1);  // a doubled quote reads as two quoted runs
        } else if (sql.compare(i, 2, "--") == 0) {
            copyUntil("\n", i + 2);
        } else if (sql.compare(i, 2, "/*") == 0) {
            copyUntil("*/", i + 2);
        } else if (c == '?') {
            if (positional == params.size()) throw AppError("A consulta tem mais parâmetros que valores: " + sql);
            values.push_back(params[positional++]);
            statement += c;
            // Matches in either case, and only as a whole name: ":db)" is replaced, ":DBX" is
            // copied as it stands.
            ++i;
        } else if (c == ':' && strncasecmp(sql.c_str() + i + 1, "DB", 2) == 0 &&
                   (i + 3 == sql.size() || !isNameCharacter(sql[i + 3]))) {
            values.emplace_back(sessionDatabase);
            statement += '?';
            i += 3;
        } else {
            statement += c;
            ++i;
        }
    }
    if (positional != params.size()) throw AppError("A consulta tem menos parâmetros que valores: " + sql);
    return {statement, values};
}

}  // namespace

FieldDef FieldDefOf(const fb::Column& column) {
    FieldDef def;
    def.name = column.name;
    def.type = fieldTypeOf(column);
    if (def.type == FieldType::String) def.size = column.length;
    def.required = !column.nullable && !IsFilledByDatabase(column.name);
    return def;
}

void LoadDataSet(DataSet& dataset, const fb::ResultSet& result) {
    std::vector<FieldDef> defs;
    std::set<std::string> taken;  // upper-cased: field names ignore case
    for (const fb::Column& column : result.columns) {
        FieldDef def = FieldDefOf(column);
        // The suffix is always added to the column's original name, so three columns A give A, A_1
        // and A_2, and a suffixed name that is already taken is skipped too.
        for (int n = 1; taken.contains(upper(def.name)); ++n) def.name = column.name + "_" + std::to_string(n);
        taken.insert(upper(def.name));
        defs.push_back(std::move(def));
    }
    dataset.replaceContent(std::move(defs), result.rows);
}

void LoadDataSet(DataSet& dataset, fb::Connection& connection, const std::string& sql,
                 const std::vector<Variant>& params) {
    const auto [statement, values] = bindSessionDatabase(sql, params, dataset.sessionDatabaseNumber());
    LoadDataSet(dataset, connection.query(statement, values));
}

}  // namespace vestrana
