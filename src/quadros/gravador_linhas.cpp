#include "quadros/gravador_linhas.h"

#include <cmath>

#include "base/funcoes.h"
#include "dataset/field_list.h"
#include "quadros/nomes_receita.h"
#include "quadros/quadro_dataset.h"

namespace vestrana {

GravadorLinhas::GravadorLinhas(DataSet& cds, ModeloLinha modelo, int divisorUnidade)
    : cds_(cds), modelo_(std::move(modelo)), divisorUnidade_(divisorUnidade) {
    if (!cds_.active()) cds_.open();
}

double GravadorLinhas::naUnidade(const Variant& valor) const { return ValorNaUnidade(valor, divisorUnidade_); }

// The value a row made from query row `linha` holds in `campo`; the same
// value finds that row again.
Variant GravadorLinhas::valorDoCampo(const std::string& campo, const fb::ResultSet& rs, std::size_t linha) const {
    for (const auto& [nome, valor] : modelo_.fixos)
        if (nome == campo) return valor;
    for (const auto& copiado : modelo_.copiados) {
        if (copiado.campo != campo) continue;
        const Variant& valor = rs.value(linha, copiado.coluna);
        const FieldDef& def = cds_.fieldDefs().at(cds_.fieldIndex(campo));
        return def.type == FieldType::String ? Variant(valor.asString()) : valor;
    }
    for (const auto& composto : modelo_.compostos)
        if (composto.campo == campo) return composto.compoe(rs, linha);
    throw DataSetError("Campo sem origem na linha do quadro: " + campo);
}

void GravadorLinhas::acrescenta(const fb::ResultSet& rs, std::size_t linha, const ValoresCampos& valores) {
    cds_.append();
    for (const auto& [nome, valor] : modelo_.fixos) cds_.fieldByName(nome).setValue(valor);
    for (const auto& copiado : modelo_.copiados)
        cds_.fieldByName(copiado.campo).setValue(valorDoCampo(copiado.campo, rs, linha));
    for (const auto& composto : modelo_.compostos) cds_.fieldByName(composto.campo).setValue(composto.compoe(rs, linha));
    for (const auto& nome : modelo_.valores) cds_.fieldByName(nome).setValue(0.0);
    for (const auto& [nome, valor] : valores) cds_.fieldByName(nome).setValue(valor);
    cds_.post();
}

void GravadorLinhas::executa(const Calculo& calculo, const ColunaDaLinha& coluna) {
    fb::ResultSet rs = calculo.consulta(coluna.consulta);
    CompletaNomesReceita(calculo, rs);
    if (coluna.chave.empty())
        acrescentaTodas(rs, coluna.coluna, coluna.campo);
    else
        aplica(rs, coluna.coluna, coluna.campo, coluna.chave, coluna.efeito);
}

void GravadorLinhas::acrescentaTodas(const fb::ResultSet& rs, const std::string& coluna, const std::string& campo) {
    for (std::size_t linha = 0; linha < rs.rows.size(); ++linha)
        acrescenta(rs, linha, {{campo, naUnidade(rs.value(linha, coluna))}});
}

void GravadorLinhas::aplica(const fb::ResultSet& rs, const std::string& coluna, const std::string& campo,
                            const std::string& chave, Efeito efeito) {
    const std::vector<std::string> nomes = SplitFieldList(chave);
    for (std::size_t linha = 0; linha < rs.rows.size(); ++linha) {
        std::vector<Variant> valoresChave;
        for (const auto& nome : nomes) valoresChave.push_back(valorDoCampo(nome, rs, linha));
        const double valor = naUnidade(rs.value(linha, coluna));
        const double deducao = std::fabs(valor);
        if (cds_.locate(chave, valoresChave)) {
            const double atual = cds_.fieldByName(campo).asFloat();
            cds_.edit();
            cds_.fieldByName(campo).setValue(efeito == Efeito::Substitui ? valor : Arredonda(2, atual - deducao));
            cds_.post();
        } else {
            // 0.0 - x: a zero deduction stays +0.00, never -0.00.
            acrescenta(rs, linha, {{campo, efeito == Efeito::Substitui ? valor : 0.0 - deducao}});
        }
    }
}

}  // namespace vestrana
