// The shared row finders the quadro tests assert with: a missing or repeated
// row must fail the test, not pass on an empty row.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/dataset_rows.h"

namespace vestrana {
namespace {

using test::Row;

const std::vector<Row> kLinhas{
    {{"ORDEM", 21}, {"TITULO", "Pensões"}},
    {{"ORDEM", 21}, {"TITULO", "Inativos"}},
    {{"ORDEM", 30}, {"TITULO", "Líquidas"}, {"GRUPO", Variant()}},
};

TEST(DatasetRowsTest, RowWithTakesTheNthMatchInOrder) {
    EXPECT_EQ(test::RowWith(kLinhas, {{"ORDEM", 21}}).at("TITULO"), Variant("Pensões"));
    EXPECT_EQ(test::RowWith(kLinhas, {{"ORDEM", 21}}, 1).at("TITULO"), Variant("Inativos"));
    // A field a row lacks reads as null; an int key matches a stored integer.
    EXPECT_EQ(test::RowWith(kLinhas, {{"ORDEM", 30}, {"SUBGRUPO", Variant()}}).at("TITULO"), Variant("Líquidas"));
    EXPECT_EQ(test::OnlyRowWith(kLinhas, {{"ORDEM", 30}}).at("TITULO"), Variant("Líquidas"));
}

TEST(DatasetRowsTest, MissingOrRepeatedRowsFailTheTest) {
    Row achada;
    EXPECT_NONFATAL_FAILURE(achada = test::RowWith(kLinhas, {{"ORDEM", 40}}), "no row 0 with ORDEM=40 (0 found)");
    EXPECT_TRUE(achada.empty());
    EXPECT_NONFATAL_FAILURE(achada = test::RowWith(kLinhas, {{"ORDEM", 21}}, 2), "no row 2 with ORDEM=21 (2 found)");
    EXPECT_TRUE(achada.empty());
    EXPECT_NONFATAL_FAILURE(achada = test::OnlyRowWith(kLinhas, {{"ORDEM", 21}}), "2 rows with ORDEM=21, not one");
    EXPECT_EQ(achada.at("TITULO"), Variant("Pensões"));
    EXPECT_NONFATAL_FAILURE(achada = test::OnlyRowWith(kLinhas, {{"ORDEM", 40}, {"GRUPO", Variant()}}),
                            "0 rows with GRUPO=null ORDEM=40, not one");
    EXPECT_TRUE(achada.empty());
}

}  // namespace
}  // namespace vestrana
