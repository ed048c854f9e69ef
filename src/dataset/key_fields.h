#pragma once
// The suite's conventions for surrogate keys and multi-database files, as
// every dataset of the module applies them: "PK_" fields are filled by the
// database, and "DB" holds the number of the database a row belongs to.
#include <string>
#include <vector>

#include "dataset/dataset.h"

namespace vestrana {

// The first field whose upper-cased name begins with "PK_", other than
// "PK_AD_REQ" and "PK_ORIGEM"; "" when none.
std::string KeyFieldName(const std::vector<FieldDef>& defs);
// The first field named "DB" (any case); "" when none.
std::string DatabaseFieldName(const std::vector<FieldDef>& defs);
// True for the columns the database fills itself ("PK_..." and "DB", upper-
// cased and trimmed): they are never required in a dataset.
bool IsFilledByDatabase(const std::string& name);

// New-row step, run by the dataset after its own new-record handler: an
// empty "DB" field gets the dataset's session database number; an empty or negative
// key gets a temporary negative 32-bit number that no stored row holds
// (drawn at random, drawn again when taken). Errors are swallowed: the row
// keeps whatever values it has.
void ApplyNewRecordRules(DataSet& dataset);

}  // namespace vestrana
