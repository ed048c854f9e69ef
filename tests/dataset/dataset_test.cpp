/*
 * Pins down the behaviour of DataSet, an in-memory table with typed fields and a cursor. A dataset
 * is defined, opened, changed through edit or append followed by post, and read through the
 * current row; filter and index decide which rows a cursor sees and in what order. Many tests
 * share QuadroRows, whose five rows are identified by ID, and compare the visible IDs in order.
 * Later tests cover second cursors on the same rows, independent copies, and notes attached to
 * single values.
 */
#include "dataset/dataset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dataset_test_support.h"

namespace vestrana {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using test::Fill;
using test::Labels;

// A quadro-like dataset: ID labels the rows in insertion order.
class QuadroRows : public ::testing::Test {
protected:
    // The rows are chosen for ties and gaps: IDs 2, 3 and 5 share QUADRO 1 and SEQ 3, ID 2 has no
    // RECEITA, and ID 1 has the largest SEQ. Several tests count on these values, so changing one
    // alters the expected orders below.
    DataSet ds{"cdsQ1"};
    void SetUp() override {
        Fill(ds,
             {{"ID", FieldType::Integer}, {"QUADRO", FieldType::Integer}, {"SEQ", FieldType::Integer},
              {"RECEITA", FieldType::String, 13}, {"ACUMULADO", FieldType::Double}},
             {{1, 2, 61, "17", 10.0}, {2, 1, 3, Variant(), Variant()}, {3, 1, 3, "11", 5.5}, {4, 1, 2, "12", 1.0},
              {5, 1, 3, "10", 2.0}});
    }
};

TEST(DataSetStructure, DefinitionsSurviveEmptyingAndClosing) {
    DataSet ds("cds");
    ds.addFieldDef("QUADRO", FieldType::Integer);
    ds.addFieldDef("TITULO", FieldType::String, 255);
    ds.createDataSet();
    ds.append();
    ds.fieldByName("QUADRO").setValue(1);
    ds.post();
    // Emptying removes rows but keeps definitions, so open works again after the close without
    // defining the fields anew.
    ds.emptyDataSet();
    EXPECT_TRUE(ds.isEmpty());
    ds.close();
    ASSERT_EQ(ds.fieldDefs().size(), 2u);
    EXPECT_EQ(ds.fieldDefs()[1].name, "TITULO");
    EXPECT_EQ(ds.fieldDefs()[1].size, 255);
    ds.open();
    EXPECT_TRUE(ds.isEmpty());
}

TEST(DataSetStructure, CloseKeepsRowsAndOpenShowsThemAgain) {
    DataSet ds;
    Fill(ds, {{"A", FieldType::Integer}}, {{1}, {2}});
    // Unlike emptying, closing only hides the rows; both are there when the dataset is opened
    // again.
    ds.close();
    EXPECT_FALSE(ds.active());
    ds.open();
    EXPECT_EQ(ds.recordCount(), 2);
}

TEST(DataSetStructure, FieldNamesIgnoreCase) {
    DataSet ds;
    Fill(ds, {{"Prev_Atual", FieldType::Double}}, {{2.5}});
    EXPECT_EQ(ds.fieldIndex("PREV_ATUAL"), 0);
    EXPECT_DOUBLE_EQ(ds.fieldByName("prev_atual").asFloat(), 2.5);
    // findField reports an unknown name with an empty result, where fieldByName throws.
    EXPECT_FALSE(ds.findField("OUTRO").has_value());
}

TEST(DataSetStructure, MisuseIsAnErrorThatNamesTheDataSet) {
    DataSet ds("cdsX");
    ds.addFieldDef("A", FieldType::Integer);
    EXPECT_THROW(ds.addFieldDef("a", FieldType::String, 3), DataSetError);  // twice
    EXPECT_THROW(ds.first(), DataSetError);                                  // closed
    // The steps before this need a closed dataset and those after it an open one. Definitions are
    // frozen while it is open, so both adding a field and clearing the list are refused.
    ds.createDataSet();
    EXPECT_THROW(ds.addFieldDef("B", FieldType::Integer), DataSetError);  // open
    EXPECT_THROW(ds.clearFieldDefs(), DataSetError);
    try {
        ds.fieldByName("NADA");
        FAIL();
    } catch (const DataSetError& e) {
        EXPECT_THAT(e.what(), HasSubstr("cdsX"));
        EXPECT_THAT(e.what(), HasSubstr("NADA"));
    }
    EXPECT_THROW(ds.fieldByName("A").setValue(1), DataSetError);  // not editing
}

TEST(DataSetStructure, OpeningWithoutFieldsFails) {
    DataSet ds;
    EXPECT_THROW(ds.open(), DataSetError);
    EXPECT_THROW(ds.createDataSet(), DataSetError);
}

// --- values and types

TEST(DataSetValues, EveryFieldStartsNullAndStoresItsType) {
    DataSet ds;
    ds.addFieldDef("I", FieldType::Integer);
    ds.addFieldDef("L", FieldType::LargeInt);
    ds.addFieldDef("D", FieldType::Double);
    ds.addFieldDef("C", FieldType::Currency);
    ds.addFieldDef("B", FieldType::Boolean);
    ds.addFieldDef("S", FieldType::String, 5);
    ds.addFieldDef("DT", FieldType::Date);
    ds.addFieldDef("TS", FieldType::DateTime);
    ds.addFieldDef("M", FieldType::Memo);
    ds.addFieldDef("BL", FieldType::Blob);
    ds.createDataSet();
    ds.append();
    for (const FieldDef& def : ds.fieldDefs()) EXPECT_TRUE(ds.fieldByName(def.name).isNull()) << def.name;
    // Values are converted to the type of the field on writing: the text 0007 becomes the integer
    // 7, and 01/03/2026 is read as day, month, year.
    ds.fieldByName("I").setValue("0007");
    ds.fieldByName("L").setValue(9000000000LL);
    ds.fieldByName("D").setValue("2.345");
    // Currency is kept as an integer scaled by 10000, so 1.23456 is rounded to 1.2346 and stored
    // as 12346.
    ds.fieldByName("C").setValue(1.23456);
    ds.fieldByName("B").setValue("TRUE");
    ds.fieldByName("S").setValue("JOSÉ ROBERTO");
    ds.fieldByName("DT").setValue("01/03/2026");
    ds.fieldByName("TS").setValue(DateTime{Date{2026, 3, 1}, 14, 5, 9, 120});
    ds.fieldByName("M").setValue("linha 1\nlinha 2");
    // The length is given explicitly because the first byte is zero; without it the string would
    // end there and hold nothing.
    ds.fieldByName("BL").setValue(Bytes{std::string("\0\x01\xff", 3)});
    ds.post();
    EXPECT_EQ(ds.fieldByName("I").asInteger(), 7);
    EXPECT_EQ(ds.fieldByName("L").asLargeInt(), 9000000000LL);
    EXPECT_DOUBLE_EQ(ds.fieldByName("D").asFloat(), 2.345);
    EXPECT_EQ(ds.fieldByName("C").asCurrency().scaled, 12346);  // four decimals
    EXPECT_TRUE(ds.fieldByName("B").asBoolean());
    // The five kept characters take six bytes in UTF-8, so cutting by bytes would have lost the
    // blank.
    EXPECT_EQ(ds.fieldByName("S").asString(), "JOSÉ ");  // cut to 5 characters, not bytes
    EXPECT_EQ(ds.fieldByName("DT").asDate(), (Date{2026, 3, 1}));
    EXPECT_EQ(ds.fieldByName("TS").asDateTime().millisecond, 120);
    EXPECT_EQ(ds.fieldByName("M").asString(), "linha 1\nlinha 2");
    EXPECT_EQ(ds.fieldByName("BL").value().asBytes().data, std::string("\0\x01\xff", 3));
}

TEST(DataSetValues, EmptyTextIsNullExceptInTextFields) {
    DataSet ds;
    Fill(ds, {{"N", FieldType::Integer}, {"S", FieldType::String, 10}}, {{1, "x"}});
    // Both fields hold a value beforehand, so a null or empty result can only come from the
    // assignments below.
    ds.edit();
    ds.fieldByName("N").setValue("");
    ds.fieldByName("S").setValue("");
    ds.post();
    EXPECT_TRUE(ds.fieldByName("N").isNull());
    EXPECT_FALSE(ds.fieldByName("S").isNull());
    EXPECT_EQ(ds.fieldByName("S").asString(), "");
}

TEST(DataSetValues, AValueThatDoesNotFitIsAnErrorNamingTheFieldAndKeepsTheOldValue) {
    DataSet ds;
    Fill(ds, {{"SEQ", FieldType::Integer}}, {{3}});
    ds.edit();
    // One value is not a number and the other is above 2147483647, the largest 32-bit integer.
    // Both are tried within one edit, so the first failure must leave the dataset still editing.
    for (const Variant& bad : {Variant("abc"), Variant(5000000000LL)}) {
        try {
            ds.fieldByName("SEQ").setValue(bad);
            FAIL();
        } catch (const DataSetError& e) {
            EXPECT_THAT(e.what(), HasSubstr("SEQ"));
        }
    }
    EXPECT_EQ(ds.fieldByName("SEQ").asInteger(), 3);
}

// --- editing

TEST_F(QuadroRows, AppendPostAndEditChangeTheStoredRows) {
    ds.append();
    ds.fieldByName("ID").setValue(6);
    ds.post();
    EXPECT_EQ(ds.recordCount(), 6);
    EXPECT_EQ(ds.fieldByName("ID").asInteger(), 6);  // the posted row is current
    ASSERT_TRUE(ds.locate("ID", {3}));
    ds.edit();
    ds.fieldByName("ACUMULADO").setValue(7.25);
    ds.post();
    // Leaving the row and finding it again shows that the new value was stored and did not just
    // remain in the row being edited.
    ds.first();
    ASSERT_TRUE(ds.locate("ID", {3}));
    EXPECT_DOUBLE_EQ(ds.fieldByName("ACUMULADO").asFloat(), 7.25);
}

TEST_F(QuadroRows, CancelDropsTheEditAndTheNewRow) {
    ASSERT_TRUE(ds.locate("ID", {3}));
    ds.edit();
    ds.fieldByName("ACUMULADO").setValue(99.0);
    ds.cancel();
    EXPECT_DOUBLE_EQ(ds.fieldByName("ACUMULADO").asFloat(), 5.5);
    // The cursor stands on ID 3 here, so cancelling the new row has to bring it back there instead
    // of leaving it at the end.
    ds.append();
    ds.fieldByName("ID").setValue(9);
    ds.cancel();
    EXPECT_EQ(ds.recordCount(), 5);
    EXPECT_EQ(ds.fieldByName("ID").asInteger(), 3);  // back where it was
}

TEST_F(QuadroRows, MovingTheCursorPostsAChangedRowAndDropsAnUntouchedNewOne) {
    ds.append();
    ds.fieldByName("ID").setValue(6);
    // Moving counts as a post when a field was written. The append further down writes nothing, so
    // the same move discards its row and the count stays at six.
    ds.first();  // posts
    EXPECT_EQ(ds.recordCount(), 6);
    ds.append();  // nothing written
    ds.first();
    EXPECT_EQ(ds.recordCount(), 6);
    EXPECT_EQ(ds.state(), DataSet::State::Browse);
}

TEST(DataSetEditing, PostChecksRequiredFieldsAndStaysInInsert) {
    DataSet ds;
    // The last argument makes the field required, and the row below is posted without it.
    ds.addFieldDef("NOMEARQUIVO", FieldType::String, 100, true);
    ds.addFieldDef("OBS", FieldType::String, 10);
    ds.createDataSet();
    ds.append();
    ds.fieldByName("OBS").setValue("x");
    try {
        ds.post();
        FAIL();
    } catch (const DataSetError& e) {
        EXPECT_THAT(e.what(), HasSubstr("'NOMEARQUIVO'"));
    }
    // A refused post keeps the new row and its OBS value, so the caller can supply the missing
    // field and post again.
    EXPECT_EQ(ds.state(), DataSet::State::Insert);
    ds.fieldByName("NOMEARQUIVO").setValue("A.XML");
    ds.post();
    EXPECT_EQ(ds.recordCount(), 1);
}

TEST(DataSetEditing, EditOnAnEmptyDataSetAppends) {
    DataSet ds;
    Fill(ds, {{"A", FieldType::Integer}}, {});
    // With no row to edit, the call starts a new one; callers need not check for an empty dataset
    // first.
    ds.edit();
    EXPECT_EQ(ds.state(), DataSet::State::Insert);
    ds.fieldByName("A").setValue(1);
    ds.post();
    EXPECT_EQ(ds.recordCount(), 1);
}

TEST_F(QuadroRows, DeleteMakesTheNextRowCurrent) {
    ASSERT_TRUE(ds.locate("ID", {2}));
    ds.deleteRecord();
    EXPECT_EQ(ds.fieldByName("ID").asInteger(), 3);
    EXPECT_THAT(Labels(ds), ElementsAre(1, 3, 4, 5));
}

TEST_F(QuadroRows, DeleteOrNextLoopVisitsEveryRowOnce) {
    std::vector<int> kept;
    ds.first();
    while (!ds.eof()) {
        if (ds.fieldByName("SEQ").asInteger() == 3) {
            // No next in this branch: deletion already makes the following row current. After ID 2
            // goes, ID 3 is current, and a next would skip it. Deleting ID 5, the last row, has to
            // set eof or the loop would not end.
            ds.deleteRecord();
        } else {
            kept.push_back(ds.fieldByName("ID").asInteger());
            ds.next();
        }
    }
    EXPECT_THAT(kept, ElementsAre(1, 4));
    EXPECT_THAT(Labels(ds), ElementsAre(1, 4));
}

TEST_F(QuadroRows, OnNewRecordRunsBeforeTheCallerWrites) {
    // The handler runs inside append with the new row already open for writing, so it can set
    // defaults that the caller may then overwrite.
    ds.setOnNewRecord([](DataSet& d) { d.fieldByName("QUADRO").setValue(9); });
    ds.append();
    EXPECT_EQ(ds.fieldByName("QUADRO").asInteger(), 9);
}

// --- cursor

TEST_F(QuadroRows, CursorWalksWithBofAndEofAsTheSuiteExpects) {
    ds.first();
    EXPECT_TRUE(ds.bof());
    EXPECT_FALSE(ds.eof());
    EXPECT_EQ(ds.recNo(), 1);
    // Going to the last row sets eof although a row is current; prior clears it by moving to ID 4.
    ds.last();
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.recNo(), 5);
    ds.prior();
    EXPECT_FALSE(ds.eof());
    EXPECT_EQ(ds.fieldByName("ID").asInteger(), 4);
    ds.first();
    // Moving back from the first row keeps it current and sets bof, so the field can still be
    // read.
    ds.prior();
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(ds.fieldByName("ID").asInteger(), 1);
}

TEST(DataSetCursor, AnEmptyDataSetIsAtBothEndsAndReadsNull) {
    DataSet ds;
    Fill(ds, {{"A", FieldType::Integer}}, {});
    EXPECT_TRUE(ds.eof());
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(ds.recNo(), 0);
    // Reading without a current row gives null, while deleting without one is an error.
    EXPECT_TRUE(ds.fieldByName("A").isNull());
    EXPECT_THROW(ds.deleteRecord(), DataSetError);
}

TEST_F(QuadroRows, ForEachVisitsVisibleRowsAndRestoresTheCursor) {
    ds.setFilter("SEQ = 3");
    ds.setFiltered(true);
    // The filter leaves IDs 2, 3 and 5 with the cursor on ID 2, so one step lands on ID 3, the row
    // to which forEach must return.
    ds.next();  // on ID 3
    std::vector<int> seen;
    ds.forEach([&](DataSet& d) {
        seen.push_back(d.fieldByName("ID").asInteger());
        // The callback never posts: each edit is posted when the loop moves on, the last one
        // included.
        d.edit();
        d.fieldByName("ACUMULADO").setValue(1.0);
    });
    EXPECT_THAT(seen, ElementsAre(2, 3, 5));
    EXPECT_EQ(ds.fieldByName("ID").asInteger(), 3);
    EXPECT_DOUBLE_EQ(ds.fieldByName("ACUMULADO").asFloat(), 1.0);  // edits were posted
}

// --- locate

TEST_F(QuadroRows, LocateComparesExactValuesAsTheFieldsTypes) {
    struct Case {
        const char* fields;
        std::vector<Variant> values;
        int found;  // ID, 0 when not found
    };
    // When several rows match, the first in the current order wins: QUADRO 1 with SEQ 3 fits IDs
    // 2, 3 and 5 and finds 2. A text that cannot become the type of the field, such as abc for
    // SEQ, finds nothing and does not throw.
    const Case cases[] = {
        {"QUADRO;SEQ", {1, 3}, 2},
        {"SEQ", {"0003"}, 2},            // a numeric text finds the integer
        {"quadro;receita", {1, "11"}, 3},  // names ignore case
        {"RECEITA", {"1"}, 0},           // no prefix match
        {"RECEITA", {"11 "}, 0},         // blanks count
        {"RECEITA", {Variant()}, 2},     // null finds null
        {"SEQ", {"abc"}, 0},
        {"ACUMULADO", {5.5}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Starting from ID 5 shows two things: the search begins at the first row and not at the
        // cursor, and a failed one leaves the cursor where it was.
        ds.last();
        EXPECT_EQ(ds.locate(c.fields, c.values), c.found != 0);
        EXPECT_EQ(ds.fieldByName("ID").asInteger(), c.found != 0 ? c.found : 5);  // not found: cursor stays
    }
    // The number of values must equal the number of field names; a mismatch is an error, not a
    // search on the first field.
    EXPECT_THROW(ds.locate("QUADRO;SEQ", {1}), DataSetError);
}

TEST_F(QuadroRows, LocateSearchesOnlyVisibleRowsInIndexOrder) {
    ds.setIndexFieldNames("RECEITA");
    ASSERT_TRUE(ds.locate("SEQ", {3}));
    EXPECT_EQ(ds.fieldByName("ID").asInteger(), 2);  // null RECEITA sorts first
    // This hides ID 5 and also ID 2, whose null RECEITA does not satisfy the comparison. Of the
    // rows with SEQ 3 only ID 3 is left.
    ds.setFilter("RECEITA <> '10'");
    ds.setFiltered(true);
    ASSERT_TRUE(ds.locate("SEQ", {3}));
    EXPECT_EQ(ds.fieldByName("ID").asInteger(), 3);
    EXPECT_FALSE(ds.locate("ID", {5}));
}

// --- index

TEST_F(QuadroRows, IndexIsStableAndPutsNullsFirst) {
    // ID 4 has the key 1;2, IDs 2, 3 and 5 share 1;3, and ID 1 has 2;61.
    ds.setIndexFieldNames("QUADRO;SEQ");
    EXPECT_THAT(Labels(ds), ElementsAre(4, 2, 3, 5, 1));  // equal keys keep insertion order
    ds.setIndexFieldNames("RECEITA");
    EXPECT_THAT(Labels(ds), ElementsAre(2, 5, 3, 4, 1));
    ds.setIndexFieldNames("");
    EXPECT_THAT(Labels(ds), ElementsAre(1, 2, 3, 4, 5));
    // An unknown field refuses the whole list, so the index set just before, here none, stays in
    // force.
    EXPECT_THROW(ds.setIndexFieldNames("QUADRO;NADA"), DataSetError);
    EXPECT_TRUE(ds.indexFieldNames().empty());
}

TEST_F(QuadroRows, AnEditedRowMovesToItsNewPlaceOnPost) {
    ds.setIndexFieldNames("SEQ");
    ASSERT_TRUE(ds.locate("ID", {1}));  // SEQ 61, last
    ds.edit();
    ds.fieldByName("SEQ").setValue(1);
    ds.post();
    // The cursor follows the posted row to its new place: SEQ 1 sorts before the 2 of ID 4, so the
    // row moves from last to first.
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_THAT(Labels(ds), ElementsAre(1, 4, 2, 3, 5));
}

TEST(DataSetIndex, RowsAppendedLaterTakeTheirPlaceAfterEqualKeys) {
    DataSet ds;
    Fill(ds, {{"ID", FieldType::Integer}, {"SEQ", FieldType::Integer}}, {});
    ds.setIndexFieldNames("SEQ");
    // ID 3 is added with the same SEQ 21 as ID 1 and goes behind it but before ID 2, whose SEQ is
    // 30, though ID 2 was added earlier.
    for (const auto& [id, seq] : {std::pair{1, 21}, {2, 30}, {3, 21}, {4, 1}}) {
        ds.append();
        ds.fieldByName("ID").setValue(id);
        ds.fieldByName("SEQ").setValue(seq);
        ds.post();
    }
    EXPECT_THAT(Labels(ds), ElementsAre(4, 1, 3, 2));
}

// --- copies and second cursors

TEST_F(QuadroRows, CloneCursorSharesRowsButNotPositionFilterOrIndex) {
    ds.setFilter("SEQ = 3");
    ds.setFiltered(true);
    ds.setIndexFieldNames("RECEITA");
    // The new cursor starts with no filter and no index, so it sees all five rows in insertion
    // order whatever the first one shows.
    auto clone = ds.cloneCursor();
    EXPECT_THAT(Labels(*clone), ElementsAre(1, 2, 3, 4, 5));
    ASSERT_TRUE(clone->locate("ID", {1}));  // moves row 1 into the first cursor's filter
    clone->edit();
    clone->fieldByName("SEQ").setValue(3);
    clone->post();
    // ID 1 now has SEQ 3 and passes the filter; its RECEITA 17 puts it after the null, 10 and 11
    // of the others.
    EXPECT_THAT(Labels(ds), ElementsAre(2, 5, 3, 1));  // the first cursor sees the change, in its own order
    // The new row has no SEQ, so it fails the filter of the first cursor and appears there only
    // once filtering is off.
    clone->append();
    clone->fieldByName("ID").setValue(6);
    clone->post();
    EXPECT_EQ(ds.recordCount(), 4);  // filtered out
    ds.setFiltered(false);
    EXPECT_EQ(ds.recordCount(), 6);
}

TEST(DataSetCopy, CloneOutlivesTheOriginal) {
    std::unique_ptr<DataSet> clone;
    {
        DataSet ds;
        Fill(ds, {{"ID", FieldType::Integer}}, {{1}, {2}});
        // The rows must stay alive while any cursor uses them; the original is destroyed at the
        // end of this block.
        clone = ds.cloneCursor();
    }
    EXPECT_THAT(Labels(*clone), ElementsAre(1, 2));
}

TEST_F(QuadroRows, AppendAllFromCopiesEveryRowByFieldName) {
    ds.setFilter("SEQ = 3");
    ds.setFiltered(true);  // ignored by the copy
    DataSet target("cdsQ9A2");
    // SEQ and ID are declared in the opposite order to the source, so a copy by position would mix
    // them up. EXTRA has no counterpart there and stays null.
    target.addFieldDef("SEQ", FieldType::Integer);
    target.addFieldDef("ID", FieldType::Integer);
    target.addFieldDef("EXTRA", FieldType::String, 5);
    target.createDataSet();
    target.appendAllFrom(ds);
    EXPECT_THAT(Labels(target), ElementsAre(1, 2, 3, 4, 5));
    target.last();
    EXPECT_EQ(target.fieldByName("SEQ").asInteger(), 3);
    EXPECT_TRUE(target.fieldByName("EXTRA").isNull());

    DataSet fresh;
    fresh.appendAllFrom(ds);  // no definitions: takes the source's
    EXPECT_EQ(fresh.fieldDefs().size(), 5u);
    EXPECT_EQ(fresh.recordCount(), 5);
    // The copy must cover only the rows present at the start; following the rows it adds itself
    // would never end.
    fresh.appendAllFrom(fresh);  // itself: doubles, ends
    EXPECT_EQ(fresh.recordCount(), 10);
}

TEST_F(QuadroRows, CopyFromReplacesDefinitionsAndRows) {
    DataSet other;
    Fill(other, {{"X", FieldType::String, 2}}, {{"a"}});
    // The previous field X and its row are discarded, unlike appendAllFrom, which keeps the
    // target's own definitions when it has them.
    other.copyFrom(ds);
    EXPECT_EQ(other.fieldIndex("X"), -1);
    EXPECT_THAT(Labels(other), ElementsAre(1, 2, 3, 4, 5));
    other.first();
    other.edit();
    other.fieldByName("ID").setValue(100);
    other.post();
    EXPECT_THAT(Labels(ds), ElementsAre(1, 2, 3, 4, 5));  // a copy, not shared rows
}


// A note type of the test's own, with a number to tell one note from another after copying.
struct NotaTeste : CellNote {
    explicit NotaTeste(int n) : n(n) {}
    int n;
};

int NotaDe(DataSet& dataset, const char* campo) {
    const auto* nota = dynamic_cast<const NotaTeste*>(dataset.fieldByName(campo).note().get());
    // Zero means no note, or a note of another type, so the tests must give their notes other
    // numbers.
    return nota ? nota->n : 0;
}

TEST(DataSetNotes, ANoteStaysWithItsValueThroughEditsAndCopiesAndGoesWhenTheValueIsRewritten) {
    DataSet dataset("cdsNotas");
    test::Fill(dataset, {{"ID", FieldType::Integer}, {"VALOR", FieldType::Double}, {"OUTRO", FieldType::Double}},
               {{1, 10.0, 1.0}, {2, 20.0, 2.0}});
    dataset.first();
    dataset.edit();
    dataset.fieldByName("VALOR").setNote(std::make_shared<NotaTeste>(7));
    dataset.post();
    dataset.edit();
    // Writing another field of the same row must not disturb the note on VALOR.
    dataset.fieldByName("OUTRO").setValue(5.0);  // another field of the row
    dataset.post();
    EXPECT_EQ(NotaDe(dataset, "VALOR"), 7);
    EXPECT_EQ(NotaDe(dataset, "OUTRO"), 0);
    // The row id allows a note to be looked up without moving the cursor. It stays the same
    // through later edits, so it is used again at the end, after the note has gone.
    const std::uint64_t linha = dataset.rowId();
    EXPECT_EQ(dynamic_cast<const NotaTeste&>(*dataset.noteOf(linha, "valor")).n, 7);

    DataSet copia;
    copia.copyFrom(dataset);
    copia.first();
    EXPECT_EQ(NotaDe(copia, "VALOR"), 7);
    DataSet acrescida;
    acrescida.appendAllFrom(dataset);
    acrescida.first();
    EXPECT_EQ(NotaDe(acrescida, "VALOR"), 7);

    dataset.edit();
    // The replacement note belongs to the pending edit, so cancelling discards it and note 7 is
    // back.
    dataset.fieldByName("VALOR").setNote(std::make_shared<NotaTeste>(8));
    dataset.cancel();
    EXPECT_EQ(NotaDe(dataset, "VALOR"), 7);
    dataset.edit();
    // A note describes the value it was set on, so writing a new value drops it.
    dataset.fieldByName("VALOR").setValue(11.0);
    dataset.post();
    EXPECT_EQ(NotaDe(dataset, "VALOR"), 0);
    EXPECT_EQ(dataset.noteOf(linha, "VALOR"), nullptr);
}

}  // namespace
}  // namespace vestrana
