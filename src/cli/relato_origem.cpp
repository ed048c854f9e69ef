/*
 * Writes one origin tree in three forms: indented text, CSV and JSON. The tree arrives as a flat
 * list of lines in depth-first order, each with its level, so text and CSV follow the list
 * directly while JSON has to nest it again. The three share one list of posting columns, and text
 * and CSV keep its order. Helpers format amounts for reading; JSON nodes and postings keep plain
 * numbers instead.
 */
#include "cli/relato_origem.h"

#include <nlohmann/json.hpp>

#include "base/display_mask.h"
#include "cli/celula_csv.h"

namespace vestrana::cli {

namespace {

// The CSV heading, the padding of node rows and the posting cells all loop over this list, so a
// column added here reaches them together. Each name must exist in the postings' result set.
const char* const kColunasLancamento[] = {"DATA", "CONTA", "RECEITA", "FONTE", "VINGRUPO", "VINCODIGO", "UG",
                                          "CONTA_BANCARIA", "FICHA", "EMPENHO", "TIPO", "DEBITO", "CREDITO", "CHAVE"};

std::string valor(double v) { return FormatFloat("#,##0.00", v); }

// Takes an integer scaled by 10000, not a count of cents: 15000000 stands for 1500.
std::string centavos(std::int64_t escalado) { return valor(static_cast<double>(escalado) / 10000); }

// Zero gives no mark, for a node that is neither added nor subtracted.
std::string sinal(const LinhaArvore& linha) { return linha.sinal < 0 ? "(−) " : linha.sinal > 0 ? "(+) " : ""; }

std::string texto(const Variant& v) {
    if (v.isNull()) return "";
    // Only Currency gets the two-decimal mask; other numbers, such as codes, keep their own text
    // without thousands separators.
    if (std::holds_alternative<Currency>(v.storage())) return valor(v.asDouble());
    return v.asString();
}

std::string conferencia(const ArvoreOrigem& arvore) {
    // The verdict rests only on the list of divergences that came with the tree; nothing is
    // recalculated here.
    return arvore.divergencias.empty()
               ? "Confere: a aritmética da árvore dá o valor do quadro e os lançamentos somam cada soma do diário."
               : "ATENÇÃO: " + std::to_string(arvore.divergencias.size()) + " divergência(s).";
}

nlohmann::json lancamentosJson(const fb::ResultSet& rs) {
    nlohmann::json lista = nlohmann::json::array();
    for (std::size_t l = 0; l < rs.rows.size(); ++l) {
        nlohmann::json item;
        for (const char* coluna : kColunasLancamento) {
            const Variant& v = rs.value(l, coluna);
            // A null column is still written, so every posting object has the same keys.
            if (v.isNull()) item[coluna] = nullptr;
            else if (v.isNumber()) item[coluna] = v.asDouble();
            else item[coluna] = v.asString();
        }
        lista.push_back(std::move(item));
    }
    return lista;
}

}  // namespace

void EscreveOrigemTexto(std::ostream& saida, const ArvoreOrigem& arvore) {
    saida << "Valor: " << texto(arvore.valorImpresso) << "  (" << arvore.celula << ")\n";
    for (const LinhaArvore& linha : arvore.linhas) {
        // Three spaces for each level: a node at level 2 starts after 6, its posting count after 9
        // and its postings after 11.
        const std::string recuo(static_cast<std::size_t>(linha.nivel) * 3, ' ');
        saida << recuo << sinal(linha) << linha.operacao << ": " << valor(linha.no->valor);
        if (!linha.descricao.empty()) saida << "  [" << linha.descricao << "]";
        saida << "\n";
        // Only a node that is a journal sum has postings; the others end with their own line.
        if (!linha.lancamentos) continue;
        const fb::ResultSet& rs = *linha.lancamentos;
        saida << recuo << "   " << rs.rows.size() << " lançamento(s), somando " << centavos(linha.somaLancamentos)
              << ":\n";
        for (std::size_t l = 0; l < rs.rows.size(); ++l) {
            saida << recuo << "     ";
            for (const char* coluna : kColunasLancamento) saida << coluna << " " << texto(rs.value(l, coluna)) << "  ";
            saida << "\n";
        }
    }
    saida << conferencia(arvore) << "\n";
    for (const std::string& divergencia : arvore.divergencias) saida << "  " << divergencia << "\n";
}

void EscreveOrigemCsv(std::ostream& saida, const ArvoreOrigem& arvore) {
    saida << "NIVEL;SINAL;OPERACAO;VALOR;DESCRICAO";
    for (const char* coluna : kColunasLancamento) saida << ";" << coluna;
    saida << "\n";
    for (const LinhaArvore& linha : arvore.linhas) {
        saida << linha.nivel << ";" << linha.sinal << ";" << CelulaCsv(linha.operacao, false) << ";"
              << linha.no->valor << ";" << CelulaCsv(linha.descricao, false);
        // One empty cell for each posting column. The 5 node cells and these 14 make the 19 of the
        // heading, so node and posting rows line up.
        for (std::size_t i = 0; i < std::size(kColunasLancamento); ++i) saida << ";";
        saida << "\n";
        if (!linha.lancamentos) continue;
        const fb::ResultSet& rs = *linha.lancamentos;
        for (std::size_t l = 0; l < rs.rows.size(); ++l) {
            // A posting sits one level below its node, with sign 0 and with VALOR and DESCRICAO
            // empty; its amounts are in DEBITO and CREDITO.
            saida << linha.nivel + 1 << ";0;" << CelulaCsv("Lançamento", false) << ";;";
            for (const char* coluna : kColunasLancamento) {
                const Variant& v = rs.value(l, coluna);
                // A number goes out as its plain text and not in the masked form, whose thousands
                // separators would hinder a program. Null gives an empty cell.
                saida << ";" << (v.isNull() ? "" : CelulaCsv(v.isNumber() ? v.asString() : texto(v), v.isNumber()));
            }
            saida << "\n";
        }
    }
}

void EscreveOrigemJson(std::ostream& saida, const ArvoreOrigem& arvore) {
    // The nodes come depth first; a stack of open nodes nests them back.
    nlohmann::json raiz;
    std::vector<nlohmann::json*> abertos;
    for (const LinhaArvore& linha : arvore.linhas) {
        nlohmann::json no{{"operacao", linha.operacao}, {"valor", linha.no->valor}, {"descricao", linha.descricao}};
        // The key is left out when there is no sign, so readers must not expect it in each node.
        if (linha.sinal != 0) no["sinal"] = linha.sinal;
        if (linha.lancamentos) {
            no["lancamentos"] = lancamentosJson(*linha.lancamentos);
            no["somaLancamentos"] = static_cast<double>(linha.somaLancamentos) / 10000;
        }
        no["partes"] = nlohmann::json::array();
        // Cuts the stack to the ancestors of this line: at level 1 only the root stays, at level 0
        // nothing does and the node becomes the root. This needs the depth-first order, with no
        // level skipped on the way down.
        abertos.resize(static_cast<std::size_t>(linha.nivel));
        nlohmann::json* lugar;
        if (abertos.empty()) {
            raiz = std::move(no);
            lugar = &raiz;
        } else {
            auto& partes = (*abertos.back())["partes"];
            partes.push_back(std::move(no));
            // The pointer is taken after push_back, which may relocate the array. Earlier siblings
            // can move too, but no pointer to them is left on the stack.
            lugar = &partes.back();
        }
        abertos.push_back(lugar);
    }
    nlohmann::json documento{{"celula", arvore.celula},
                             {"valor", texto(arvore.valorImpresso)},
                             {"confere", arvore.divergencias.empty()},
                             {"divergencias", arvore.divergencias},
                             {"origem", raiz}};
    saida << documento.dump(2) << "\n";
}

}  // namespace vestrana::cli
