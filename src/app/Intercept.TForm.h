#pragma once
// The show hook of the module's form base: every showing of a form built on
// it reports a page view named after the form's class (unless the class is
// excluded) and limits the form's code edit to four characters.
#include <functional>
#include <string>

class QWidget;

namespace vestrana {

// Where page views go (the analytics client plugs in here); unset, they go
// nowhere.
using RegistroVisualizacao = std::function<void(const std::string& pagina, const std::string& titulo)>;

// True for the form classes that report no page view (exact, case-sensitive).
bool ClasseSemVisualizacao(const std::string& classe);

// Runs after the form's own show processing; the page view goes to
// `visualizacoes`.
void DoShow(QWidget& formulario, const std::string& classe, const RegistroVisualizacao& visualizacoes);

}  // namespace vestrana
