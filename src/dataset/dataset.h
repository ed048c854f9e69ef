#pragma once
// The in-memory dataset every generator, report and store works on: field
// definitions, rows with nulls, a current-row cursor, append/edit/post,
// locate, filter expressions, an index field list (stable order), copying
// and a second cursor on the same rows.
//
// Field definitions survive Empty(): a reused dataset keeps its layout. The
// filter and the index change what the cursor walks, never the rows stored.
// Names of fields are compared without regard to case.
//
// Moving the cursor, appending, locating, filtering or closing while a row
// is being edited first posts that row when it was changed (a new row that
// nobody wrote to is dropped), so no pending edit is lost silently.
// Every new row follows the suite's key rules (dataset/key_fields.h): its
// "DB" field receives the session's database number (set on the dataset) and its "PK_" key a
// temporary negative number unique within the rows.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/variant.h"

namespace vestrana {

enum class FieldType { Integer, LargeInt, Double, Currency, Boolean, String, Date, DateTime, Memo, Blob };

struct FieldDef {
    std::string name;
    FieldType type = FieldType::String;
    int size = 0;           // maximum width of String fields
    bool required = false;  // a post with this field null fails
};

// Its message is meant for the user as it stands.
class DataSetError : public AppError {
public:
    using AppError::AppError;
};

class DataSet;

// A note a layer above attaches to one value of a row (where an amount came
// from). The dataset keeps it with the value and copies it with the row;
// writing the value drops it, so a note never outlives what it describes.
class CellNote {
public:
    virtual ~CellNote() = default;
};
using CellNotePtr = std::shared_ptr<const CellNote>;

// A value of the current row, read or written by name.
class Field {
public:
    Field(DataSet& owner, int index) : owner_(&owner), index_(index) {}
    const std::string& name() const;
    FieldType type() const;
    int size() const;
    bool isNull() const;
    const Variant& value() const;
    int asInteger() const { return value().asInt(); }
    std::int64_t asLargeInt() const { return value().asInt64(); }
    double asFloat() const { return value().asDouble(); }
    bool asBoolean() const { return value().asBool(); }
    std::string asString() const { return value().asString(); }
    Currency asCurrency() const { return value().asCurrency(); }
    Date asDate() const { return value().asDate(); }
    DateTime asDateTime() const { return value().asDateTime(); }
    // Writing needs the dataset in edit or insert state. The value is
    // converted to the field's type (texts are cut to the width).
    void setValue(const Variant& v);
    void clear() { setValue(Variant()); }
    // The note of the value (null when none); setting one needs the dataset
    // in edit or insert state, after the value is written.
    const CellNotePtr& note() const;
    void setNote(CellNotePtr note);

private:
    DataSet* owner_;
    int index_;
};

class DataSet {
public:
    enum class State { Inactive, Browse, Edit, Insert };

    DataSet();
    explicit DataSet(std::string name);
    ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    const std::string& name() const;

    // --- structure
    const std::vector<FieldDef>& fieldDefs() const;
    void addFieldDef(const std::string& name, FieldType type, int size = 0, bool required = false);
    void clearFieldDefs();  // only while closed
    bool hasFieldDefs() const;
    int fieldIndex(const std::string& name) const;  // -1 when absent
    bool hasField(const std::string& name) const { return fieldIndex(name) >= 0; }

    // --- life
    void createDataSet();  // opens with the current definitions and no rows
    void open();           // opens (keeps rows already held)
    void close();          // keeps definitions and rows; the cursor is gone
    bool active() const;
    State state() const;
    void emptyDataSet();   // deletes every row, keeps definitions

    // --- cursor (walks the rows that pass the filter, in index order)
    void first();
    void next();
    void prior();
    void last();
    bool eof() const;
    bool bof() const;
    bool isEmpty() const;
    int recordCount() const;  // rows visible through the filter
    int recNo() const;        // 1-based position of the current row, 0 when none

    Field fieldByName(const std::string& name);
    Field field(int index);
    std::optional<Field> findField(const std::string& name);
    Variant value(const std::string& name) const;  // of the current row

    // A stable identity of the current row (0 when none), kept while the row
    // lives in this table, whatever the filter or the order; and the note of
    // a field of the row that has it (null when the row is gone).
    std::uint64_t rowId() const;
    CellNotePtr noteOf(std::uint64_t rowId, const std::string& field) const;

    // --- editing
    void append();  // new row at the end, in insert state
    void insert() { append(); }
    void edit();    // on an empty dataset this appends, as the suite expects
    void post();    // stores the row; checks required fields
    void cancel();
    void deleteRecord();

    // Finds the first visible row whose fields (a list "A;B") equal the values,
    // and makes it current. False leaves the cursor where it was. A value is
    // read as the field's type first, so the text "0023" finds the integer 23;
    // texts compare exactly (case and blanks count).
    bool locate(const std::string& fields, const std::vector<Variant>& values);

    // --- filter ("" = none); a text that does not parse throws DataSetError
    // naming the expression (the language: dataset/filter_parser.h). While
    // filtering is on, setting a filter or switching filtering on moves the
    // cursor to the first row that passes.
    void setFilter(const std::string& expression);
    const std::string& filter() const;
    void setFiltered(bool on);
    bool filtered() const;

    // --- order: "QUADRO;SEQ;RECEITA"; "" restores insertion order. Stable:
    // rows with equal keys keep their insertion order; nulls sort first, texts
    // byte by byte. A posted edit moves its row to its new place.
    void setIndexFieldNames(const std::string& fields);
    const std::string& indexFieldNames() const;

    // Appends every row of `source` (all rows, filter ignored) by field name,
    // with its notes; fields the source lacks stay null. Copies the definitions first when
    // this dataset has none.
    void appendAllFrom(const DataSet& source);
    // Replaces definitions and rows with those of `source` (all rows, with
    // their notes).
    void copyFrom(const DataSet& source);
    // Replaces definitions and rows at once and opens the dataset (used by
    // loaders). Values are read as their fields' types; new-row rules do not
    // run. Filter and index settings stay.
    void replaceContent(std::vector<FieldDef> defs, const std::vector<std::vector<Variant>>& rows);

    // A second, independent cursor on the same rows: it starts with no
    // filter, in insertion order, on the first row; its own filter and index
    // never affect this cursor. It may outlive this object.
    std::unique_ptr<DataSet> cloneCursor() const;

    // Calls `visit` for every visible row in order, the cursor on it; the
    // cursor returns to where it was afterwards.
    void forEach(const std::function<void(DataSet&)>& visit);

    // Runs after a row is appended (before the caller sets values), before
    // the suite's key rules fill what it left empty.
    void setOnNewRecord(std::function<void(DataSet&)> handler);

    // The number of the database the session works on: new rows get it in
    // their "DB" field and loaders bind it to ":DB". -1 (the default) means a
    // database without the multi-database structure. Second cursors share it.
    void setSessionDatabaseNumber(int number);
    int sessionDatabaseNumber() const;

    // The suite's surrogate-key field and database field ("" when none).
    const std::string& keyFieldName() const;
    const std::string& databaseFieldName() const;

private:
    struct Impl;
    Impl& impl() { return *impl_; }
    const Impl& impl() const { return *impl_; }
    std::unique_ptr<Impl> impl_;
    explicit DataSet(std::unique_ptr<Impl> impl);
    friend class Field;
};

}  // namespace vestrana
