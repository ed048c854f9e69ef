#pragma once
// The print dialog of the preview. Qt's own dialog takes the pages "3 to 1"
// and prints page 3 alone; this one refuses a first page after the last and
// says so, and stays open for the user to fix the range.
#include <QPrintDialog>

namespace vestrana {

class DialogoImpressao : public QPrintDialog {
public:
    DialogoImpressao(QPrinter* impressora, QWidget* pai);
    void accept() override;
};

}  // namespace vestrana
