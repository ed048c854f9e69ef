/*
 * Rebuilds the nested origin tree from its flat list of lines and writes it as one indented JSON
 * document. Each node carries its parts, and a journal sum also carries its postings, read through
 * the column list shared with the quadros code.
 */
#include "cli/origem_json.h"

#include <nlohmann/json.hpp>

#include "quadros/origem/relato_origem.h"

namespace vestrana::cli {

namespace {

nlohmann::json lancamentosJson(const fb::ResultSet& rs) {
    nlohmann::json lista = nlohmann::json::array();
    for (std::size_t l = 0; l < rs.rows.size(); ++l) {
        nlohmann::json item;
        for (const std::string& coluna : ColunasDosLancamentos()) {
            const Variant& v = rs.value(l, coluna);
            // Null stays a JSON null, so a reader can tell it from an empty text or a zero.
            if (v.isNull()) item[coluna] = nullptr;
            else if (v.isNumber()) item[coluna] = v.asDouble();
            else item[coluna] = v.asString();
        }
        lista.push_back(std::move(item));
    }
    return lista;
}

}  // namespace

void EscreveOrigemJson(std::ostream& saida, const ArvoreOrigem& arvore) {
    // The nodes come depth first; a stack of open nodes nests them back.
    nlohmann::json raiz;
    std::vector<nlohmann::json*> abertos;
    for (const LinhaArvore& linha : arvore.linhas) {
        nlohmann::json no{{"operacao", linha.operacao}, {"valor", linha.no->valor}, {"descricao", linha.descricao}};
        if (linha.sinal != 0) no["sinal"] = linha.sinal;
        if (linha.lancamentos) {
            no["lancamentos"] = lancamentosJson(*linha.lancamentos);
            // The sum is an integer scaled by 10000: 12345600 becomes 1234.56.
            no["somaLancamentos"] = static_cast<double>(linha.somaLancamentos) / 10000;
        }
        no["partes"] = nlohmann::json::array();
        // Closes the nodes at this level or deeper, leaving the parent on top. For levels 0, 1, 2,
        // 1 the last line cuts the stack to the root alone and becomes its second part. A level
        // may exceed the previous one by at most 1, or resize would add null pointers.
        abertos.resize(static_cast<std::size_t>(linha.nivel));
        nlohmann::json* lugar;
        if (abertos.empty()) {
            raiz = std::move(no);
            lugar = &raiz;
        } else {
            auto& partes = (*abertos.back())["partes"];
            // push_back may move the siblings in memory, but their pointers have already left the
            // stack.
            partes.push_back(std::move(no));
            lugar = &partes.back();
        }
        abertos.push_back(lugar);
    }
    nlohmann::json documento{{"celula", arvore.celula},
                             {"valor", TextoDoValor(arvore.valorImpresso)},
                             {"confere", arvore.divergencias.empty()},
                             {"divergencias", arvore.divergencias},
                             {"origem", raiz}};
    saida << documento.dump(2) << "\n";
}

}  // namespace vestrana::cli
