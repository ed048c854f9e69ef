#include "dataset/dataset.h"

#include <gtest/gtest.h>

namespace vestrana {
namespace {

TEST(DataSet, Smoke) {
    DataSet ds("cds");
    ds.addFieldDef("A", FieldType::Integer);
    ds.createDataSet();
    ds.append();
    ds.fieldByName("a").setValue(3);
    ds.post();
    EXPECT_EQ(ds.recordCount(), 1);
}

}  // namespace
}  // namespace vestrana
