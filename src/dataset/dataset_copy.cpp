// DataSet: copying rows between datasets, bulk loading and second cursors.
#include <fmt/format.h>

#include "base/errors.h"
#include "dataset/dataset.h"
#include "dataset/dataset_impl.h"
#include "dataset/field_value.h"

namespace vestrana {

namespace {

// Maps each column to itself (3 gives 0, 1, 2), for rows whose values already stand in the order
// of the definitions.
std::vector<int> identity(std::size_t count) {
    std::vector<int> indexes(count);
    for (std::size_t i = 0; i < count; ++i) indexes[i] = static_cast<int>(i);
    return indexes;
}

}  // namespace

// Builds one row laid out as defs. sourceIndexes needs one entry per definition, giving the column
// of source to read; a negative entry leaves that value null.
std::vector<Variant> DataSet::Impl::convertedRow(const std::vector<FieldDef>& defs, const std::vector<Variant>& source,
                                                 const std::vector<int>& sourceIndexes) const {
    std::vector<Variant> values(defs.size());
    for (std::size_t i = 0; i < defs.size(); ++i) {
        if (sourceIndexes[i] < 0) continue;
        try {
            values[i] = ToFieldValue(defs[i], source[sourceIndexes[i]]);
        } catch (const ConversionError& e) {
            // The conversion error is rethrown as a DataSetError that names the field, so the user
            // learns which column was refused.
            fail(fmt::format("valor impróprio para o campo '{}': {}", defs[i].name, e.what()));
        }
    }
    return values;
}


void DataSet::appendAllFrom(const DataSet& source) {
    if (!hasFieldDefs()) impl_->table->setDefs(source.fieldDefs());
    if (!active()) open();
    // A pending row is posted first, so it is among the rows read below when the source shares
    // this table.
    impl_->checkBrowseMode();
    const auto& defs = impl_->table->defs;
    std::vector<int> sourceIndexes;
    // A field the source lacks gives -1, which convertedRow turns into a null.
    for (const FieldDef& def : defs) sourceIndexes.push_back(source.fieldIndex(def.name));
    // Collected first: the source may be this very table.
    std::vector<std::pair<std::vector<Variant>, std::vector<CellNotePtr>>> rows;
    // All rows are converted before the first is added, so a value that fails conversion leaves
    // the rows held here unchanged.
    for (const auto& row : source.impl().table->rows) {
        std::vector<CellNotePtr> notes;
        if (!row->notes.empty())
            for (int i : sourceIndexes) notes.push_back(i < 0 ? nullptr : row->notes[i]);
        rows.emplace_back(impl_->convertedRow(defs, row->values, sourceIndexes), std::move(notes));
    }
    // Rows go straight into the table: neither the new-record handler nor the key rules run, and
    // keys arrive as the source holds them.
    for (auto& [values, notes] : rows) impl_->table->add(std::move(values), std::move(notes));
}

void DataSet::copyFrom(const DataSet& source) {
    // Values and notes are copied out before anything is replaced, because the source may share
    // this table and setDefs would clear its rows.
    std::vector<std::vector<Variant>> rows;
    std::vector<std::vector<CellNotePtr>> notes;
    for (const auto& row : source.impl().table->rows) {
        rows.push_back(row->values);
        notes.push_back(row->notes);
    }
    replaceContent(source.fieldDefs(), rows);
    auto& copied = impl_->table->rows;
    // replaceContent adds the rows in the order given to an emptied table, so position i is the
    // same row in both lists.
    for (std::size_t i = 0; i < copied.size(); ++i) copied[i]->notes = std::move(notes[i]);
}

void DataSet::replaceContent(std::vector<FieldDef> defs, const std::vector<std::vector<Variant>>& rows) {
    if (defs.empty()) impl_->fail("o conjunto de dados não tem campos definidos");
    const std::vector<int> indexes = identity(defs.size());
    std::vector<std::vector<Variant>> converted;
    for (const auto& row : rows) {
        // Row sizes and conversions are checked while the old content still stands, so a bad row
        // changes nothing.
        if (row.size() != defs.size()) impl_->fail("linha com número de valores diferente do número de campos");
        converted.push_back(impl_->convertedRow(defs, row, indexes));
    }
    // The edit under way belongs to the content being replaced, so it is cancelled instead of
    // posted.
    impl_->cancel();
    impl_->table->setDefs(std::move(defs));
    for (auto& values : converted) impl_->table->add(std::move(values));
    impl_->startBrowsing();
}

std::unique_ptr<DataSet> DataSet::cloneCursor() const {
    // Only the table is shared. Filter, index, position and edit state belong to the new Impl, and
    // shared ownership keeps the table alive for whichever cursor lasts longer.
    auto clone = std::make_unique<Impl>(impl_->table, impl_->name);
    std::unique_ptr<DataSet> cursor(new DataSet(std::move(clone)));
    // The second cursor is open only if this one is; otherwise it starts closed.
    if (active()) cursor->impl_->startBrowsing();
    return cursor;
}

}  // namespace vestrana
