#include "app/Intercept.TForm.h"

#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace vestrana {

namespace {

// The excluded forms of this module; the suite's other excluded forms never
// show in it.
const char* const kClassesExcluidas[] = {"TfrmAguardeVista", "TFrmFundo",  "TFrmFundo2", "TFrmFundo3",
                                         "TFrmFundo4",       "TFrmFundo5", "TForm1"};

// The code edit's names, in the order they are looked for.
const char* const kEditsDeCodigo[] = {"EDITVINCCOD", "EDTVC", "EDVINCOD", "EDVINCODIGO", "EDTVINCODIGO"};

}  // namespace

bool ClasseSemVisualizacao(const std::string& classe) {
    return std::find(std::begin(kClassesExcluidas), std::end(kClassesExcluidas), classe) != std::end(kClassesExcluidas);
}

void DoShow(QWidget& formulario, const std::string& classe, const RegistroVisualizacao& visualizacoes) {
    if (!ClasseSemVisualizacao(classe) && visualizacoes) visualizacoes(classe, classe);
    for (const char* nome : kEditsDeCodigo) {
        if (auto* edit = formulario.findChild<QLineEdit*>(nome)) {
            edit->setMaxLength(4);
            return;
        }
    }
}

}  // namespace vestrana
