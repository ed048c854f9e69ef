// DataSet: appending, editing, posting and deleting rows, and the Field
// accessors that read and write the current row.
#include <fmt/format.h>

#include "base/errors.h"
#include "dataset/dataset.h"
#include "dataset/dataset_impl.h"
#include "dataset/field_value.h"
#include "dataset/key_fields.h"

namespace vestrana {

// Starts a pending row with one null per field definition. The state becomes Insert before the
// handler and the rules run, because setFieldValue refuses to write outside an edit. The handler
// goes first, so ApplyNewRecordRules sees the values it set.
void DataSet::Impl::beginInsert(DataSet& self) {
    buffer.assign(table->defs.size(), Variant());
    noteBuffer.clear();
    state = State::Insert;
    if (onNewRecord) onNewRecord(self);
    ApplyNewRecordRules(self);
    modified = false;  // a new row nobody wrote to is dropped, not posted
}

void DataSet::Impl::setFieldValue(int index, const Variant& value) {
    const FieldDef& def = table->defs[index];
    if (!editing()) fail("o conjunto de dados não está em edição (campo '" + def.name + "')");
    // Conversion and cutting finish before the buffer is touched, so a value that does not fit
    // leaves the old value, its note and the modified flag as they were.
    try {
        Variant stored = ToFieldValue(def, value);
        if (def.type == FieldType::String && def.size > 0)
            if (const auto* text = std::get_if<std::string>(&stored.storage())) stored = CutToWidth(*text, def.size);
        buffer[index] = std::move(stored);
        // A note belongs to the value it was set with, so a new value drops it. Callers that want
        // both must set the value first and the note second.
        if (!noteBuffer.empty()) noteBuffer[index].reset();
    } catch (const ConversionError& e) {
        fail(fmt::format("valor impróprio para o campo '{}': {}", def.name, e.what()));
    }
    modified = true;
}

void DataSet::Impl::setFieldNote(int index, CellNotePtr note) {
    if (!editing()) fail("o conjunto de dados não está em edição (campo '" + table->defs[index].name + "')");
    // The vector stays empty until the first note arrives, then gets one slot per field; code that
    // indexes it tests for empty first.
    if (noteBuffer.empty()) noteBuffer.resize(table->defs.size());
    noteBuffer[index] = std::move(note);
    modified = true;
}

const CellNotePtr& DataSet::Impl::fieldNote(int index) {
    // The method returns a reference, so the "no note" answer needs an object that outlives the
    // call.
    static const CellNotePtr kNone;
    if (editing()) return noteBuffer.empty() ? kNone : noteBuffer[index];
    const StoredRow* row = current();
    return row && !row->notes.empty() ? row->notes[index] : kNone;
}

// Writes the pending row to the shared table. The required fields are checked before anything is
// moved, so a failure there keeps the buffer and the editing state, and the caller can correct the
// row or cancel.
void DataSet::Impl::post() {
    if (!editing()) return;
    for (std::size_t i = 0; i < table->defs.size(); ++i)
        if (table->defs[i].required && buffer[i].isNull())
            fail("o campo '" + table->defs[i].name + "' precisa ter um valor");
    if (state == State::Insert) {
        currentId = table->add(std::move(buffer), std::move(noteBuffer));
    } else {
        // The row is looked up again by id because another cursor over the same table may have
        // removed it since edit() copied it.
        StoredRow* row = table->find(editedId);
        if (!row) fail("o registro em edição foi excluído por outro cursor");
        row->values = std::move(buffer);
        row->notes = std::move(noteBuffer);
        // The row was changed in place and not through a table method, so the version has to be
        // raised here for other cursors to notice.
        ++table->version;
        currentId = editedId;
    }
    buffer.clear();
    noteBuffer.clear();
    state = State::Browse;
    bof = eof = false;
}

// The stored row needs no restoring, since edits go to the buffer alone. currentId and position
// are left as they are.
void DataSet::Impl::cancel() {
    if (!editing()) return;
    buffer.clear();
    noteBuffer.clear();
    state = State::Browse;
}

void DataSet::append() {
    impl_->requireActive();
    // This has to precede beginInsert, which overwrites the buffer and any edit still pending in
    // it.
    impl_->checkBrowseMode();
    impl_->beginInsert(*this);
}

void DataSet::edit() {
    impl_->requireActive();
    if (impl_->editing()) return;
    const StoredRow* row = impl_->current();
    // With no current row, as in an empty dataset, editing turns into inserting, so the state
    // afterwards may be Insert and not Edit.
    if (!row) {
        append();
        return;
    }
    // Values and notes are copied, which keeps unposted changes out of the shared row; editedId is
    // what post() uses to find that row again.
    impl_->buffer = row->values;
    impl_->noteBuffer = row->notes;
    impl_->editedId = row->id;
    impl_->state = State::Edit;
    impl_->modified = false;
}

void DataSet::post() {
    impl_->requireActive();
    impl_->post();
}

void DataSet::cancel() { impl_->cancel(); }

void DataSet::deleteRecord() {
    impl_->requireActive();
    // A row being inserted is not in the table yet, so dropping the buffer is the whole deletion.
    if (impl_->state == State::Insert) {
        impl_->cancel();
        return;
    }
    impl_->cancel();
    const StoredRow* row = impl_->current();
    if (!row) impl_->fail("não há registro para excluir");
    // Worked out before the removal changes the row count: with three rows, position 2 gives 2 + 1
    // == 3 and is the last, position 1 is not.
    const bool wasLast = impl_->position + 1 == static_cast<int>(impl_->rows().size());
    impl_->table->remove(row->id);
    impl_->rows();
    // "while not eof: delete or next" ends after the last row is deleted.
    impl_->eof = wasLast;
}

// --- Field

const std::string& Field::name() const { return owner_->impl().table->defs[index_].name; }
FieldType Field::type() const { return owner_->impl().table->defs[index_].type; }
int Field::size() const { return owner_->impl().table->defs[index_].size; }
bool Field::isNull() const { return value().isNull(); }
const Variant& Field::value() const { return owner_->impl().fieldValue(index_); }
void Field::setValue(const Variant& v) { owner_->impl().setFieldValue(index_, v); }
const CellNotePtr& Field::note() const { return owner_->impl().fieldNote(index_); }
void Field::setNote(CellNotePtr note) { owner_->impl().setFieldNote(index_, std::move(note)); }

// Gives 0 when there is no current row; nextRowId starts at 1.
std::uint64_t DataSet::rowId() const {
    const StoredRow* row = const_cast<Impl&>(*impl_).current();
    return row ? row->id : 0;
}

CellNotePtr DataSet::noteOf(std::uint64_t rowId, const std::string& field) const {
    // An unknown field name gives a negative index, which skips the row lookup and ends in a null
    // note.
    const int index = impl_->table->fieldIndex(field);
    const StoredRow* row = index < 0 ? nullptr : impl_->table->find(rowId);
    return row && !row->notes.empty() ? row->notes[index] : nullptr;
}

}  // namespace vestrana
