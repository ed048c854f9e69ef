#pragma once
// Qt's own texts (the command-line parser's help, the dialogs' buttons) in
// Brazilian Portuguese, for the module and the host alike. Call once the
// application object exists.
namespace vestrana {

void InstalaTraducaoQt();

}  // namespace vestrana
