/*
 * Turns an origin tree into the lines an accountant reads, leaving the tree as it is. The tree
 * comes as a flat list in which a step is followed by its parts at a deeper level; Leitura walks
 * it by index, folds the steps that only pass a value on and has the others put into words.
 * Descriptions are taken apart as text and rebuilt through Codigos, and statements are searched
 * for account codes. Posting amounts stay integers, in ten-thousandths, until printed.
 */
#include "quadros/origem/leitura_contador.h"

#include <cmath>
#include <map>
#include <regex>

#include "base/display_mask.h"
#include "quadros/origem/lancamentos_origem.h"

namespace vestrana {

namespace {

// Posting lists up to this long are shown whole; longer ones grouped into
// at most this many lines.
constexpr std::size_t kLancamentosListados = 5;
// The "outras" line and the heading come on top of these, so a grouped list can reach eight
// entries.
constexpr std::size_t kGruposListados = 6;

// The codes a row or a sum stands for, in words; internal numbering (the
// block, the line's order) says nothing to the accountant and is left out.
const std::pair<const char*, const char*> kCodigosEmPalavras[] = {
    {"FUNCAO", "função"},    {"SUBFUNCAO", "subfunção"}, {"FONGRUPO", "fonte"},  {"FONTE", "fonte"},
    {"CODRE", "receita"},    {"RECEITA", "receita"},     {"CATEC", "categoria econômica"},
    {"UG", "unidade gestora"}, {"CONTA", "conta"},       {"BALCO", "conta"},     {"IE", "tipo de lançamento"},
};
const char* const kNumeracaoInterna[] = {"QUADRO", "SEQ", "ORDEM", "GRUPO", "SUBGRUPO"};

const std::pair<const char*, const char*> kColunasEmPalavras[] = {
    {"PREV_INICIAL", "previsão inicial"},     {"PREV_ATUAL", "previsão atualizada"},
    {"ACUMULADO", "arrecadação até o período"}, {"ACUMULADOF", "rendimentos até o período"},
    {"INICIAL", "dotação inicial"},           {"ATUALIZADO", "dotação atualizada"},
    {"DOTACAO", "dotação atualizada"},        {"EMPENHADO", "despesa empenhada"},
    {"LIQUIDADO", "despesa liquidada"},       {"PAGO", "despesa paga"},
    {"SALDO", "saldo"},                       {"ENTRADAS", "entradas"},
    {"SAIDAS", "saídas"},
    // The projection to 31/12.
    {"PREVISTO", "previsão atualizada"},      {"A_ARRECADAR", "a arrecadar até 31/12"},
    {"BASE_ANUAL", "base do ano"},            {"MINIMO_ANUAL", "mínimo do ano"},
    {"APLICADO", "aplicado (liquidado)"},     {"FALTA", "falta liquidar até 31/12"},
    {"POR_MES", "por mês até 31/12"},
};

const char* const kMesesAbreviados[] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};

std::string textoValor(double v) { return FormatFloat("#,##0.00", v); }

// The "_PER" ending is tested first, so EMPENHADO_PER reads "% da despesa empenhada"; then the
// table, which wins over the VALOR prefix. An unlisted name is lowercased with blanks for
// underscores: RESTOS_A_PAGAR reads "restos a pagar".
std::string palavrasDaColuna(const std::string& campo) {
    if (campo.ends_with("_PER")) return "% da " + palavrasDaColuna(campo.substr(0, campo.size() - 4));
    for (const auto& [nome, palavras] : kColunasEmPalavras)
        if (campo == nome) return palavras;
    if (campo.starts_with("VALOR")) return "valor";
    std::string texto = campo;
    for (char& c : texto) c = c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return texto;
}

// "VINGRUPO 261, VINCODIGO 001" and the other codes, in words.
class Codigos {
public:
    // A name found in neither the branches nor the table adds nothing, which is how QUADRO or SEQ
    // drop out. The halves of the vínculo wait in their own pair, so they join in whichever order
    // they come.
    void acrescenta(const std::string& nome, const std::string& texto) {
        if (texto.empty()) return;
        if (nome == "VINGRUPO") vinculo_.first = texto;
        else if (nome == "VINCODIGO") vinculo_.second = texto;
        else if (nome == "NOMRE") partes_.push_back("«" + texto + "»");
        else
            for (const auto& [codigo, palavras] : kCodigosEmPalavras)
                if (nome == codigo) partes_.push_back(std::string(palavras) + " " + texto);
    }
    // The vínculo goes first wherever it was read: 261 and 001 give "vínculo 261.001", a group
    // alone "vínculo 261", and a code without a group nothing.
    std::string texto() const {
        std::vector<std::string> partes = partes_;
        if (!vinculo_.first.empty())
            partes.insert(partes.begin(), "vínculo " + vinculo_.first + (vinculo_.second.empty() ? "" : "." + vinculo_.second));
        std::string saida;
        for (const std::string& parte : partes) saida += (saida.empty() ? "" : ", ") + parte;
        return saida;
    }

private:
    std::pair<std::string, std::string> vinculo_;
    std::vector<std::string> partes_;
};

// A row read from a dataset ("QUADRO 2, SEQ 3, FONGRUPO 02, ACUMULADO: TRANSFERÊNCIAS").
std::string linhaLida(const std::string& descricao) {
    // The first ": " splits the keys from the title, so a later one stays in the title. The
    // example above becomes "«TRANSFERÊNCIAS», fonte 02 (arrecadação até o período)".
    const std::size_t doisPontos = descricao.find(": ");
    const std::string chaves = descricao.substr(0, doisPontos);
    const std::string titulo = doisPontos == std::string::npos ? "" : descricao.substr(doisPontos + 2);
    Codigos codigos;
    std::string campo;
    std::size_t inicio = 0;
    while (inicio <= chaves.size()) {
        // On the last part find gives npos; min brings it back to the size, so that the step of
        // two below ends the loop instead of wrapping round to 1.
        const std::size_t fim = std::min(chaves.find(", ", inicio), chaves.size());
        const std::string parte = chaves.substr(inicio, fim - inicio);
        const std::size_t espaco = parte.find(' ');
        if (espaco == std::string::npos) campo = parte;
        else codigos.acrescenta(parte.substr(0, espaco), parte.substr(espaco + 1));
        inicio = fim + 2;
    }
    const std::size_t inicioTitulo = titulo.find_first_not_of(' ');
    std::string texto = inicioTitulo == std::string::npos
                            ? "Linha"
                            : "«" + titulo.substr(inicioTitulo, titulo.find_last_not_of(' ') + 1 - inicioTitulo) + "»";
    const std::string emPalavras = codigos.texto();
    if (!emPalavras.empty()) texto += ", " + emPalavras;
    return texto + (campo.empty() ? "" : " (" + palavrasDaColuna(campo) + ")");
}

// The accounts a statement reads, from its selection.
std::string contas(const ConsultaDiario& consulta) {
    const std::string sql = consulta.where.sql();
    // Group 1 marks an exclusion, group 2 a code compared with LIKE, shown with "…", and group 3
    // one compared for equality, shown whole. With NOT inside the match, its start stays close to
    // the column name.
    static const std::regex conta(R"((NOT )?LIKE '([0-9]+)%?'|= '([0-9]+)')");
    std::string lidas;
    std::string exceto;
    for (auto it = std::sregex_iterator(sql.begin(), sql.end(), conta); it != std::sregex_iterator(); ++it) {
        const std::size_t antes = static_cast<std::size_t>(it->position(0));
        // A code counts as an account when its match begins at most 12 characters after the start
        // of the nearest BALCO before it: in "BALCO LIKE '111%'" the distance is 6.
        if (sql.rfind("BALCO", antes) == std::string::npos || antes - sql.rfind("BALCO", antes) > 12) continue;
        const std::string codigo = (*it)[2].matched ? (*it)[2].str() + "…" : (*it)[3].str();
        std::string& lista = (*it)[1].matched ? exceto : lidas;
        if (lista.find(codigo) == std::string::npos) lista += (lista.empty() ? "" : ", ") + codigo;
    }
    if (lidas.empty()) return "Lançamentos";
    return "Lançamentos das contas " + lidas + (exceto.empty() ? "" : " (exceto " + exceto + ")");
}

// The sum's accounts and side; its codes too, unless the line it is read
// into already says them.
std::string somaDoDiario(const SomaDoDiario& soma, bool comCodigos) {
    const ConsultaDiario& consulta = *soma.consulta;
    Codigos codigos;
    for (const auto& [coluna, lido] : soma.grupo) {
        const ColunaForma& forma = consulta.forma->colunas.at(coluna);
        if (!lido.isNull()) codigos.acrescenta(forma.nome, lido.asString());
    }
    std::string texto = contas(consulta) + ", " + TextoDoLado(consulta.soma->lado);
    const std::string emPalavras = comCodigos ? codigos.texto() : std::string();
    if (!emPalavras.empty()) texto += "; " + emPalavras;
    // Every divisor other than 1 gets this wording, so a further unit would need its own.
    if (soma.divisor != 1) texto += "; em milhares de reais";
    return texto;
}

std::string nomeDaOperacao(const NoOrigem& no) {
    switch (no.operacao) {
        case Operacao::Constante: return no.descricao.empty() ? "Constante" : no.descricao;
        case Operacao::Diario: return "Lançamentos";
        case Operacao::Soma: return "Soma";
        case Operacao::Produto: return "Produto";
        case Operacao::Quociente: return "Divisão";
        case Operacao::Percentual: return "Percentual";
        case Operacao::Absoluto: return "Valor absoluto";
        case Operacao::Arredonda: return "Arredondamento";
        case Operacao::Leitura: return linhaLida(no.descricao);
    }
    return "";
}

// Both sides are kept apart, in ten-thousandths, because the side to show is chosen only when the
// line is written.
struct Grupo {
    std::string rotulo;
    std::int64_t debitos = 0;
    std::int64_t creditos = 0;
    std::size_t quantos = 0;
};

std::int64_t escalado(const Variant& v) { return v.isNull() ? 0 : v.asCurrency().scaled; }

std::int64_t lado(const Grupo& g, SomaDiario::Lado ladoSomado) {
    switch (ladoSomado) {
        case SomaDiario::Lado::DebitosMenosCreditos: return g.debitos - g.creditos;
        case SomaDiario::Lado::CreditosMenosDebitos: return g.creditos - g.debitos;
        case SomaDiario::Lado::Debitos: return g.debitos;
        case SomaDiario::Lado::Creditos: return g.creditos;
    }
    return 0;
}

// A posting's month as it sorts ("2026-01") and as it reads ("jan/2026").
std::pair<std::string, std::string> mes(const Variant& data) {
    const std::string texto = data.asString();  // dd/mm/aaaa
    // Too short for a full date, the text serves as both key and label; the fixed positions below
    // need ten characters.
    if (texto.size() < 10) return {texto, texto};
    // "15/01/2026" has its month at positions 3 and 4 and its year from 6 on. The year leads the
    // key so that 2025-12 sorts before 2026-01.
    const int numero = (texto[3] - '0') * 10 + (texto[4] - '0');
    const std::string nome = numero >= 1 && numero <= 12 ? kMesesAbreviados[numero - 1] : texto.substr(3, 2);
    return {texto.substr(6, 4) + "-" + texto.substr(3, 2), nome + "/" + texto.substr(6, 4)};
}

// Needs a line with its postings fetched, which visita tests, and a node with its diario. No
// postings give an empty list.
std::vector<std::string> lancamentos(const LinhaArvore& linha) {
    const fb::ResultSet& rs = *linha.lancamentos;
    const SomaDiario::Lado ladoSomado = linha.no->diario->consulta->soma->lado;
    std::vector<std::string> saida;
    if (rs.rows.size() <= kLancamentosListados) {
        for (std::size_t l = 0; l < rs.rows.size(); ++l) {
            const std::int64_t debito = escalado(rs.value(l, "DEBITO"));
            const std::int64_t credito = escalado(rs.value(l, "CREDITO"));
            std::string texto = rs.value(l, "DATA").asString() + "  conta " + rs.value(l, "CONTA").asString();
            for (const char* campo : {"RECEITA", "EMPENHO"})
                if (!rs.value(l, campo).isNull() && !rs.value(l, campo).asString().empty())
                    texto += std::string(campo == std::string("RECEITA") ? "  receita " : "  empenho ") +
                             rs.value(l, campo).asString();
            // A side of zero is left out. The division takes ten-thousandths back to reais:
            // 1234500 is 123.45.
            texto += debito ? "  débito " + textoValor(static_cast<double>(debito) / 10000) : "";
            texto += credito ? "  crédito " + textoValor(static_cast<double>(credito) / 10000) : "";
            saida.push_back(texto);
        }
        return saida;
    }
    // By account and month; by account alone when that makes too many lines.
    const auto agrupa = [&](bool porMes) {
        // By account, then month in calendar order; the label is what shows.
        std::map<std::pair<std::string, std::string>, Grupo> grupos;
        for (std::size_t l = 0; l < rs.rows.size(); ++l) {
            const auto [ordem, nome] = mes(rs.value(l, "DATA"));
            const std::string conta = "conta " + rs.value(l, "CONTA").asString();
            // Without months the second half of the key is empty, so all postings of an account
            // fall into one group.
            Grupo& g = grupos[{conta, porMes ? ordem : ""}];
            if (porMes) g.rotulo = conta + ", " + nome;
            else g.rotulo = conta;
            g.debitos += escalado(rs.value(l, "DEBITO"));
            g.creditos += escalado(rs.value(l, "CREDITO"));
            ++g.quantos;
        }
        return grupos;
    };
    auto grupos = agrupa(true);
    // Two accounts over four months make eight groups, more than six, and are regrouped into two
    // lines.
    if (grupos.size() > kGruposListados) grupos = agrupa(false);
    std::size_t mostrados = 0;
    Grupo resto;
    for (const auto& [chave, g] : grupos) {
        if (mostrados++ >= kGruposListados) {
            resto.debitos += g.debitos;
            resto.creditos += g.creditos;
            resto.quantos += g.quantos;
            continue;
        }
        saida.push_back(g.rotulo + ": " + std::to_string(g.quantos) + (g.quantos == 1 ? " lançamento, " : " lançamentos, ") +
                        textoValor(static_cast<double>(lado(g, ladoSomado)) / 10000));
    }
    // resto has postings only when there are more than six groups, so the subtraction stays above
    // zero. By then the grouping is by account alone, hence "contas".
    if (resto.quantos)
        saida.push_back("outras " + std::to_string(grupos.size() - kGruposListados) + " contas: " +
                        std::to_string(resto.quantos) + " lançamentos, " +
                        textoValor(static_cast<double>(lado(resto, ladoSomado)) / 10000));
    // A single line already gives the count and the amount, so it gets no heading.
    if (saida.size() > 1)
        saida.insert(saida.begin(), std::to_string(rs.rows.size()) + " lançamentos, somando " +
                                        textoValor(static_cast<double>(linha.somaLancamentos) / 10000) + ":");
    return saida;
}

// A step that hands its single part's value on unchanged.
bool soRepassa(const NoOrigem& no) {
    // Values within half a cent count as equal: 10.004 rounded to 10.00 folds, while the absolute
    // value of -5 differs by 10 and keeps its line. The count comes first because partes[0] needs
    // a part.
    if (no.partes.size() != 1 || std::fabs(no.partes[0]->valor - no.valor) > 0.005) return false;
    return no.operacao == Operacao::Arredonda || no.operacao == Operacao::Leitura || no.operacao == Operacao::Soma ||
           no.operacao == Operacao::Absoluto;
}

class Leitura {
public:
    explicit Leitura(const ArvoreOrigem& arvore) : arvore_(arvore) {}

    std::vector<LinhaLegivel> linhas;

    // Tree line `i` and the lines under it; `rotulo` is the text a folded
    // step above left for it.
    std::size_t visita(std::size_t i, int nivel, int sinal, std::string rotulo) {
        const LinhaArvore& linha = arvore_.linhas[i];
        const NoOrigem& no = *linha.no;
        std::string texto = nomeDaOperacao(no);
        // A reading's own title replaces one left from above, so of several folded readings the
        // innermost names the line.
        if (no.operacao == Operacao::Leitura) rotulo = texto;
        // Relies on the single part being the next tree line. That part takes over the level and
        // sign of the step it replaces, so a subtracted reading of a journal sum becomes one line
        // with sign -1. A sign of 0 means none was handed down.
        if (soRepassa(no)) return visita(i + 1, nivel, sinal == 0 ? linha.sinal : sinal, rotulo);
        // A label already carries the codes, so they are asked for only without one.
        if (no.diario) texto = somaDoDiario(*no.diario, rotulo.empty());
        if (!rotulo.empty()) texto = rotulo + (no.diario ? ": " + texto : " — " + texto);
        LinhaLegivel legivel{nivel, sinal == 0 ? linha.sinal : sinal, texto, no.valor, i, {}};
        if (linha.lancamentos) legivel.lancamentos = lancamentos(linha);
        linhas.push_back(std::move(legivel));
        std::size_t proxima = i + 1;
        // Each call returns the index after its own subtree, so the loop goes from part to part.
        // The level passed on counts shown lines, not tree levels, so folded steps leave no gap in
        // the indentation.
        while (proxima < arvore_.linhas.size() && arvore_.linhas[proxima].nivel > linha.nivel)
            proxima = visita(proxima, nivel + 1, 0, {});
        return proxima;
    }

private:
    const ArvoreOrigem& arvore_;
};

}  // namespace

std::string TituloDaColunaDeLancamento(const std::string& coluna) {
    static const std::pair<const char*, const char*> titulos[] = {
        {"DATA", "Data"},       {"CONTA", "Conta"},         {"RECEITA", "Receita"},
        {"FONTE", "Fonte"},     {"VINGRUPO", "Grupo do vínculo"}, {"VINCODIGO", "Vínculo"},
        {"UG", "Unidade gestora"}, {"CONTA_BANCARIA", "Conta bancária"}, {"FICHA", "Ficha"},
        {"EMPENHO", "Empenho"}, {"TIPO", "Tipo"},           {"DEBITO", "Débito"},
        {"CREDITO", "Crédito"}, {"CHAVE", "Lançamento"},
    };
    for (const auto& [nome, titulo] : titulos)
        if (coluna == nome) return titulo;
    return coluna;
}

std::string TituloLegivel(const ArvoreOrigem& arvore) {
    // The dataset name before the first comma is dropped: "cdsQ1, SEQ 4, ACUMULADO: TOTAL" is read
    // from SEQ on and gives "«TOTAL» (arrecadação até o período)".
    const std::size_t virgula = arvore.celula.find(", ");
    return linhaLida(virgula == std::string::npos ? arvore.celula : arvore.celula.substr(virgula + 2));
}

std::vector<LinhaLegivel> LeituraDoContador(const ArvoreOrigem& arvore) {
    Leitura leitura(arvore);
    if (!arvore.linhas.empty()) leitura.visita(0, 0, 0, {});
    return std::move(leitura.linhas);
}

}  // namespace vestrana
