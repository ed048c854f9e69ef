/*
 * Prints an origin tree to a stream in one of three forms: the accountant's reading, the full tree
 * with its internal descriptions, or CSV. The last two walk the tree's lines in their stored order
 * and put the postings of a journal sum right below its line, with the columns of
 * ColunasDosLancamentos. Totals and divergences are taken as the tree holds them; no figure is
 * worked out again here.
 */
#include "quadros/origem/relato_origem.h"

#include "base/celula_csv.h"
#include "base/display_mask.h"
#include "quadros/origem/leitura_contador.h"

namespace vestrana {

// The order of the columns in the detailed text and in the CSV, whose header, padding and cells
// all read this list and so change together.
const std::vector<std::string>& ColunasDosLancamentos() {
    static const std::vector<std::string> colunas{"DATA",           "CONTA", "RECEITA", "FONTE",   "VINGRUPO",
                                                  "VINCODIGO",      "UG",    "CONTA_BANCARIA", "FICHA", "EMPENHO",
                                                  "TIPO",           "DEBITO", "CREDITO", "CHAVE"};
    return colunas;
}

namespace {

// Amounts are told by the stored type, so a whole number keeps its plain form.
bool ehDecimal(const Variant& v) {
    return std::holds_alternative<Currency>(v.storage()) || std::holds_alternative<double>(v.storage());
}

}  // namespace

std::string TextoDoValor(const Variant& v) {
    if (v.isNull()) return "";
    if (ehDecimal(v)) return FormatFloat("#,##0.00", v.asDouble());
    return v.asString();
}

namespace {

// A posting's column in the CSV: amounts as the quadro CSV writes them,
// codes and counts as they are.
std::string celulaLancamento(const Variant& v) {
    if (v.isNull()) return "";
    if (ehDecimal(v)) return CelulaCsv(ValorCsv(v.asDouble()), true);
    // Decimals have left above, so either branch gives the plain text of the value; what differs
    // is the flag passed to CelulaCsv.
    return CelulaCsv(v.isNumber() ? v.asString() : TextoDoValor(v), v.isNumber());
}

std::string valor(double v) { return FormatFloat("#,##0.00", v); }

// Takes ten-thousandths, as Currency::scaled holds them: 12345600 is 1234.56.
std::string centavos(std::int64_t escalado) { return valor(static_cast<double>(escalado) / 10000); }

std::string sinal(const LinhaArvore& linha) { return linha.sinal < 0 ? "(−) " : linha.sinal > 0 ? "(+) " : ""; }

std::string conferencia(const ArvoreOrigem& arvore) {
    return arvore.divergencias.empty()
               ? "Confere: a aritmética da árvore dá o valor do quadro e os lançamentos somam cada soma do diário."
               : "ATENÇÃO: " + std::to_string(arvore.divergencias.size()) + " divergência(s).";
}

}  // namespace

namespace {

void escreveLeitura(std::ostream& saida, const ArvoreOrigem& arvore) {
    saida << "Valor: " << TextoDoValor(arvore.valorImpresso) << " — " << TituloLegivel(arvore) << "\n";
    for (const LinhaLegivel& linha : LeituraDoContador(arvore)) {
        // Three blanks for each level, with postings five further in: at level 2, six and eleven.
        // The level must not be negative, as the cast would make it a huge length.
        const std::string recuo(static_cast<std::size_t>(linha.nivel) * 3, ' ');
        saida << recuo << (linha.sinal < 0 ? "(−) " : linha.sinal > 0 ? "(+) " : "") << linha.texto << ": "
              << valor(linha.valor) << "\n";
        for (const std::string& lancamento : linha.lancamentos) saida << recuo << "     " << lancamento << "\n";
    }
    saida << conferencia(arvore) << "\n";
    for (const std::string& divergencia : arvore.divergencias) saida << "  " << divergencia << "\n";
    saida << "(Os comandos do diário e os nomes internos: --detalhe.)\n";
}

}  // namespace

void EscreveOrigemTexto(std::ostream& saida, const ArvoreOrigem& arvore, bool detalhe) {
    if (!detalhe) return escreveLeitura(saida, arvore);
    saida << "Valor: " << TextoDoValor(arvore.valorImpresso) << "  (" << arvore.celula << ")\n";
    for (const LinhaArvore& linha : arvore.linhas) {
        const std::string recuo(static_cast<std::size_t>(linha.nivel) * 3, ' ');
        saida << recuo << sinal(linha) << linha.operacao << ": " << valor(linha.no->valor);
        if (!linha.descricao.empty()) saida << "  [" << linha.descricao << "]";
        saida << "\n";
        // Lines without postings end here; the rest reads through the pointer.
        if (!linha.lancamentos) continue;
        const fb::ResultSet& rs = *linha.lancamentos;
        saida << recuo << "   " << rs.rows.size() << " lançamento(s), somando " << centavos(linha.somaLancamentos)
              << ":\n";
        for (std::size_t l = 0; l < rs.rows.size(); ++l) {
            saida << recuo << "     ";
            for (const std::string& coluna : ColunasDosLancamentos()) saida << coluna << " " << TextoDoValor(rs.value(l, coluna)) << "  ";
            saida << "\n";
        }
    }
    saida << conferencia(arvore) << "\n";
    for (const std::string& divergencia : arvore.divergencias) saida << "  " << divergencia << "\n";
}

// Every row has the same 19 cells, five for the tree line and 14 for the posting, so both kinds of
// row share one header. The check and its divergences go only into the text forms.
void EscreveOrigemCsv(std::ostream& saida, const ArvoreOrigem& arvore) {
    saida << "NIVEL;SINAL;OPERACAO;VALOR;DESCRICAO";
    for (const std::string& coluna : ColunasDosLancamentos()) saida << ";" << coluna;
    saida << "\n";
    for (const LinhaArvore& linha : arvore.linhas) {
        saida << linha.nivel << ";" << linha.sinal << ";" << CelulaCsv(linha.operacao, false) << ";"
              << ValorCsv(linha.no->valor) << ";" << CelulaCsv(linha.descricao, false);
        for (std::size_t i = 0; i < ColunasDosLancamentos().size(); ++i) saida << ";";
        saida << "\n";
        if (!linha.lancamentos) continue;
        const fb::ResultSet& rs = *linha.lancamentos;
        for (std::size_t l = 0; l < rs.rows.size(); ++l) {
            // A posting sits one level below its sum, with VALOR and DESCRICAO empty, as its
            // amounts go under DEBITO and CREDITO.
            saida << linha.nivel + 1 << ";0;" << CelulaCsv("Lançamento", false) << ";;";
            for (const std::string& coluna : ColunasDosLancamentos()) saida << ";" << celulaLancamento(rs.value(l, coluna));
            saida << "\n";
        }
    }
}

}  // namespace vestrana
