// What crosses the WIN1252 connection of an embedded database comes back as
// it went: accented Portuguese text (as a parameter and inside the statement
// text), exact NUMERIC amounts, binary and text blobs; and a refusal carries
// the engine's ISC code.
#include <gtest/gtest.h>

#include <ibase.h>

#include "data/firebird/error.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

using test::TestDatabase;

// The dashes, curly quotes, ellipsis and euro sign exist in WIN1252 but not in ISO 8859-1, so a
// conversion that confused the two sets would fail on them.
const char* const kAcentuados[] = {
    "EDUCAÇÃO INFANTIL",
    "Município de São João d'Aliança – Secretaria de Educação",
    "àáâãäçèéêëìíîïñòóôõöùúûüÀÁÂÃÇÉÊÍÓÔÕÚÜ",
    "“aspas” ‘simples’ … € º ª § °",
};

TEST(AccentRoundTrip, TextAsParameterComesBackTheSame) {
    TestDatabase db;
    int n = 0;
    for (const char* text : kAcentuados) db.exec("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES (?, ?)", {++n, text});
    // The key is text, so it is cast to sort by number: as text, '10' would come before '2'. The
    // rows must come in insertion order to match kAcentuados by index.
    const auto rows = db.connection().query("SELECT FONGRUPODESC FROM FONGRUPO ORDER BY CAST(FONGRUPO AS INTEGER)").rows;
    ASSERT_EQ(rows.size(), std::size(kAcentuados));
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i][0].asString(), kAcentuados[i]);
}

TEST(AccentRoundTrip, TextInsideTheStatementIsStoredAsWin1252) {
    TestDatabase db;
    db.exec("INSERT INTO TABSUBFUNCAO (SUBFUNCAO, NOME) VALUES ('365', 'EDUCAÇÃO INFANTIL')");
    // One byte per character on the database side: the text was converted, not stored as UTF-8.
    const auto row = db.connection()
                         .query("SELECT NOME, OCTET_LENGTH(NOME), CHAR_LENGTH(NOME) FROM TABSUBFUNCAO "
                                "WHERE NOME = 'EDUCAÇÃO INFANTIL'")
                         .rows;
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0][0].asString(), "EDUCAÇÃO INFANTIL");
    // EDUCAÇÃO has 8 characters, the space 1 and INFANTIL 8, which makes 17. In UTF-8, Ç and Ã
    // take two bytes each and the length would be 19.
    EXPECT_EQ(row[0][1].asInt(), 17);
    EXPECT_EQ(row[0][2].asInt(), 17);
}

TEST(AccentRoundTrip, NumericAmountsAreExact) {
    TestDatabase db;
    auto insert = db.connection().prepare("INSERT INTO CONDIA_TCE (DATAE, BALCO, IE, CREDI) VALUES ('2026-01-02', '621200000', 10, ?)");
    // Currency counts ten-thousandths, so 1000 is 0.1000. The column keeps two decimals, which is
    // why the larger amount below loses its last two digits when stored.
    for (int i = 0; i < 10; ++i) insert->execute({Currency{1000}});  // 0.10 each
    insert->execute({Currency{1234567890123}});                      // 123,456,789.0123 -> .01
    const auto row = db.connection()
                         .query("SELECT CAST(SUM(P.CREDI)-SUM(P.DEBIT) AS NUMERIC(14,2)) AS \"ACUMULADO\", MAX(P.CREDI) "
                                "FROM CONDIA_TCE P")
                         .rows[0];
    // Ten times 0.10 is 1.00, plus 123,456,789.01. No row sets DEBIT, yet its sum must be a
    // number: a null there would turn the whole difference into null.
    EXPECT_EQ(row[0].asCurrency(), Currency{1234567900100});  // 123,456,790.01
    EXPECT_EQ(row[1].asCurrency(), Currency{1234567890100});
}

TEST(AccentRoundTrip, BlobsComeBackByteForByte) {
    TestDatabase db;
    std::string bytes;
    // 300 times 256 is 76,800 bytes, more than the 65,535 that one blob segment can hold. Every
    // byte value occurs, zero included, so code that stopped at a terminator would cut the data
    // short.
    for (int repeat = 0; repeat < 300; ++repeat)  // several segments
        for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    db.exec("INSERT INTO LOGO (LOGO, MOSTRA) VALUES (?, 'S')", {Bytes{bytes}});
    EXPECT_EQ(db.connection().query("SELECT LOGO FROM LOGO").rows[0][0].asBytes().data, bytes);

    // Sent as a plain string, not as Bytes, so it is converted to the connection's character set.
    // The arrow has no place there and comes back as a question mark, while º and the accents
    // survive.
    const std::string text = "Relatório alterado por José:\nCÓDIGO 7 → 8\nPERÍODO 1º trimestre";
    db.exec("INSERT INTO LOG_DB (LOG) VALUES (?)", {text});
    const std::string expected = "Relatório alterado por José:\nCÓDIGO 7 ? 8\nPERÍODO 1º trimestre";  // no arrow in WIN1252
    EXPECT_EQ(db.connection().query("SELECT LOG FROM LOG_DB").rows[0][0].asString(), expected);
}

TEST(AccentRoundTrip, RefusalsCarryTheEnginesCode) {
    TestDatabase db;
    db.exec("INSERT INTO FONGRUPO (FONGRUPO) VALUES ('01')");
    try {
        db.exec("INSERT INTO FONGRUPO (FONGRUPO) VALUES ('01')");
        FAIL() << "a repeated key was accepted";
    } catch (const fb::Error& e) {
        EXPECT_TRUE(e.hasCode(isc_unique_key_violation)) << e.what();
        // The message must also name the violated constraint, since the code alone does not tell
        // which key was repeated.
        EXPECT_NE(std::string(e.what()).find("PK_FONGRUPO"), std::string::npos) << e.what();
    }
    try {
        db.connection().query("SELECT NADA FROM FONGRUPO");
        FAIL() << "an unknown column was accepted";
    } catch (const fb::Error& e) {
        // isc_dsql_error is the general code for a statement the engine cannot prepare; the SQL
        // code -206 is what singles out the unknown column.
        EXPECT_EQ(e.iscCode(), isc_dsql_error);
        EXPECT_EQ(e.sqlCode(), -206);
    }
}

}  // namespace
}  // namespace vestrana
