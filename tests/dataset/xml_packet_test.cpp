// The XML data packet: the documents the suite's other modules wrote, the
// exact form this module writes, round trips and broken documents.
#include "dataset/xml_packet.h"


#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dataset_test_support.h"
#include "support/fixtures.h"

namespace vestrana {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using test::Fill;

// Every stored row, field by field, as "NAME=value" texts (null as "NAME null").
std::vector<std::vector<std::string>> Contents(DataSet& ds) {
    // The walk leaves the cursor past the last row, so a caller that reads fields afterwards has
    // to call first() again.
    std::vector<std::vector<std::string>> rows;
    // A filter would hide rows from the comparison. It is switched off on the caller's data set
    // and not switched back on.
    ds.setFiltered(false);
    for (ds.first(); !ds.eof(); ds.next()) {
        std::vector<std::string> row;
        for (const FieldDef& def : ds.fieldDefs()) {
            const Field field = ds.fieldByName(def.name);
            // Null and empty text stay distinct: a null NOME gives "NOME null", an empty one gives
            // "NOME=".
            row.push_back(def.name + (field.isNull() ? " null" : "=" + field.asString()));
        }
        rows.push_back(row);
    }
    return rows;
}

void ExpectSameDefinitions(const DataSet& a, const DataSet& b) {
    // The size check guards the indexing of b below. A fatal assertion leaves this helper alone,
    // so the calling test still goes on to its next statement.
    ASSERT_EQ(a.fieldDefs().size(), b.fieldDefs().size());
    for (std::size_t i = 0; i < a.fieldDefs().size(); ++i) {
        EXPECT_EQ(a.fieldDefs()[i].name, b.fieldDefs()[i].name);
        EXPECT_EQ(a.fieldDefs()[i].type, b.fieldDefs()[i].type);
        EXPECT_EQ(a.fieldDefs()[i].size, b.fieldDefs()[i].size);
        EXPECT_EQ(a.fieldDefs()[i].required, b.fieldDefs()[i].required);
    }
}

TEST(XmlPacketFixtures, AMissingFixtureIsNamedNotTakenForABrokenDocument) {
    try {
        // An empty text returned here would later surface as an invalid document, which is why the
        // helper has to throw and name the file itself.
        test::ReadFixture("NAO_EXISTE.XML");
        FAIL() << "a missing fixture must fail";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("NAO_EXISTE.XML"));
        EXPECT_THAT(error.what(), HasSubstr("missing"));
    }
}

TEST(XmlPacketFixtures, SignatureDocumentOfTheCurrentLayout) {
    DataSet ds("CdsAssinatura");
    LoadFromXmlPacket(ds, test::ReadFixture("ASSINATURA_RELATORIO_ENSINO.XML"));
    // Fatal, because the checks below index the definitions up to 16.
    ASSERT_EQ(ds.fieldDefs().size(), 17u);
    EXPECT_EQ(ds.fieldDefs()[0].name, "COD_EMPRESA");
    EXPECT_EQ(ds.fieldDefs()[0].size, 6);
    EXPECT_EQ(ds.fieldDefs()[1].type, FieldType::Boolean);
    EXPECT_EQ(ds.fieldDefs()[12].type, FieldType::Integer);
    EXPECT_EQ(ds.fieldDefs()[16].name, "CODLO");
    ASSERT_EQ(ds.recordCount(), 3);
    ds.first();
    // Accented letters must arrive in the same encoding as the literals of this source.
    EXPECT_EQ(ds.fieldByName("NOME_CENTRO").asString(), "JOSÉ ROBERTO CONCEIÇÃO");
    EXPECT_EQ(ds.fieldByName("CARGO_DIREITA").asString(), "SECRETÁRIO DE FINANÇAS");
    EXPECT_FALSE(ds.fieldByName("FAZ_DIREITA").asBoolean());
    EXPECT_EQ(ds.fieldByName("TIPO_DIREITA").asInteger(), 5);
    // A field without a value in the row reads as null, not as an empty text.
    EXPECT_TRUE(ds.fieldByName("CODLO").isNull());
    ds.next();
    EXPECT_EQ(ds.fieldByName("NOME_DIREITA").asString(), "LÚCIA HELENA D'ÁVILA");
    EXPECT_TRUE(ds.fieldByName("NOME_CENTRO").isNull());
    EXPECT_TRUE(ds.fieldByName("FAZ_DIREITA").asBoolean());
    ds.next();
    EXPECT_EQ(ds.fieldByName("COD_EMPRESA").asString(), "2");
    EXPECT_TRUE(ds.fieldByName("NOME_ESQUERDA").isNull());
}

TEST(XmlPacketFixtures, SignatureDocumentOfTheOlderLayout) {
    DataSet ds;
    LoadFromXmlPacket(ds, test::ReadFixture("ASSINATURA_RELATORIO_ENSINO_LAYOUT_ANTIGO.XML"));
    EXPECT_EQ(ds.fieldDefs().size(), 13u);
    // The definitions come from the document alone: a column of the newer layout is not added to
    // an older one.
    EXPECT_FALSE(ds.hasField("CODLO"));
    ASSERT_EQ(ds.recordCount(), 1);
    // Loading leaves the cursor on the first row, so no first() is needed before reading.
    EXPECT_EQ(ds.fieldByName("NOME_ESQUERDA").asString(), "JOÃO DA SILVA");
}

TEST(XmlPacketFixtures, WrittenBackTheyReadTheSame) {
    for (const char* name : {"ASSINATURA_RELATORIO_ENSINO.XML", "ASSINATURA_RELATORIO_ENSINO_LAYOUT_ANTIGO.XML"}) {
        SCOPED_TRACE(name);
        DataSet original, copy;
        LoadFromXmlPacket(original, test::ReadFixture(name));
        // The comparison is between data sets, not texts, so the written document may differ in
        // form from the fixture as long as definitions and values agree.
        LoadFromXmlPacket(copy, SaveToXmlPacket(original));
        ExpectSameDefinitions(original, copy);
        EXPECT_EQ(Contents(original), Contents(copy));
    }
}

TEST(XmlPacketWriting, TheFormTheSuiteWrites) {
    DataSet ds;
    // The first row gives each type a value whose written form is easy to get wrong; the second
    // separates an empty text from nulls. Currency{125000} holds four decimals and becomes 12.5,
    // 120 milliseconds follow the seconds without a separator as 09120, and the bytes "abcd"
    // become the Base64 text YWJjZA==. In the second row COD="" is written, while the null fields
    // have no attribute at all.
    Fill(ds,
         {{"COD", FieldType::String, 6, true}, {"ATIVO", FieldType::Boolean}, {"N", FieldType::Integer},
          {"VALOR", FieldType::Currency}, {"DATA", FieldType::Date}, {"QUANDO", FieldType::DateTime},
          {"TOTAL", FieldType::Double}, {"GRANDE", FieldType::LargeInt}, {"OBS", FieldType::Memo},
          {"LOGO", FieldType::Blob}},
         {{"1", true, 7, Currency{125000}, Date{2026, 3, 1}, DateTime{Date{2026, 3, 1}, 14, 5, 9, 120}, -2.5,
           9000000000LL, "a<b & \"c\"", Bytes{"abcd"}},
          {"", false, Variant(), Variant(), Variant(), Variant(), Variant(), Variant(), Variant(), Variant()}});
    // The whole text is compared, so attribute order, the two blanks after the declaration and the
    // final line break are part of the contract.
    EXPECT_EQ(SaveToXmlPacket(ds),
              "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
              "<FIELD attrname=\"COD\" fieldtype=\"string\" WIDTH=\"6\" required=\"true\"/>"
              "<FIELD attrname=\"ATIVO\" fieldtype=\"boolean\"/>"
              "<FIELD attrname=\"N\" fieldtype=\"i4\"/>"
              "<FIELD attrname=\"VALOR\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
              "<FIELD attrname=\"DATA\" fieldtype=\"date\"/>"
              "<FIELD attrname=\"QUANDO\" fieldtype=\"dateTime\"/>"
              "<FIELD attrname=\"TOTAL\" fieldtype=\"r8\"/>"
              "<FIELD attrname=\"GRANDE\" fieldtype=\"i8\"/>"
              "<FIELD attrname=\"OBS\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>"
              "<FIELD attrname=\"LOGO\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/>"
              "</FIELDS><PARAMS/></METADATA><ROWDATA>"
              "<ROW COD=\"1\" ATIVO=\"TRUE\" N=\"7\" VALOR=\"12.5\" DATA=\"20260301\" QUANDO=\"20260301T14:05:09120\" "
              "TOTAL=\"-2.5\" GRANDE=\"9000000000\" OBS=\"a&lt;b &amp; &quot;c&quot;\" LOGO=\"YWJjZA==\"/>"
              "<ROW COD=\"\" ATIVO=\"FALSE\"/>"
              "</ROWDATA></DATAPACKET>\n");
}

TEST(XmlPacketWriting, EveryTypeRoundTripsWithNullsAndEmptyTexts) {
    DataSet ds, copy;
    // The length is given because the data starts with a zero byte; without it the constructor
    // would stop there and yield an empty string.
    const std::string binary("\0\x01\x02\xfe\xff", 5);
    // The first row holds awkward values: Currency{-1} is -0.0001, the date lies before 1900, and
    // the memo has a line break, which an XML parser turns into a blank unless it is written as a
    // character reference. The second row has zeros and empty texts, the third nulls throughout,
    // so the two must not be confused on the way back.
    Fill(ds,
         {{"S", FieldType::String, 20}, {"I", FieldType::Integer}, {"L", FieldType::LargeInt},
          {"D", FieldType::Double}, {"C", FieldType::Currency}, {"B", FieldType::Boolean}, {"DT", FieldType::Date},
          {"TS", FieldType::DateTime}, {"M", FieldType::Memo}, {"BL", FieldType::Blob}},
         {{"ação 'x'", -2147483647, -1LL, 0.1, Currency{-1}, false, Date{1899, 12, 30},
           DateTime{Date{2026, 12, 31}, 23, 59, 59, 999}, "linha\nlinha", Bytes{binary}},
          {"", 0, 0LL, 1e-300, Currency{0}, true, Date{2026, 2, 28}, DateTime{Date{2026, 1, 1}}, "", Bytes{"x"}},
          {Variant(), Variant(), Variant(), Variant(), Variant(), Variant(), Variant(), Variant(), Variant(),
           Variant()}});
    LoadFromXmlPacket(copy, SaveToXmlPacket(ds));
    ExpectSameDefinitions(ds, copy);
    EXPECT_EQ(Contents(ds), Contents(copy));
    // Contents has left the copy at its end, so it has to return to the first row before the
    // fields are read.
    copy.first();
    EXPECT_EQ(copy.fieldByName("BL").value().asBytes().data, binary);
    EXPECT_EQ(copy.fieldByName("TS").asDateTime().millisecond, 999);
    // Exact equality is intended: the writer must give enough digits for 0.1 to come back as the
    // same double.
    EXPECT_EQ(copy.fieldByName("D").asFloat(), 0.1);
}

TEST(XmlPacketReading, ReadingReplacesDefinitionsAndRows) {
    DataSet ds;
    // The old column and its three rows must be gone after loading, not merged with the single row
    // of the document.
    Fill(ds, {{"X", FieldType::Integer}}, {{1}, {2}, {3}});
    LoadFromXmlPacket(ds, test::ReadFixture("ASSINATURA_RELATORIO_ENSINO_LAYOUT_ANTIGO.XML"));
    EXPECT_FALSE(ds.hasField("X"));
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_TRUE(ds.active());
}

TEST(XmlPacketReading, OtherTypeNamesOfTheSuite) {
    DataSet ds;
    // Each column uses a type name the writer test does not produce. A bin.hex field without
    // SUBTYPE is taken as binary, the time is accepted without milliseconds, and 12.3456 becomes
    // the scaled value 123456.
    LoadFromXmlPacket(ds,
                      "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"Q\" fieldtype=\"i2\"/>"
                      "<FIELD attrname=\"V\" fieldtype=\"fixed\"/><FIELD attrname=\"T\" fieldtype=\"SQLdateTime\"/>"
                      "<FIELD attrname=\"A\" fieldtype=\"bin.hex\"/></FIELDS><PARAMS/></METADATA><ROWDATA>"
                      "<ROW Q=\"-3\" V=\"12.3456\" T=\"20260301T08:00:00\" A=\"YQ==\"/></ROWDATA></DATAPACKET>");
    EXPECT_EQ(ds.fieldDefs()[0].type, FieldType::Integer);
    EXPECT_EQ(ds.fieldDefs()[1].type, FieldType::Currency);
    EXPECT_EQ(ds.fieldDefs()[2].type, FieldType::DateTime);
    EXPECT_EQ(ds.fieldDefs()[3].type, FieldType::Blob);
    EXPECT_EQ(ds.fieldByName("V").asCurrency().scaled, 123456);
    EXPECT_EQ(ds.fieldByName("T").asDateTime().hour, 8);
    EXPECT_EQ(ds.fieldByName("A").value().asBytes().data, "a");
}

TEST(XmlPacketReading, AnUnmergedChangeLogIsApplied) {
    DataSet ds;
    // The log is read in threes: row number counted from 1, the row it replaces or 0, and the
    // state. "2 1 8" lays row 2 over row 1, so NOME becomes DEPOIS while the absent COD keeps its
    // 1. "3 0 4" keeps row 3 as a new row, "4 0 2" drops row 4, and row 5 is not in the log and
    // stays as it is.
    LoadFromXmlPacket(ds,
                      "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                      "<FIELD attrname=\"COD\" fieldtype=\"i4\"/><FIELD attrname=\"NOME\" fieldtype=\"string\" "
                      "WIDTH=\"10\"/></FIELDS><PARAMS CHANGE_LOG=\"2 1 8 3 0 4 4 0 2\"/></METADATA><ROWDATA>"
                      "<ROW RowState=\"1\" COD=\"1\" NOME=\"ANTES\"/><ROW RowState=\"8\" NOME=\"DEPOIS\"/>"
                      "<ROW RowState=\"4\" COD=\"2\" NOME=\"NOVO\"/><ROW RowState=\"2\" COD=\"3\" NOME=\"APAGADO\"/>"
                      "<ROW COD=\"4\"/></ROWDATA></DATAPACKET>");
    EXPECT_EQ(Contents(ds), (std::vector<std::vector<std::string>>{
                                {"COD=1", "NOME=DEPOIS"}, {"COD=2", "NOME=NOVO"}, {"COD=4", "NOME null"}}));
}

TEST(XmlPacketReading, ABrokenDocumentIsAClearErrorAndChangesNothing) {
    // The four pieces joined in order give a well-formed document, so a case built from them fails
    // for the one thing it changes.
    const std::string head = "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    const std::string field = "<FIELD attrname=\"COD\" fieldtype=\"i4\"/>";
    const std::string tail = "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    const std::string end = "</ROWDATA></DATAPACKET>";
    // The cases go from unreadable text through missing sections and bad definitions to bad values
    // and bad logs. Some values have the right form but an impossible content: 99999999999 exceeds
    // a 32-bit integer, 20260230 names 30 February, and 25:00:00 is no hour of a day. The log "1 5
    // 8" refers to row 5 of a document with one row.
    const std::string documents[] = {
        "",
        "não é XML",
        head + field + tail,  // unclosed
        "<OUTRO/>",
        "<DATAPACKET Version=\"2.0\"/>",
        "<DATAPACKET><METADATA><PARAMS/></METADATA><ROWDATA/></DATAPACKET>",
        head + tail + end,  // no fields
        head + "<FIELD fieldtype=\"i4\"/>" + tail + end,
        head + "<FIELD attrname=\"X\" fieldtype=\"r16\"/>" + tail + end,
        head + "<FIELD attrname=\"X\" fieldtype=\"string\"/>" + tail + end,
        head + "<FIELD attrname=\"X\" fieldtype=\"string\" WIDTH=\"dez\"/>" + tail + end,
        head + field + field + tail + end,
        head + field + "</FIELDS><PARAMS/></METADATA></DATAPACKET>",
        head + field + tail + "<ROW COD=\"abc\"/>" + end,
        head + field + tail + "<ROW COD=\"99999999999\"/>" + end,
        head + field + tail + "<ROW OUTRO=\"1\"/>" + end,
        head + "<FIELD attrname=\"B\" fieldtype=\"boolean\"/>" + tail + "<ROW B=\"SIM\"/>" + end,
        head + "<FIELD attrname=\"D\" fieldtype=\"date\"/>" + tail + "<ROW D=\"2026-03-01\"/>" + end,
        head + "<FIELD attrname=\"D\" fieldtype=\"date\"/>" + tail + "<ROW D=\"20260230\"/>" + end,
        head + "<FIELD attrname=\"D\" fieldtype=\"dateTime\"/>" + tail + "<ROW D=\"20260301T25:00:00\"/>" + end,
        head + "<FIELD attrname=\"L\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/>" + tail + "<ROW L=\"@@\"/>" + end,
        head + field + "</FIELDS><PARAMS CHANGE_LOG=\"1 x\"/></METADATA><ROWDATA>" + end,
        head + field + "</FIELDS><PARAMS CHANGE_LOG=\"1 5 8\"/></METADATA><ROWDATA><ROW RowState=\"8\"/>" + end,
    };
    DataSet ds;
    // One data set serves all the documents, so damage left by one failure would also show in the
    // cases after it.
    Fill(ds, {{"X", FieldType::Integer}}, {{1}, {2}});
    for (const std::string& document : documents) {
        SCOPED_TRACE(document);
        try {
            LoadFromXmlPacket(ds, document);
            // Non-fatal, so an accepted document is reported under its trace and the remaining
            // ones still run.
            ADD_FAILURE() << "accepted";
        } catch (const DataSetError& e) {
            EXPECT_THAT(e.what(), StartsWith("Documento XML inválido: "));
        }
        // The old column and both rows must survive, so a load may replace the content only once
        // the whole document has proved valid.
        EXPECT_TRUE(ds.hasField("X"));
        EXPECT_EQ(ds.recordCount(), 2);
    }
}

}  // namespace
}  // namespace vestrana
