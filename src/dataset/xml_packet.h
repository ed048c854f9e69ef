#pragma once
// The XML data packet the suite's modules store datasets in:
//
//   <?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0">
//     <METADATA><FIELDS><FIELD attrname="COD" fieldtype="string" WIDTH="6"/>...
//     </FIELDS><PARAMS/></METADATA>
//     <ROWDATA><ROW COD="1" .../>...</ROWDATA></DATAPACKET>
//
// written without line breaks, UTF-8. A ROW carries one attribute per
// non-null field; an empty text is written (and read back) as "".
// Types: "string" (WIDTH), "i4", "i8", "r8", "r8" SUBTYPE="Money" for
// currency, "boolean" ("TRUE"/"FALSE"), "date" (yyyymmdd), "dateTime"
// (yyyymmddThh:nn:sszzz), "bin.hex" SUBTYPE="Text" for memos (the text as
// it is) and SUBTYPE="Binary" for blobs (base64). A required field carries
// required="true".
//
// Reading also takes the change log of packets written without merging it:
// rows whose RowState marks them deleted are dropped, and a modified row
// (RowState 8) replaces the row CHANGE_LOG names as its original, taking
// from it the fields it does not repeat.
#include <string>
#include <string_view>

#include "dataset/dataset.h"

namespace vestrana {

// Every stored row of the dataset (filter ignored) in insertion order.
std::string SaveToXmlPacket(const DataSet& dataset);

// Replaces the dataset's definitions and rows with the packet's and opens
// it. A document that does not parse or is no data packet raises
// DataSetError "Documento XML inválido: ..." and leaves the dataset as it was.
void LoadFromXmlPacket(DataSet& dataset, std::string_view document);

}  // namespace vestrana
