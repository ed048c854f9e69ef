/*
 * Turns the rows of a column statement into quadro rows. A new row takes its fixed, copied and
 * composed fields from the model, and an existing row is sought with values drawn from that same
 * model, so search and append agree on every key. A column is fetched with its amounts and
 * origins, gets its revenue names completed, then is appended whole or matched by key. All calls
 * write to one dataset, so rows made by one column can be found by the next.
 */
#include "quadros/gravador_linhas.h"

#include <map>
#include <set>

#include "dataset/field_list.h"
#include "quadros/nomes_receita.h"
#include "quadros/origem/celula_origem.h"

namespace vestrana {

// Holds the dataset by reference, so it must outlive this object; the model is kept as its own
// copy.
GravadorLinhas::GravadorLinhas(DataSet& cds, ModeloLinha modelo, int divisorUnidade)
    : cds_(cds), modelo_(std::move(modelo)), divisorUnidade_(divisorUnidade) {
    if (!cds_.active()) cds_.open();
}

// The value a row made from query row `linha` holds in `campo`; the same
// value finds that row again.
Variant GravadorLinhas::valorDoCampo(const std::string& campo, const fb::ResultSet& rs, std::size_t linha) const {
    // A field belongs in one of the three lists only: here the first list that names it wins,
    // while in acrescenta the last write stays.
    for (const auto& [nome, valor] : modelo_.fixos)
        if (nome == campo) return valor;
    for (const auto& copiado : modelo_.copiados) {
        if (copiado.campo != campo) continue;
        const Variant& valor = rs.value(linha, copiado.coluna);
        const FieldDef& def = cds_.fieldDefs().at(cds_.fieldIndex(campo));
        // Converting here rather than at the write gives the key the form the stored field has: a
        // null is both written and sought as an empty text.
        return def.type == FieldType::String ? Variant(valor.asString()) : valor;
    }
    for (const auto& composto : modelo_.compostos)
        if (composto.campo == campo) return composto.compoe(rs, linha);
    // A key or parcel naming a field outside these lists, an amount field included, stops the run
    // here.
    throw DataSetError("Campo sem origem na linha do quadro: " + campo);
}

std::string GravadorLinhas::textoDosCampos(const std::vector<std::string>& campos, const fb::ResultSet& rs,
                                           std::size_t linha) const {
    std::string texto;
    for (const auto& campo : campos) {
        const Variant valor = valorDoCampo(campo, rs, linha);
        // The closing separator keeps neighbouring values apart: "1","23" and "12","3" give
        // different texts. The \x01 mark tells a null from an empty text.
        texto += (valor.isNull() ? std::string("\x01") : valor.asString()) + '\x1f';
    }
    return texto;
}

void GravadorLinhas::acrescenta(const fb::ResultSet& rs, std::size_t linha, const MontantesCampos& montantes,
                                const ValoresCampos& valores) {
    cds_.append();
    for (const auto& [nome, valor] : modelo_.fixos) cds_.fieldByName(nome).setValue(valor);
    for (const auto& copiado : modelo_.copiados)
        cds_.fieldByName(copiado.campo).setValue(valorDoCampo(copiado.campo, rs, linha));
    for (const auto& composto : modelo_.compostos) cds_.fieldByName(composto.campo).setValue(composto.compoe(rs, linha));
    // Zeros go in before the given amounts; the reverse order would wipe the amount just written.
    for (const auto& nome : modelo_.valores) GravaMontante(cds_, nome, Constante(0, "nenhum lançamento desta coluna"));
    for (const auto& [nome, montante] : montantes) GravaMontante(cds_, nome, montante);
    for (const auto& [nome, valor] : valores) cds_.fieldByName(nome).setValue(valor);
    cds_.post();
}

void GravadorLinhas::executa(const Calculo& calculo, const ColunaDaLinha& coluna) {
    // The origins are taken before the names are completed: they find the
    // postings by the values the statement grouped them under.
    Resultado resultado = consulta(calculo, coluna.consulta, coluna.coluna);
    CompletaNomesReceita(calculo, resultado.rs);
    if (coluna.chave.empty())
        acrescentaTodas(resultado, coluna.campo);
    else
        aplica(resultado, coluna.campo, coluna.chave, coluna.efeito, coluna.parcela);
}

void GravadorLinhas::acrescentaTodas(const Resultado& resultado, const std::string& campo) {
    // Amounts pair with query rows by position, so nothing may reorder or drop rows between the
    // query and this point.
    for (std::size_t linha = 0; linha < resultado.rs.rows.size(); ++linha)
        acrescenta(resultado.rs, linha, {{campo, resultado.montantes[linha]}});
}

// Each search sees the rows appended earlier in the same loop. With Substitui, two query rows of
// one key holding 100 and 40 therefore leave 40.
void GravadorLinhas::aplica(const Resultado& resultado, const std::string& campo, const std::string& chave,
                            Efeito efeito, const std::string& parcela) {
    const std::vector<std::string> nomes = SplitFieldList(chave);
    const std::vector<std::string> camposParcela = SplitFieldList(parcela);
    // Soma: the parcels each row has received in this call, by key.
    std::map<std::string, std::set<std::string>> parcelas;
    const fb::ResultSet& rs = resultado.rs;
    for (std::size_t linha = 0; linha < rs.rows.size(); ++linha) {
        std::vector<Variant> valoresChave;
        for (const auto& nome : nomes) valoresChave.push_back(valorDoCampo(nome, rs, linha));
        const Montante& valor = resultado.montantes[linha];
        const Montante deducao = Absoluto(valor);
        bool primeiraParcela = true;
        if (efeito == Efeito::Soma) {
            std::set<std::string>& recebidas = parcelas[textoDosCampos(nomes, rs, linha)];
            primeiraParcela = recebidas.empty();
            // Parcels A 100, A 100 and B 50 of one key give 150: the second A is skipped. With an
            // empty parcela every text is equal, so only the first query row of a key counts.
            if (!recebidas.insert(textoDosCampos(camposParcela, rs, linha)).second) continue;
        }
        if (cds_.locate(chave, valoresChave)) {
            const Montante atual = MontanteDaCelula(cds_, campo);
            // A deduction of 30 or of -30 takes 100 to 70. A first Soma parcel falls to the last
            // case and replaces what the field held before this call.
            const Montante novo = efeito == Efeito::Abate ? Arredondado(atual - deducao)
                                  : efeito == Efeito::Soma && !primeiraParcela ? Arredondado(atual + valor)
                                                                                : valor;
            cds_.edit();
            GravaMontante(cds_, campo, novo);
            cds_.post();
        } else {
            // 0.0 - x: a zero deduction stays +0.00, never -0.00.
            acrescenta(rs, linha, {{campo, efeito == Efeito::Abate ? Montante(0.0) - deducao : valor}});
        }
    }
}

}  // namespace vestrana
