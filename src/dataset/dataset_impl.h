#pragma once
// Inside of DataSet: the table every cursor over the same rows shares, and
// the state of one cursor (position, filter, index, pending edit).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dataset/dataset.h"
#include "dataset/filter_expression.h"

namespace vestrana {

struct StoredRow {
    std::uint64_t id;  // never reused, so a cursor can find its row again
    std::vector<Variant> values;
    std::vector<CellNotePtr> notes;  // empty: no value of the row has a note
};

struct DataSetTable {
    std::vector<FieldDef> defs;
    std::vector<std::unique_ptr<StoredRow>> rows;  // insertion order
    std::uint64_t nextRowId = 1;
    std::uint64_t version = 0;        // changes with every row or definition change
    std::uint64_t layoutVersion = 0;  // changes with every definition change
    std::string keyField;             // derived from defs on each layout change
    std::string databaseField;
    int sessionDatabaseNumber = -1;

    int fieldIndex(const std::string& name) const;
    StoredRow* find(std::uint64_t id);
    std::uint64_t add(std::vector<Variant> values, std::vector<CellNotePtr> notes = {});
    void remove(std::uint64_t id);
    void clearRows();
    void setDefs(std::vector<FieldDef> newDefs);  // drops the rows
    void addDef(FieldDef def);                    // rows get a null in it
};

struct DataSet::Impl {
    std::shared_ptr<DataSetTable> table;
    std::string name;
    State state = State::Inactive;
    std::function<void(DataSet&)> onNewRecord;

    // filter
    std::string filterText;
    bool filtered = false;
    std::shared_ptr<const FilterExpression> filterExpression;
    std::unique_ptr<FilterPredicate> predicate;
    std::uint64_t predicateLayout = 0;

    // index
    std::string indexFieldNames;
    std::vector<int> indexFields;
    std::uint64_t indexLayout = 0;

    // what the cursor walks: the rows that pass the filter, in index order
    std::vector<StoredRow*> view;
    bool viewValid = false;
    std::uint64_t viewVersion = 0;
    std::uint64_t currentId = 0;
    int position = -1;
    bool bof = true;
    bool eof = true;

    // pending edit
    std::vector<Variant> buffer;
    std::vector<CellNotePtr> noteBuffer;  // empty while no value has a note
    std::uint64_t editedId = 0;
    bool modified = false;

    Impl(std::shared_ptr<DataSetTable> table, std::string name) : table(std::move(table)), name(std::move(name)) {}

    [[noreturn]] void fail(const std::string& message) const;
    // `source` in the order of `defs`, read as their types (-1 in
    // `sourceIndexes`: the field stays null); a value that does not fit fails.
    std::vector<Variant> convertedRow(const std::vector<FieldDef>& defs, const std::vector<Variant>& source,
                                      const std::vector<int>& sourceIndexes) const;
    void requireActive() const;
    void requireInactive() const;
    void requireDefinitions() const;
    bool editing() const { return state == State::Edit || state == State::Insert; }
    int requireField(const std::string& fieldName) const;
    std::vector<int> resolveFieldList(const std::string& list) const;

    // cursor (dataset_cursor.cpp)
    const std::vector<StoredRow*>& rows();
    StoredRow* current();
    const Variant& fieldValue(int index);
    void invalidate() { viewValid = false; }
    void moveTo(int newPosition);
    void moveToFirst();
    bool moveToRow(std::uint64_t id);
    void checkBrowseMode();
    void startBrowsing();

    // editing (dataset_editing.cpp)
    void beginInsert(DataSet& self);
    void setFieldValue(int index, const Variant& value);
    void setFieldNote(int index, CellNotePtr note);
    const CellNotePtr& fieldNote(int index);
    void post();
    void cancel();
};

}  // namespace vestrana
