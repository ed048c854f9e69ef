// Query results into datasets: field definitions from the columns, the
// suite's required-field rule, and the session's ":DB" parameter.
#include "data/dataset_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/errors.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using ::testing::HasSubstr;

// Gives each test a table with one column for each kind of value the loader maps, and three rows
// that differ in database number and in nulls.
class DataSetLoader : public ::testing::Test {
protected:
    test::TestDatabase db;
    DataSet ds{"cdsTeste"};

    void SetUp() override {
        // PK_TESTE, DB and NOME are all NOT NULL, but just NOME should become a required field.
        // PK_ORIGEM shares the PK_ prefix and is nullable.
        db.exec(
            "CREATE TABLE TESTE_CARGA (PK_TESTE INTEGER NOT NULL, DB INTEGER NOT NULL, PK_ORIGEM INTEGER, "
            "NOME VARCHAR(40) NOT NULL, CODIGO CHAR(6), QTD SMALLINT, TOTAL BIGINT, VALOR NUMERIC(14,2), "
            "FATOR NUMERIC(18,6), TAXA DOUBLE PRECISION, DATA DATE, MOMENTO TIMESTAMP, ATIVO BOOLEAN, "
            "OBS BLOB SUB_TYPE TEXT, ARQUIVO BLOB SUB_TYPE BINARY)");
        const char* insert =
            "INSERT INTO TESTE_CARGA (PK_TESTE, DB, NOME, CODIGO, QTD, TOTAL, VALOR, FATOR, TAXA, DATA, MOMENTO, "
            "ATIVO, OBS, ARQUIVO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
        // PK_ORIGEM is left out of the insert and stays null even in this full row. Rows 1 and 3
        // belong to database 7 and row 2 to database 8, which the parameter test relies on.
        db.exec(insert, {1, 7, "JOSÉ CONCEIÇÃO", "AB", 3, 9000000000LL, Currency{12345600}, 0.123456, 2.5,
                         Date{2026, 3, 1}, DateTime{Date{2026, 3, 1}, 14, 5, 9}, true, "observação", Bytes{"\x01\x02"}});
        db.exec(insert, {2, 8, "MARIA", Variant(), Variant(), Variant(), Variant(), Variant(), Variant(), Variant(),
                         Variant(), false, Variant(), Variant()});
        db.exec(insert, {3, 7, "ANA", "CD", 5, Variant(), Variant(), Variant(), Variant(), Variant(), Variant(),
                         Variant(), Variant(), Variant()});
    }

    // Walks the dataset from the first record and leaves it at the end, so a caller that needs a
    // given record must move there again.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (ds.first(); !ds.eof(); ds.next()) names.push_back(ds.fieldByName("NOME").asString());
        return names;
    }
};

TEST_F(DataSetLoader, FieldsFollowTheColumns) {
    LoadDataSet(ds, db.connection(), "SELECT * FROM TESTE_CARGA ORDER BY PK_TESTE");
    struct Expected {
        const char* name;
        FieldType type;
        int size;
        bool required;
    };
    // Only strings carry a size, counted in declared characters. The scale decides how a NUMERIC
    // arrives: two decimals give Currency, six give Double.
    const Expected expected[] = {
        {"PK_TESTE", FieldType::Integer, 0, false},  // NOT NULL, but the database fills it
        {"DB", FieldType::Integer, 0, false},        // likewise
        {"PK_ORIGEM", FieldType::Integer, 0, false}, {"NOME", FieldType::String, 40, true},
        {"CODIGO", FieldType::String, 6, false},     {"QTD", FieldType::Integer, 0, false},
        {"TOTAL", FieldType::LargeInt, 0, false},    {"VALOR", FieldType::Currency, 0, false},
        {"FATOR", FieldType::Double, 0, false},      {"TAXA", FieldType::Double, 0, false},
        {"DATA", FieldType::Date, 0, false},         {"MOMENTO", FieldType::DateTime, 0, false},
        {"ATIVO", FieldType::Boolean, 0, false},     {"OBS", FieldType::Memo, 0, false},
        {"ARQUIVO", FieldType::Blob, 0, false},
    };
    // The loop indexes fieldDefs by the expected list, so a shorter result must stop the test
    // first.
    ASSERT_EQ(ds.fieldDefs().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        const FieldDef& def = ds.fieldDefs()[i];
        EXPECT_EQ(def.name, expected[i].name);
        EXPECT_EQ(def.type, expected[i].type);
        EXPECT_EQ(def.size, expected[i].size);
        EXPECT_EQ(def.required, expected[i].required);
    }
    EXPECT_EQ(ds.keyFieldName(), "PK_TESTE");
}

TEST_F(DataSetLoader, ValuesArriveAsTheFieldsTypes) {
    LoadDataSet(ds, db.connection(), "SELECT * FROM TESTE_CARGA ORDER BY PK_TESTE");
    ASSERT_EQ(ds.recordCount(), 3);
    ds.first();
    EXPECT_EQ(ds.fieldByName("NOME").asString(), "JOSÉ CONCEIÇÃO");
    // Firebird pads CHAR columns with blanks, and the loader keeps them: "AB" in a CHAR(6) arrives
    // with four spaces.
    EXPECT_EQ(ds.fieldByName("CODIGO").asString(), "AB    ");
    EXPECT_EQ(ds.fieldByName("TOTAL").asLargeInt(), 9000000000LL);
    EXPECT_EQ(ds.fieldByName("VALOR").asCurrency().scaled, 12345600);
    EXPECT_DOUBLE_EQ(ds.fieldByName("FATOR").asFloat(), 0.123456);
    // The parentheses keep the macro from splitting the date at its commas.
    EXPECT_EQ(ds.fieldByName("DATA").asDate(), (Date{2026, 3, 1}));
    EXPECT_EQ(ds.fieldByName("MOMENTO").asDateTime().hour, 14);
    EXPECT_TRUE(ds.fieldByName("ATIVO").asBoolean());
    EXPECT_EQ(ds.fieldByName("OBS").asString(), "observação");
    EXPECT_EQ(ds.fieldByName("ARQUIVO").value().asBytes().data, "\x01\x02");
    ds.next();
    // Row 2 stores nulls here; they must stay null rather than turn into zero.
    EXPECT_TRUE(ds.fieldByName("VALOR").isNull());
    EXPECT_TRUE(ds.fieldByName("PK_ORIGEM").isNull());
}

TEST_F(DataSetLoader, ANewRowNeedsNoKeyNorDatabaseButTheOtherRequiredColumns) {
    LoadDataSet(ds, db.connection(), "SELECT PK_TESTE, DB, NOME FROM TESTE_CARGA");
    ds.append();
    EXPECT_LT(ds.fieldByName("PK_TESTE").asInteger(), 0);  // temporary key
    EXPECT_EQ(ds.fieldByName("DB").asInteger(), -1);        // no multi-database session
    // Clearing both values makes the post below prove that null is accepted in these two NOT NULL
    // columns.
    ds.fieldByName("PK_TESTE").clear();
    ds.fieldByName("DB").clear();
    ds.fieldByName("NOME").setValue("NOVO");
    ds.post();
    // This second row gets no NOME, so its post has to fail and the message has to name that
    // field.
    ds.append();
    try {
        ds.post();
        FAIL();
    } catch (const DataSetError& e) {
        EXPECT_THAT(e.what(), HasSubstr("'NOME'"));
    }
}

TEST_F(DataSetLoader, TheDbParameterTakesTheSessionsDatabaseNumber) {
    ds.setSessionDatabaseNumber(7);
    LoadDataSet(ds, db.connection(), "SELECT NOME FROM TESTE_CARGA WHERE DB = :DB ORDER BY PK_TESTE");
    EXPECT_EQ(Names(), (std::vector<std::string>{"JOSÉ CONCEIÇÃO", "ANA"}));

    // The :DB inside the string and the one inside the comment must stay text; the lower-case one
    // outside them is bound. The values go in as ANA, 7, 1, with the session's number between the
    // two supplied ones. Database 7 holds rows 1 and 3; row 3 is ANA, which leaves row 1 with QTD
    // 3.
    LoadDataSet(ds, db.connection(),
                "SELECT NOME, ':DB' AS TEXTO FROM TESTE_CARGA /* :DB */ WHERE NOME <> ? AND DB = :db AND QTD > ?",
                {"ANA", 1});
    EXPECT_EQ(Names(), (std::vector<std::string>{"JOSÉ CONCEIÇÃO"}));
    // Names has run to the end of the dataset, but the field still reads from the last record,
    // here the only one.
    EXPECT_EQ(ds.fieldByName("TEXTO").asString(), ":DB");

    // The number is taken at each load, so changing it affects the next query and not the records
    // already held.
    ds.setSessionDatabaseNumber(8);
    LoadDataSet(ds, db.connection(), "SELECT NOME FROM TESTE_CARGA WHERE DB = :DB");
    EXPECT_EQ(Names(), (std::vector<std::string>{"MARIA"}));
}

TEST_F(DataSetLoader, RepeatedColumnNamesGetASuffix) {
    // The second CODIGO becomes CODIGO_1. Firebird turns the unquoted alias codigo_1 into upper
    // case, so it collides with that new name and gets a further suffix, CODIGO_1_1.
    LoadDataSet(ds, db.connection(), "SELECT CODIGO, NOME, CODIGO, NOME AS codigo_1 FROM TESTE_CARGA");
    std::vector<std::string> names;
    for (const FieldDef& def : ds.fieldDefs()) names.push_back(def.name);
    EXPECT_EQ(names, (std::vector<std::string>{"CODIGO", "NOME", "CODIGO_1", "CODIGO_1_1"}));
}

TEST_F(DataSetLoader, AFailedQueryLeavesTheDataSetAsItWas) {
    LoadDataSet(ds, db.connection(), "SELECT NOME FROM TESTE_CARGA WHERE PK_TESTE = ?", {2});
    // Three ways to fail: a column the server does not know, a missing parameter value and one
    // value too many. The server's refusal is an fb::Error, the wrong counts an AppError.
    EXPECT_THROW(LoadDataSet(ds, db.connection(), "SELECT NADA FROM TESTE_CARGA"), fb::Error);
    EXPECT_THROW(LoadDataSet(ds, db.connection(), "SELECT NOME FROM TESTE_CARGA WHERE PK_TESTE = ?"), AppError);
    EXPECT_THROW(LoadDataSet(ds, db.connection(), "SELECT NOME FROM TESTE_CARGA", {1}), AppError);
    EXPECT_EQ(Names(), (std::vector<std::string>{"MARIA"}));
}

TEST_F(DataSetLoader, AnEmptyResultStillDefinesTheFields) {
    // The condition is never true, so the field definitions have to come from the statement's
    // columns and not from a row.
    LoadDataSet(ds, db.connection(), "SELECT PK_TESTE, NOME FROM TESTE_CARGA WHERE 1 = 0");
    EXPECT_EQ(ds.fieldDefs().size(), 2u);
    EXPECT_TRUE(ds.active());
    EXPECT_TRUE(ds.isEmpty());
}

}  // namespace
}  // namespace vestrana
