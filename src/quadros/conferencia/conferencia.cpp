#include "quadros/conferencia/conferencia.h"

#include <algorithm>

#include "quadros/conferencia/coerencia_quadros.h"
#include "quadros/conferencia/lancamentos_a_examinar.h"
#include "quadros/conferencia/minimos_legais.h"
#include "quadros/conferencia/quadros_conferidos.h"

namespace vestrana {

bool Conferencia::precisaAtencao() const {
    return std::any_of(itens.begin(), itens.end(),
                       [](const ItemConferencia& item) { return item.situacao == Situacao::Atencao; });
}

namespace {

std::vector<ItemConferencia> confere(fb::Connection& conexao, Ui& ui, const PeriodoQuadro& periodo) {
    const Calculo calculo(conexao);
    QuadrosConferidos quadros(calculo, ui, periodo);
    std::vector<ItemConferencia> itens = ConfereMinimos(quadros);
    itens.push_back(ConfereRepeticoesDoResumo(quadros));
    for (ItemConferencia& item : ConfereLinhasDeTotal(quadros)) itens.push_back(std::move(item));
    for (ItemConferencia& item : ConfereLancamentos(conexao, periodo.fim, quadros)) itens.push_back(std::move(item));
    return itens;
}

}  // namespace

Conferencia ConfereAntesDeAssinar(fb::Connection& conexao, Ui& ui, PeriodoQuadro periodo) {
    periodo.grUnidIndex = 0;
    // Written before the snapshot begins: the snapshot is read-only.
    ReescreveCodigosReceita(conexao);
    conexao.startReadOnlySnapshot();
    try {
        Conferencia conferencia{periodo, confere(conexao, ui, periodo)};
        conexao.commit();
        return conferencia;
    } catch (...) {
        conexao.rollback();
        throw;
    }
}

}  // namespace vestrana
