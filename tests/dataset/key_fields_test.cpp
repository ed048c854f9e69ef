// The suite's key conventions on every new row: the "DB" field and the
// temporary negative "PK_" key.
#include "dataset/key_fields.h"

#include <set>

#include <gtest/gtest.h>

#include "dataset_test_support.h"

namespace vestrana {
namespace {

using test::Fill;

// Checks how the key and "DB" columns are recognised by name, and what a data set puts into them
// when a row is appended. The detection tests pass bare definitions built by Named to free
// functions. The rule tests open a DataSet first, append, and read the fields while the new row is
// still pending. The session number and the new-record handler have to be set before append,
// because that call settles the values.
std::vector<FieldDef> Named(std::initializer_list<const char*> names) {
    std::vector<FieldDef> defs;
    for (const char* name : names) defs.push_back({name, FieldType::Integer});
    return defs;
}

TEST(KeyFieldDetection, FirstPkFieldOtherThanTheTwoExceptions) {
    struct Case {
        std::vector<FieldDef> defs;
        const char* key;
        const char* database;
    };
    // In the first case NOME has no prefix and PK_ORIGEM is an exception, so PK_TAB_TRANSP_WEB
    // wins over the later PK_OUTRA by definition order. Matching ignores case, but the name comes
    // back as it was defined, "pk_id" and "db". PKX and XPK_A fail because "PK_" must stand whole
    // at the start, and a missing field gives an empty name.
    const Case cases[] = {
        {Named({"NOME", "PK_ORIGEM", "PK_TAB_TRANSP_WEB", "PK_OUTRA"}), "PK_TAB_TRANSP_WEB", ""},
        {Named({"PK_AD_REQ", "pk_id", "db"}), "pk_id", "db"},
        {Named({"PK_AD_REQ", "PK_ORIGEM"}), "", ""},
        {Named({"CODIGO", "DBX", "DB"}), "", "DB"},
        {Named({"PKX", "XPK_A"}), "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyFieldName(c.defs), c.key);
        EXPECT_EQ(DatabaseFieldName(c.defs), c.database);
    }
}

TEST(KeyFieldDetection, ColumnsTheDatabaseFills) {
    // The two exceptions of the key search do count here, and surrounding blanks are ignored as
    // well as case.
    for (const char* name : {"PK_X", "pk_origem", " PK_AD_REQ ", "DB", " db "}) EXPECT_TRUE(IsFilledByDatabase(name)) << name;
    for (const char* name : {"PKX", "DBX", "CODIGO", "X_PK_"}) EXPECT_FALSE(IsFilledByDatabase(name)) << name;
}

TEST(KeyRules, ANewRowGetsTheSessionDatabaseNumberMinusOneByDefault) {
    DataSet ds;
    Fill(ds, Named({"CODIGO", "DB"}), {});
    ds.append();
    EXPECT_EQ(ds.fieldByName("DB").asInteger(), -1);
    // The pending row goes first, so the 7 below can only come from a fresh append after the
    // number was set.
    ds.cancel();
    ds.setSessionDatabaseNumber(7);
    ds.append();
    EXPECT_EQ(ds.fieldByName("DB").asInteger(), 7);
}

// The number belongs to the rows: a second cursor and a reload keep it, and
// another dataset is not affected.
TEST(KeyRules, TheSessionDatabaseNumberStaysWithTheRows) {
    DataSet ds;
    DataSet other;
    Fill(ds, Named({"CODIGO", "DB"}), {});
    Fill(other, Named({"CODIGO", "DB"}), {});
    ds.setSessionDatabaseNumber(4);
    const auto second = ds.cloneCursor();
    second->append();
    EXPECT_EQ(second->fieldByName("DB").asInteger(), 4);
    second->cancel();
    // DB moves from the second column to the first, so the reload also shows that the field is
    // found again by name.
    ds.replaceContent(Named({"DB", "NOME"}), {});
    ds.append();
    EXPECT_EQ(ds.fieldByName("DB").asInteger(), 4);
    other.append();
    EXPECT_EQ(other.fieldByName("DB").asInteger(), -1);
}

TEST(KeyRules, ValuesSetByTheNewRecordHandlerStay) {
    DataSet ds;
    Fill(ds, Named({"PK_ID", "DB"}), {});
    // The handler's 3 must win over the default -1, so the rules may fill DB only where the
    // handler left it alone.
    ds.setOnNewRecord([](DataSet& d) {
        d.fieldByName("DB").setValue(3);
        d.fieldByName("PK_ID").setValue(42);
    });
    ds.append();
    EXPECT_EQ(ds.fieldByName("DB").asInteger(), 3);
    EXPECT_EQ(ds.fieldByName("PK_ID").asInteger(), 42);  // positive: left to the database
}

TEST(KeyRules, TemporaryKeysAreNegativeAndNeverShared) {
    DataSet ds;
    ds.addFieldDef("PK_ORIGEM", FieldType::LargeInt);
    ds.addFieldDef("PK_TAB", FieldType::LargeInt);
    ds.createDataSet();
    std::set<long long> keys;
    // Posting inside the loop makes earlier keys stored rows that the next draw has to avoid; one
    // repeat would leave the set below 300.
    for (int i = 0; i < 300; ++i) {
        ds.append();
        EXPECT_TRUE(ds.fieldByName("PK_ORIGEM").isNull());
        const long long key = ds.fieldByName("PK_TAB").asLargeInt();
        EXPECT_LT(key, 0);
        // The field is a LargeInt, yet the key stays within the range of a signed 32-bit integer.
        EXPECT_GE(key, -2147483647LL);
        keys.insert(key);
        ds.fieldByName("PK_ORIGEM").setValue(i);
        ds.post();
    }
    EXPECT_EQ(keys.size(), 300u);
}

TEST(KeyRules, ANegativeKeyAlreadyStoredIsDrawnAgain) {
    DataSet ds;
    Fill(ds, Named({"PK_ID"}), {{-5}, {-6}});
    // The handler proposes a key that the first stored row already holds, so append has to replace
    // it, and the replacement must miss -6 too.
    ds.setOnNewRecord([](DataSet& d) { d.fieldByName("PK_ID").setValue(-5); });
    ds.append();
    const int key = ds.fieldByName("PK_ID").asInteger();
    EXPECT_LT(key, 0);
    EXPECT_NE(key, -5);
    EXPECT_NE(key, -6);
    // Changing the handler does not touch the row already pending; it takes effect at the append
    // after the cancel.
    ds.setOnNewRecord([](DataSet& d) { d.fieldByName("PK_ID").setValue(-7); });
    ds.cancel();
    ds.append();
    EXPECT_EQ(ds.fieldByName("PK_ID").asInteger(), -7);  // free: kept
}

TEST(KeyRules, AFailingStepLeavesTheRowUsable) {
    DataSet ds;
    ds.addFieldDef("DB", FieldType::Date);  // the number does not fit: swallowed
    ds.addFieldDef("PK_ID", FieldType::Integer);
    ds.createDataSet();
    ds.append();
    EXPECT_TRUE(ds.fieldByName("DB").isNull());
    EXPECT_LT(ds.fieldByName("PK_ID").asInteger(), 0);
    ds.post();
    EXPECT_EQ(ds.recordCount(), 1);
}

TEST(KeyRules, TheDataSetKnowsItsKeyAndDatabaseFields) {
    DataSet ds;
    Fill(ds, Named({"PK_ORIGEM", "PK_TAB_TRANSP_WEB", "DB"}), {});
    EXPECT_EQ(ds.keyFieldName(), "PK_TAB_TRANSP_WEB");
    EXPECT_EQ(ds.databaseFieldName(), "DB");
    ds.close();
    ds.clearFieldDefs();
    // The name follows the current definitions, so nothing remembered from the closed data set may
    // survive here.
    EXPECT_EQ(ds.keyFieldName(), "");
}

}  // namespace
}  // namespace vestrana
