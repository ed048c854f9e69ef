// DataSet: what the cursor walks (filter and index) and how it moves.
#include <algorithm>

#include "base/errors.h"
#include "dataset/dataset.h"
#include "dataset/dataset_impl.h"
#include "dataset/field_list.h"
#include "dataset/field_value.h"
#include "dataset/filter_parser.h"
#include "dataset/value_compare.h"

namespace vestrana {

namespace {

// One lasting null, so that fieldValue can return a reference even when there is no current row.
const Variant& nullValue() {
    static const Variant value;
    return value;
}

}  // namespace

// --- the visible rows

const std::vector<StoredRow*>& DataSet::Impl::rows() {
    // The cached view serves until this cursor's own settings change (invalidate) or any cursor
    // changes the table (version).
    if (viewValid && viewVersion == table->version) return view;
    const bool filtering = filtered && filterExpression;
    if (filtering && (!predicate || predicateLayout != table->layoutVersion)) {
        // The predicate was bound to the earlier definitions, so it is bound again from the parsed
        // expression once the layout changes.
        predicate = filterExpression->bind(table->defs);
        predicateLayout = table->layoutVersion;
    }
    if (indexLayout != table->layoutVersion) {
        // Index fields are kept as positions, so their names are looked up again after a change of
        // layout; a name that is gone throws here.
        indexFields = resolveFieldList(indexFieldNames);
        indexLayout = table->layoutVersion;
    }
    view.clear();
    for (const auto& row : table->rows)
        if (!filtering || predicate->matches(row->values)) view.push_back(row.get());
    if (!indexFields.empty())
        std::stable_sort(view.begin(), view.end(), [this](const StoredRow* a, const StoredRow* b) {
            // The first field that differs decides. Rows equal in every index field compare as not
            // less, and the stable sort then leaves them in insertion order.
            for (const int field : indexFields)
                if (const int order = CompareValues(a->values[field], b->values[field])) return order < 0;
            return false;
        });
    // The position is settled below against the new view. With 5 rows, losing the one at position
    // 2 leaves the cursor at 2, on the row that followed; losing the one at position 4 clamps it
    // to 3.
    viewValid = true;
    viewVersion = table->version;
    // Stay on the same row; when it is gone, on the row now at its place.
    if (!moveToRow(currentId)) moveTo(view.empty() ? -1 : std::clamp(position, 0, static_cast<int>(view.size()) - 1));
    return view;
}

StoredRow* DataSet::Impl::current() {
    if (state == State::Inactive) return nullptr;
    // rows() must run before position is read, because a rebuild may move the cursor.
    const auto& visible = rows();
    return position >= 0 ? visible[position] : nullptr;
}

const Variant& DataSet::Impl::fieldValue(int index) {
    // During an edit or insert, reads come from the buffer, so the caller sees values written but
    // not yet posted.
    if (editing()) return buffer[index];
    const StoredRow* row = current();
    return row ? row->values[index] : nullValue();
}

// Keeps position and row id in step, with -1 and 0 for no row. The view must be current, and the
// callers set bof and eof themselves.
void DataSet::Impl::moveTo(int newPosition) {
    position = newPosition;
    currentId = newPosition >= 0 ? view[newPosition]->id : 0;
}

bool DataSet::Impl::moveToRow(std::uint64_t id) {
    if (id == 0) return false;
    // Checks the present position first, which spares the search through the view when the row has
    // not moved.
    if (position >= 0 && position < static_cast<int>(view.size()) && view[position]->id == id) return true;
    const auto found = std::find_if(view.begin(), view.end(), [id](const StoredRow* row) { return row->id == id; });
    if (found == view.end()) return false;
    moveTo(static_cast<int>(found - view.begin()));
    return true;
}

void DataSet::Impl::moveToFirst() {
    const auto& visible = rows();
    moveTo(visible.empty() ? -1 : 0);
    // On an empty view both flags are true; otherwise only bof is.
    bof = true;
    eof = visible.empty();
}

void DataSet::Impl::checkBrowseMode() {
    if (!editing()) return;
    // A post that fails throws from here, so the move or change the caller was about to make does
    // not happen.
    if (modified) post();
    else cancel();
}

void DataSet::Impl::startBrowsing() {
    // Forces a rebuild even when the table has not changed since the view was last built.
    invalidate();
    rows();  // a filter that does not fit the fields fails here, before the dataset opens
    state = State::Browse;
    moveToFirst();
}

// --- navigation

void DataSet::first() {
    impl_->requireActive();
    impl_->checkBrowseMode();
    impl_->moveToFirst();
}

void DataSet::next() {
    impl_->requireActive();
    impl_->checkBrowseMode();
    // Asked for only after the pending row is posted, since the post may change how many rows are
    // visible and where the cursor stands.
    const int count = static_cast<int>(impl_->rows().size());
    if (impl_->position + 1 < count) {
        impl_->moveTo(impl_->position + 1);
        impl_->bof = false;
    } else {
        // The cursor stays on the last row and only the flag changes. With 3 rows, the third
        // next() leaves position 2 and sets eof, so a loop until eof visits each row once.
        impl_->eof = true;
    }
}

void DataSet::prior() {
    impl_->requireActive();
    impl_->checkBrowseMode();
    // Called for its effect: it brings the view and the position up to date before they are used.
    impl_->rows();
    if (impl_->position > 0) {
        impl_->moveTo(impl_->position - 1);
        impl_->eof = false;
    } else {
        impl_->bof = true;
    }
}

void DataSet::last() {
    impl_->requireActive();
    impl_->checkBrowseMode();
    const auto& visible = impl_->rows();
    // An empty view gives -1, which moveTo takes as no row.
    impl_->moveTo(static_cast<int>(visible.size()) - 1);
    impl_->eof = true;
    impl_->bof = visible.empty();
}

bool DataSet::eof() const {
    if (!active()) return true;
    // A row being edited or inserted counts as a current row, so neither end is reported, even
    // when no row is visible.
    if (impl_->editing()) return false;
    return impl_->rows().empty() || impl_->eof;
}

bool DataSet::bof() const {
    if (!active()) return true;
    if (impl_->editing()) return false;
    return impl_->rows().empty() || impl_->bof;
}

bool DataSet::isEmpty() const { return recordCount() == 0; }

int DataSet::recordCount() const { return active() ? static_cast<int>(impl_->rows().size()) : 0; }

int DataSet::recNo() const {
    // A row being inserted has no position to report yet, so it gives 0, the same as having no
    // row.
    if (!active() || impl_->state == State::Insert) return 0;
    impl_->rows();
    return impl_->position + 1;
}

// --- fields of the current row

Field DataSet::fieldByName(const std::string& name) { return Field(*this, impl_->requireField(name)); }

Field DataSet::field(int index) {
    if (index < 0 || index >= static_cast<int>(impl_->table->defs.size()))
        impl_->fail("não há campo na posição " + std::to_string(index));
    return Field(*this, index);
}

std::optional<Field> DataSet::findField(const std::string& name) {
    const int index = fieldIndex(name);
    if (index < 0) return std::nullopt;
    return Field(*this, index);
}

Variant DataSet::value(const std::string& name) const { return impl_->fieldValue(impl_->requireField(name)); }

// --- locate

bool DataSet::locate(const std::string& fields, const std::vector<Variant>& values) {
    impl_->requireActive();
    impl_->checkBrowseMode();
    const std::vector<int> indexes = impl_->resolveFieldList(fields);
    if (indexes.size() != values.size())
        impl_->fail("locate com " + std::to_string(indexes.size()) + " campos e " + std::to_string(values.size()) +
                    " valores");
    std::vector<Variant> wanted;
    try {
        for (std::size_t i = 0; i < indexes.size(); ++i)
            wanted.push_back(ToFieldValue(impl_->table->defs[indexes[i]], values[i]));
    } catch (const ConversionError&) {
        // The cursor has not moved, but a pending row was already posted or dropped above.
        return false;  // a value no row of that type can hold
    }
    const auto& visible = impl_->rows();
    // The search follows the visible order, so among several matches the index decides which is
    // found. Rows hidden by the filter are not considered.
    for (std::size_t r = 0; r < visible.size(); ++r) {
        bool equal = true;
        for (std::size_t i = 0; i < indexes.size() && equal; ++i)
            equal = visible[r]->values[indexes[i]] == wanted[i];
        if (equal) {
            impl_->moveTo(static_cast<int>(r));
            impl_->bof = impl_->eof = false;
            return true;
        }
    }
    return false;
}

// --- filter and index

void DataSet::setFilter(const std::string& expression) {
    // Parsing and binding come before any change, so a bad expression throws with the old filter
    // in force and the pending edit untouched.
    auto parsed = ParseFilter(expression);
    std::unique_ptr<FilterPredicate> predicate;
    // Without definitions there is nothing to bind to yet; rows() binds the expression when it
    // first needs it.
    if (parsed && hasFieldDefs()) predicate = parsed->bind(impl_->table->defs);
    if (active()) impl_->checkBrowseMode();
    impl_->filterText = expression;
    impl_->filterExpression = std::move(parsed);
    impl_->predicate = std::move(predicate);
    impl_->predicateLayout = impl_->table->layoutVersion;
    impl_->invalidate();
    // With filtering off, the new text changes no visible row, so the cursor stays where it is.
    if (active() && impl_->filtered) impl_->moveToFirst();
}

const std::string& DataSet::filter() const { return impl_->filterText; }

void DataSet::setFiltered(bool on) {
    if (active()) impl_->checkBrowseMode();
    impl_->filtered = on;
    impl_->invalidate();
    // The cursor goes to the first row when filtering is switched off as well as on.
    if (active()) impl_->moveToFirst();
}

bool DataSet::filtered() const { return impl_->filtered; }

void DataSet::setIndexFieldNames(const std::string& fields) {
    // Resolved first, so an unknown field throws before the pending row is posted or the old order
    // is lost.
    std::vector<int> indexes = impl_->resolveFieldList(fields);
    if (active()) impl_->checkBrowseMode();
    impl_->indexFieldNames = fields;
    impl_->indexFields = std::move(indexes);
    impl_->indexLayout = impl_->table->layoutVersion;
    // The cursor is not moved here. The next rows() sorts again and finds the current row by its
    // id, so the same record stays current at its new position.
    impl_->invalidate();
}

const std::string& DataSet::indexFieldNames() const { return impl_->indexFieldNames; }

// --- visiting

void DataSet::forEach(const std::function<void(DataSet&)>& visit) {
    impl_->requireActive();
    impl_->checkBrowseMode();
    // The walk goes by ids, not pointers, because a visit may delete or reorder rows and so
    // rebuild the view. Rows added during the walk are not visited.
    std::vector<std::uint64_t> ids;
    for (const StoredRow* row : impl_->rows()) ids.push_back(row->id);
    struct Restore {
        Impl& impl;
        std::uint64_t id = impl.currentId;
        bool bof = impl.bof, eof = impl.eof;
        // The destructor puts the cursor back even when a visit throws.
        ~Restore() {
            if (impl.state == State::Inactive) return;
            // An exception leaving a destructor could end the program, so a failing rebuild is
            // caught here.
            try {
                impl.rows();
            } catch (const DataSetError&) {
                return;  // a visit broke the filter; the caller hears of it on its next move
            }
            // When the starting row is gone, the cursor and its flags stay as the walk left them.
            if (impl.moveToRow(id)) {
                impl.bof = bof;
                impl.eof = eof;
            }
        }
    } restore{*impl_};
    for (const std::uint64_t id : ids) {
        // Refreshes the view after the previous visit, since moveToRow searches only the view it
        // has.
        impl_->rows();
        if (!impl_->moveToRow(id)) continue;  // deleted by an earlier visit
        impl_->bof = impl_->eof = false;
        visit(*this);
        // Posts what the visit left pending while its row is still current, so the next step does
        // not move away from an open edit.
        impl_->checkBrowseMode();
    }
}

}  // namespace vestrana
