/*
 * Copies a dataset into plain maps and searches those copies. RowsOf takes the snapshot and
 * RowsWith filters it; the single-row lookups and HasFigures go through that filter, so one
 * matching rule serves them all. A failed lookup is recorded with ADD_FAILURE, which does not
 * throw by default, so a row is still returned.
 */
#include "support/dataset_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace vestrana::test {

std::vector<Row> RowsOf(DataSet& cds) {
    std::vector<Row> rows;
    cds.forEach([&rows](DataSet& ds) {
        Row row;
        for (const FieldDef& def : ds.fieldDefs()) row[def.name] = ds.value(def.name);
        rows.push_back(std::move(row));
    });
    return rows;
}

std::vector<Row> RowsWith(const std::vector<Row>& rows, const Row& values) {
    std::vector<Row> selected;
    for (const Row& row : rows) {
        bool matches = true;
        for (const auto& [field, value] : values) {
            const auto it = row.find(field);
            // A field the row lacks matches only an expected null. With no expected values the
            // loop never runs and the row is selected.
            matches = matches && (it == row.end() ? value.isNull() : it->second == value);
        }
        if (matches) selected.push_back(row);
    }
    return selected;
}

namespace {

// "ORDEM=21 GRUPO=FUNDEB", for the failure message.
std::string Describe(const Row& values) {
    std::string text;
    for (const auto& [field, value] : values) {
        if (!text.empty()) text += ' ';
        text += field + '=' + (value.isNull() ? std::string("null") : value.asString());
    }
    return text;
}

}  // namespace

Row RowWith(const std::vector<Row>& rows, const Row& values, std::size_t which) {
    const std::vector<Row> selected = RowsWith(rows, values);
    // With two matches, 0 and 1 return a row, while 2 falls through to the failure.
    if (which < selected.size()) return selected[which];
    ADD_FAILURE() << "no row " << which << " with " << Describe(values) << " (" << selected.size() << " found)";
    return {};
}

Row OnlyRowWith(const std::vector<Row>& rows, const Row& values) {
    const std::vector<Row> selected = RowsWith(rows, values);
    if (selected.size() != 1) ADD_FAILURE() << selected.size() << " rows with " << Describe(values) << ", not one";
    return selected.empty() ? Row{} : selected.front();
}

bool HasFigures(DataSet& cds, const Row& values) {
    std::vector<std::string> amounts;
    for (const FieldDef& def : cds.fieldDefs())
        if (def.type == FieldType::Double) amounts.push_back(def.name);
    for (const Row& row : RowsWith(RowsOf(cds), values)) {
        for (const std::string& amount : amounts)
            if (row.at(amount).asDouble() != 0) return true;
        // Looked up with find because a dataset may have no VALOR field. The text comparison is
        // exact: "0,00" is no figure, but "0" would count as one.
        const auto text = row.find("VALOR");
        if (text != row.end() && !text->second.isNull() && !text->second.asString().empty() &&
            text->second.asString() != "0,00")
            return true;
    }
    return false;
}

}  // namespace vestrana::test
