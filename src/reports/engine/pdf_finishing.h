#pragma once
// Finishing touches on the PDF Qt writes: its writer has no Author entry, and
// it rounds the paper to whole points (A4 becomes 842 x 595).
#include <string>

namespace vestrana::report {

// Appends a new version of the document information carrying Author, by an
// incremental update (the standard way of changing a finished PDF). Throws
// AppError when the file has no trailer it can read.
std::string withAuthor(std::string pdf, const std::string& author);

// Writes the paper size, to the hundredth of a point, into every page's MediaBox. Only numbers of
// the same printed width are replaced, so every offset in the file stays
// valid; a box written in another form is left as it is.
void setPaperSize(std::string& pdf, double widthPt, double heightPt);

}  // namespace vestrana::report
