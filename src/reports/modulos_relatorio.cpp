#include "reports/modulos_relatorio.h"

#include <functional>
#include <map>

#include "base/errors.h"
#include "reports/uDm_QuadroEnsino1.h"

namespace vestrana {

namespace {

using Fabrica = std::function<std::unique_ptr<TdmQuadroEnsino>(Tdm&, const std::string&)>;

const std::map<std::string, Fabrica>& fabricas() {
    static const std::map<std::string, Fabrica> tabela{
        {"1", [](Tdm& dm, const std::string& c) { return std::make_unique<TdmQuadroEnsino1>(dm, c); }},
    };
    return tabela;
}

}  // namespace

std::unique_ptr<TdmQuadroEnsino> CriaModuloRelatorio(Tdm& dm, const std::string& numero, const std::string& strConn) {
    BuscaQuadro(numero);  // an unknown number is reported as such
    const auto it = fabricas().find(numero);
    if (it == fabricas().end()) throw AppError("O quadro " + numero + " ainda não tem leiaute de impressão.");
    return it->second(dm, strConn);
}

}  // namespace vestrana
