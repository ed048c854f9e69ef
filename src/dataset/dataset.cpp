// DataSet: the shared table, its structure and the life of a cursor.
#include "dataset/dataset.h"

#include <strings.h>

#include <algorithm>

#include "dataset/dataset_impl.h"
#include "dataset/field_list.h"
#include "dataset/key_fields.h"

namespace vestrana {

// --- table

int DataSetTable::fieldIndex(const std::string& name) const {
    for (std::size_t i = 0; i < defs.size(); ++i)
        if (strcasecmp(defs[i].name.c_str(), name.c_str()) == 0) return static_cast<int>(i);
    return -1;
}

// The table owns each row through its own pointer, so the address returned here stays good while
// other rows come and go, and dies only with the row itself.
StoredRow* DataSetTable::find(std::uint64_t id) {
    const auto found = std::find_if(rows.begin(), rows.end(), [id](const auto& row) { return row->id == id; });
    return found == rows.end() ? nullptr : found->get();
}

std::uint64_t DataSetTable::add(std::vector<Variant> values, std::vector<CellNotePtr> notes) {
    // Removing or clearing rows never turns this counter back, so an id remembered by a cursor
    // cannot come to mean a different row.
    const std::uint64_t id = nextRowId++;
    rows.push_back(std::make_unique<StoredRow>(StoredRow{id, std::move(values), std::move(notes)}));
    // A higher version tells each cursor on this table, second cursors included, that its cached
    // view is out of date.
    ++version;
    return id;
}

void DataSetTable::remove(std::uint64_t id) {
    std::erase_if(rows, [id](const auto& row) { return row->id == id; });
    ++version;
}

void DataSetTable::clearRows() {
    rows.clear();
    // Cached views still hold raw pointers to the rows just freed. The new version makes rows()
    // rebuild a view before using it.
    ++version;
}

void DataSetTable::setDefs(std::vector<FieldDef> newDefs) {
    defs = std::move(newDefs);
    // Values are matched to fields by position alone, so rows made for the old definitions cannot
    // be kept under the new ones.
    rows.clear();
    keyField = KeyFieldName(defs);
    databaseField = DatabaseFieldName(defs);
    ++version;
    // Counted apart from version, so that cursors bind their filter and look up their index fields
    // again only when the fields change, not on every change of a row.
    ++layoutVersion;
}

void DataSetTable::addDef(FieldDef def) {
    defs.push_back(std::move(def));
    for (auto& row : rows) {
        // Each stored row gets a null for the new field, which keeps its values as many as the
        // definitions.
        row->values.emplace_back();
        // A row holds either no notes at all or one entry per field; an empty list must stay
        // empty.
        if (!row->notes.empty()) row->notes.emplace_back();
    }
    keyField = KeyFieldName(defs);
    databaseField = DatabaseFieldName(defs);
    ++version;
    ++layoutVersion;
}

// --- checks shared by every part of the cursor

void DataSet::Impl::fail(const std::string& message) const {
    throw DataSetError(name.empty() ? message : name + ": " + message);
}

void DataSet::Impl::requireActive() const {
    if (state == State::Inactive) fail("operação impossível com o conjunto de dados fechado");
}

void DataSet::Impl::requireInactive() const {
    if (state != State::Inactive) fail("operação impossível com o conjunto de dados aberto");
}

void DataSet::Impl::requireDefinitions() const {
    if (table->defs.empty()) fail("o conjunto de dados não tem campos definidos");
}

int DataSet::Impl::requireField(const std::string& fieldName) const {
    const int index = table->fieldIndex(fieldName);
    if (index < 0) fail("campo '" + fieldName + "' não encontrado");
    return index;
}

// The positions come back in the order of the list. The first unknown name throws, so callers
// resolve a list before they change anything.
std::vector<int> DataSet::Impl::resolveFieldList(const std::string& list) const {
    std::vector<int> indexes;
    for (const std::string& fieldName : SplitFieldList(list)) indexes.push_back(requireField(fieldName));
    return indexes;
}

// --- DataSet: construction and structure

DataSet::DataSet() : DataSet(std::string()) {}

DataSet::DataSet(std::string name)
    : impl_(std::make_unique<Impl>(std::make_shared<DataSetTable>(), std::move(name))) {}

DataSet::DataSet(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares that type.
DataSet::~DataSet() = default;

const std::string& DataSet::name() const { return impl_->name; }

const std::vector<FieldDef>& DataSet::fieldDefs() const { return impl_->table->defs; }

void DataSet::addFieldDef(const std::string& name, FieldType type, int size, bool required) {
    impl_->requireInactive();
    // Catches the empty name as well as one made only of blanks.
    if (name.find_first_not_of(' ') == std::string::npos) impl_->fail("campo sem nome");
    if (impl_->table->fieldIndex(name) >= 0) impl_->fail("campo '" + name + "' definido duas vezes");
    impl_->table->addDef(FieldDef{name, type, size, required});
}

void DataSet::clearFieldDefs() {
    impl_->requireInactive();
    // This drops the rows too, since setDefs never keeps rows across a change of definitions.
    impl_->table->setDefs({});
}

bool DataSet::hasFieldDefs() const { return !impl_->table->defs.empty(); }

int DataSet::fieldIndex(const std::string& name) const { return impl_->table->fieldIndex(name); }

const std::string& DataSet::keyFieldName() const { return impl_->table->keyField; }

const std::string& DataSet::databaseFieldName() const { return impl_->table->databaseField; }

void DataSet::setSessionDatabaseNumber(int number) { impl_->table->sessionDatabaseNumber = number; }
int DataSet::sessionDatabaseNumber() const { return impl_->table->sessionDatabaseNumber; }

void DataSet::setOnNewRecord(std::function<void(DataSet&)> handler) { impl_->onNewRecord = std::move(handler); }

// --- life

void DataSet::createDataSet() {
    impl_->requireDefinitions();
    // A pending edit is discarded, not posted: its row is about to be cleared, and a post could
    // fail on a required field.
    if (active()) impl_->cancel();
    impl_->table->clearRows();
    impl_->startBrowsing();
}

void DataSet::open() {
    if (active()) return;
    impl_->requireDefinitions();
    impl_->startBrowsing();
}

void DataSet::close() {
    if (!active()) return;
    // Posting comes before the state changes, so when a required field is null the exception
    // leaves the dataset open with its cursor.
    impl_->checkBrowseMode();
    impl_->state = State::Inactive;
    impl_->invalidate();
}

bool DataSet::active() const { return impl_->state != State::Inactive; }

DataSet::State DataSet::state() const { return impl_->state; }

void DataSet::emptyDataSet() {
    if (impl_->editing()) impl_->cancel();
    impl_->table->clearRows();
    // Moving at once rebuilds the view without the freed rows and leaves the cursor on no row,
    // with both bof and eof set.
    if (active()) impl_->moveToFirst();
}

}  // namespace vestrana
