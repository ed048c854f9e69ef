#pragma once
// Query results into in-memory datasets, under the suite's key conventions:
// a column the database declares NOT NULL becomes a required field, except
// "PK_..." and "DB" columns, which the database fills itself.
//
// Column types: texts -> String of the column's width; SMALLINT and INTEGER ->
// Integer; BIGINT -> LargeInt; NUMERIC/DECIMAL -> Currency when the scale has
// at most four decimals, else Double; floating point -> Double; DATE -> Date;
// TIME and TIMESTAMP -> DateTime; BOOLEAN -> Boolean; text blobs -> Memo;
// other blobs -> Blob. A column name seen before gets "_1", "_2", ... added.
#include <string>
#include <vector>

#include "base/variant.h"
#include "data/firebird/connection.h"
#include "data/firebird/result_set.h"
#include "dataset/dataset.h"

namespace vestrana {

// The field a result column becomes (without the renaming of repeated names).
FieldDef FieldDefOf(const fb::Column& column);

// Replaces the dataset's definitions and rows with the result's, and opens it.
void LoadDataSet(DataSet& dataset, const fb::ResultSet& result);

// Runs `sql` on `connection` and loads its result; on failure the dataset is
// left as it was. Outside values are bound as positional parameters ("?",
// in `params`, in order). The named parameter ":DB" stands for the dataset's
// session database number (DataSet::sessionDatabaseNumber): it is bound in
// its place without the caller passing it, so "... WHERE DB = :DB" reads the
// session's rows. ":DB" inside quotes or comments is left alone.
void LoadDataSet(DataSet& dataset, fb::Connection& connection, const std::string& sql,
                 const std::vector<Variant>& params = {});

}  // namespace vestrana
