/*
 * Searches the journal for postings that the quadros leave out, take from another year or print
 * without a name, and turns each search into one ItemConferencia. The ContasLidas groups say which
 * accounts the quadros read and which posting kinds they take there; condicaoContas turns a group
 * into SQL with its parameters. Each search adds its rows into Totais, and item() decides between
 * OK and ATENÇÃO from the count. The search for unnamed codes also reads the computed Quadros 1
 * and 2.
 */
#include "quadros/conferencia/lancamentos_a_examinar.h"

#include <set>

#include "base/funcoes.h"
#include "quadros/UClasseEnsinoQuadro3.h"
#include "quadros/UClasseEnsinoQuadro4.h"
#include "quadros/UClasseEnsinoQuadro51.h"
#include "quadros/UClasseEnsinoQuadro8.h"
#include "quadros/contas_receita.h"
#include "quadros/nomes_receita.h"

namespace vestrana {

namespace {

const char* const kGrupoLancamentos = "Lançamentos a examinar";

// Accounts the statements read, and the posting kinds they take there
// (a condition on P.IE, our own text).
struct ContasLidas {
    const char* nome;
    std::vector<std::string> padroes;  // BALCO LIKE patterns
    // Goes into the SQL as it stands, and codigoSemNome and semChave append it after an AND
    // without parentheses, so a condition with OR at its top level would have to bring its own.
    std::string tiposLidos;
    std::string descricaoTipos;
};

// The accounts come from the quadros' own clauses, and so do the revenue
// columns' kinds. Built on first use: the clauses' texts are other files'
// constants.
const ContasLidas& receitas() {
    // A function's static is built once and lives until the program ends, so todasAsContas can
    // hand out pointers to it.
    static const ContasLidas contas{"receitas (Quadros 1 e 2)", PadroesContaReceita(), TiposDeReceita().sql(),
                                    "até " + std::to_string(kUltimoTipoReceita)};
    return contas;
}

const ContasLidas& despesas() {
    // The accounts follow Quadro 3's clauses, but the kinds are written here by hand, as they are
    // in the groups below: a change of kinds in a quadro must be repeated here, in the condition
    // and in its description.
    static const ContasLidas contas{"despesas (Quadro 3)", PadroesAbrangentes(TEnsinoQ3::ContasDasColunas()),
                                    "P.IE <> 34", "todos menos 34"};
    return contas;
}

const ContasLidas& bancos() {
    static const ContasLidas contas{"bancos (Quadro 4)", PadroesAbrangentes(TEnsinoQ4::ContasDoBloco(1)), "P.IE < 33",
                                    "até 32"};
    return contas;
}

const ContasLidas& controle() {
    static const ContasLidas contas{"controle por fonte (Quadro 4)", PadroesAbrangentes(TEnsinoQ4::ContasDoBloco(2)),
                                    "P.IE < 33", "até 32"};
    return contas;
}

const ContasLidas& saldoFundef() {
    static const ContasLidas contas{"saldo do FUNDEF (Quadro 5.1)", PadroesAbrangentes({TEnsinoQ51::ContaSaldoFundef()}),
                                    "P.IE <= 3", "até 3"};
    return contas;
}

const ContasLidas& repasses() {
    // The label uses the catalogue number: catalogue 7 is generated by TEnsinoQ8.
    static const ContasLidas contas{"repasses decendiais (Quadro 7)", PadroesAbrangentes({TEnsinoQ8::ContaRepasses()}),
                                    "P.IE > 3 AND P.IE < 33", "de 4 a 32"};
    return contas;
}

std::vector<const ContasLidas*> todasAsContas() {
    return {&receitas(), &despesas(), &bancos(), &controle(), &saldoFundef(), &repasses()};
}

// "(P.BALCO LIKE ? OR ...)" with its patterns appended to `parametros`.
std::string condicaoContas(const ContasLidas& contas, std::vector<Variant>& parametros) {
    // Each pattern adds one "?" and one parameter, so two patterns give "(P.BALCO LIKE ? OR
    // P.BALCO LIKE ?)". Parameters bind by position: callers add their dates after this call
    // because the date marks come later in the text. At least one pattern is needed, as the first
    // one opens the parenthesis.
    std::string sql;
    for (const std::string& padrao : contas.padroes) {
        sql += sql.empty() ? "(P.BALCO LIKE ?" : " OR P.BALCO LIKE ?";
        parametros.emplace_back(padrao);
    }
    return sql + ")";
}

struct Totais {
    long long quantidade = 0;
    double debitos = 0;
    double creditos = 0;
    // `primeira` is the column where kSomas begins: 0 when the SELECT has nothing else, 1 after a
    // grouping column. The three columns are read in the order kSomas lists them.
    void soma(const std::vector<Variant>& linha, std::size_t primeira) {
        quantidade += linha[primeira].asInt64();
        debitos += linha[primeira + 1].asDouble();
        creditos += linha[primeira + 2].asDouble();
    }
};

// Codes and names as the suite stores them: CHAR-padded, blanks around.
std::string semBrancos(const std::string& texto) {
    // A text of blanks alone gives "". In "  1321 " the first other character is at 2 and the last
    // at 5, so 5 - 2 + 1 = 4 characters are kept.
    const auto inicio = texto.find_first_not_of(' ');
    return inicio == std::string::npos ? std::string() : texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

std::string resumo(const Totais& totais) {
    return std::to_string(totais.quantidade) + " lançamento(s), débitos " + TextoReais(totais.debitos) + ", créditos " +
           TextoReais(totais.creditos);
}

ItemConferencia item(const std::string& titulo, const Totais& totais, const std::string& mensagemAtencao) {
    ItemConferencia item{kGrupoLancamentos, titulo};
    item.valores = {{"Lançamentos", static_cast<double>(totais.quantidade), FormaValor::Quantidade},
                    {"Débitos", Arredonda(2, totais.debitos)},
                    {"Créditos", Arredonda(2, totais.creditos)}};
    // The count decides, not the amounts: postings whose debits and credits are zero still ask for
    // attention.
    if (totais.quantidade == 0) {
        item.mensagem = "Nenhum lançamento.";
    } else {
        item.situacao = Situacao::Atencao;
        item.mensagem = mensagemAtencao;
    }
    return item;
}

// SUM over no rows is null, hence the COALESCE. Without GROUP BY the SELECT returns one row even
// when nothing matches, which is why semData and semChave can take rows.at(0).
const char* const kSomas = "COUNT(*), COALESCE(SUM(P.DEBIT), 0), COALESCE(SUM(P.CREDI), 0)";

// A null DATAE makes the quadros' "P.DATAE <= end date" unknown, so such a posting is never
// selected, whatever the period. That is also why this search takes no end date.
ItemConferencia semData(fb::Connection& conexao) {
    Totais totais;
    std::vector<std::string> detalhes;
    for (const ContasLidas* contas : todasAsContas()) {
        std::vector<Variant> parametros;
        const fb::ResultSet rs = conexao.query(std::string("SELECT ") + kSomas + " FROM CONDIA_TCE P WHERE " +
                                                   condicaoContas(*contas, parametros) + " AND P.DATAE IS NULL",
                                               parametros);
        Totais conta;
        conta.soma(rs.rows.at(0), 0);
        if (conta.quantidade == 0) continue;
        detalhes.push_back("Contas de " + std::string(contas->nome) + ": " + resumo(conta));
        totais.quantidade += conta.quantidade;
        totais.debitos += conta.debitos;
        totais.creditos += conta.creditos;
    }
    ItemConferencia resultado = item("Sem data, nas contas que os quadros leem", totais,
                                     "Um lançamento sem data não entra em nenhum quadro: informe a data no diário.");
    resultado.detalhes = std::move(detalhes);
    return resultado;
}

// Postings dated in another year than the exercise's. The statements take
// every posting up to the end date, so an earlier year's enters the quadros;
// a later year's enters none. Neither says how far the exercise is posted.
ItemConferencia foraDoExercicio(fb::Connection& conexao, int ano) {
    // For the exercise of 2026, a posting of 2025 is labelled as summed by the quadros and one of
    // 2027 as outside them; January 1 and December 31 of 2026 belong to the exercise. Null dates
    // fail both comparisons and are left to semData.
    Totais totais;
    std::vector<std::string> detalhes;
    for (const ContasLidas* contas : todasAsContas()) {
        std::vector<Variant> parametros;
        const std::string sql = std::string("SELECT EXTRACT(YEAR FROM P.DATAE), ") + kSomas +
                                " FROM CONDIA_TCE P WHERE " + condicaoContas(*contas, parametros) +
                                " AND (P.DATAE < ? OR P.DATAE > ?) GROUP BY 1 ORDER BY 1";
        parametros.emplace_back(Date{ano, 1, 1});
        parametros.emplace_back(Date{ano, 12, 31});
        for (const auto& linha : conexao.query(sql, parametros).rows) {
            Totais doAno;
            doAno.soma(linha, 1);
            totais.soma(linha, 1);
            const bool anterior = linha[0].asInt64() < ano;
            detalhes.push_back("Contas de " + std::string(contas->nome) + ", ano " + linha[0].asString() +
                               (anterior ? " (somado pelos quadros)" : " (fora dos quadros)") + ": " + resumo(doAno));
        }
    }
    ItemConferencia resultado =
        item("Data fora do exercício de " + std::to_string(ano) + ", nas contas que os quadros leem", totais,
             "Os quadros somam os lançamentos de anos anteriores até a data final e deixam de fora os de anos "
             "seguintes; nenhum deles decide até quando o diário está lançado. Confira a data de cada um no diário.");
    resultado.detalhes = std::move(detalhes);
    return resultado;
}

ItemConferencia tipoNaoLido(fb::Connection& conexao, const Date& dataFim) {
    Totais totais;
    std::vector<std::string> detalhes;
    for (const ContasLidas* contas : todasAsContas()) {
        std::vector<Variant> parametros;
        // The explicit IS NULL is needed because NOT over a null P.IE is unknown and would hide
        // postings without a kind. The parentheses after NOT matter for the repasses: kind 2 fails
        // "P.IE > 3 AND P.IE < 33" as a whole and is reported. Kind 33 is reported for the banks
        // but not for the expenses, which leave out just 34.
        std::string sql = std::string("SELECT P.IE, ") + kSomas + " FROM CONDIA_TCE P WHERE " +
                          condicaoContas(*contas, parametros) + " AND P.DATAE <= ? AND (P.IE IS NULL OR NOT (" +
                          contas->tiposLidos + ")) GROUP BY P.IE ORDER BY P.IE";
        parametros.emplace_back(dataFim);
        for (const auto& linha : conexao.query(sql, parametros).rows) {
            Totais tipo;
            tipo.soma(linha, 1);
            totais.soma(linha, 1);
            const std::string ie = linha[0].isNull() ? "sem tipo" : "tipo " + linha[0].asString();
            detalhes.push_back("Contas de " + std::string(contas->nome) + ", tipos lidos " + contas->descricaoTipos +
                               " - " + ie + ": " + resumo(tipo));
        }
    }
    ItemConferencia resultado =
        item("Tipo de lançamento que nenhum quadro considera, nas contas que os quadros leem", totais,
             "Confira se o tipo de cada lançamento (IE) está certo: com esse tipo ele não entra em nenhum quadro.");
    resultado.detalhes = std::move(detalhes);
    return resultado;
}

// The codes the printed Quadros 1 and 2 show without a name (with the
// marker that says so, or an empty name from the revenue table).
std::set<std::string> codigosSemNome(QuadrosConferidos& quadros) {
    const auto semNome = [](const std::string& nome) { return nome.empty() || nome == kReceitaSemNome; };
    std::set<std::string> codigos;
    DataSet& q1 = quadros("1", "cdsQ1");
    for (q1.first(); !q1.eof(); q1.next()) {
        const std::string codigo = semBrancos(q1.value("RECEITA").asString());
        const std::string titulo = semBrancos(q1.value("TITULO").asString());
        // TITULO carries "code - name". With code "1321" and "1321 - ABC" the match is at 0 and
        // the name starts at 0 + 4 + 2, giving "ABC" once trimmed. The search ends at the dash
        // because trimming turns "1321 - " into "1321 -"; substr at the very end then gives "", a
        // code without name. Rows whose title lacks the code are skipped.
        const std::size_t traco = titulo.rfind(codigo + " -");
        if (!codigo.empty() && traco != std::string::npos &&
            semNome(semBrancos(titulo.substr(traco + codigo.size() + 2))))
            codigos.insert(codigo);
    }
    DataSet& q2 = quadros("2", "cdsQ2");
    for (q2.first(); !q2.eof(); q2.next()) {
        const std::string codigo = semBrancos(q2.value("CODRE").asString());
        if (!codigo.empty() && semNome(semBrancos(q2.value("NOMRE").asString()))) codigos.insert(codigo);
    }
    return codigos;
}

ItemConferencia codigoSemNome(fb::Connection& conexao, const Date& dataFim, QuadrosConferidos& quadros) {
    const std::set<std::string> semNome = codigosSemNome(quadros);
    Totais totais;
    std::vector<std::string> detalhes;
    // The printed quadros tell which codes lack a name, and the journal is read just for their
    // counts and amounts. With no such code the query is spared and the item comes out OK.
    if (!semNome.empty()) {
        std::vector<Variant> parametros;
        std::string sql = std::string("SELECT P.CODRE, ") + kSomas + " FROM CONDIA_TCE P WHERE " +
                          condicaoContas(receitas(), parametros) + " AND P.DATAE <= ? AND " + receitas().tiposLidos +
                          " GROUP BY P.CODRE ORDER BY P.CODRE";
        parametros.emplace_back(dataFim);
        for (const auto& linha : conexao.query(sql, parametros).rows) {
            const std::string codigo = semBrancos(linha[0].asString());
            // Compared here and not in the SQL, because the set holds codes trimmed by semBrancos.
            if (!semNome.contains(codigo)) continue;
            Totais doCodigo;
            doCodigo.soma(linha, 1);
            totais.soma(linha, 1);
            detalhes.push_back("Código " + codigo + ": " + resumo(doCodigo));
        }
    }
    ItemConferencia resultado = item("Receita contada sob um código que a tabela de receitas (RECTAB) não nomeia",
                                     totais, "O quadro imprime o código sem nome: cadastre-o na tabela de receitas.");
    resultado.detalhes = std::move(detalhes);
    return resultado;
}

// A key no quadro can do without, found on none of the places it may come from.
struct ChaveAusente {
    const char* titulo;
    const char* mensagem;
    // A function, not a reference to its result: the constants below are set up at program start,
    // when the clauses' texts in other files may not be ready yet.
    const ContasLidas& (*contas)();
    const char* juncoes;
    const char* chave;  // the key as the statements derive it
};

// The key is taken from the posting, then from DESDIS, then from the first two characters of the
// commitment's CFPRO_ANT. LEFT JOIN keeps postings that match neither table, the very ones sought.
// The sums count a posting once as long as each join finds at most one row for it.
const ChaveAusente kDespesaSemFuncao{
    "Despesa sem função no lançamento, na ficha (DESDIS) e no empenho (DESPES)",
    "Sem função, a despesa não entra no Quadro 3 nem nos que dele dependem: informe a função.", despesas,
    " LEFT JOIN DESDIS D ON D.FICHA = P.FICHA_DES LEFT JOIN DESPES E ON E.PKEMP = P.PKEMP",
    "COALESCE(P.CDFUNCAO, D.FUNCAO, SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2))"};

const ChaveAusente kBancoSemVinculo{
    "Lançamento de bancos sem vinculação (nem no lançamento, nem na conta bancária)",
    "Sem vinculação, o lançamento fica fora do Quadro 4: informe a vinculação da conta (DESCON).", bancos,
    " LEFT JOIN DESCON C ON C.CONTA = P.CONTA", "COALESCE(P.VINGRUPO, C.VINGRUPO)"};

// The outer COALESCE(TRIM(...), '') treats a null key and a blank one alike. An expense with no
// function in the posting or in DESDIS but '12361' in CFPRO_ANT has the key '12' and is not
// counted; with all three null the key becomes '' and it is.
ItemConferencia semChave(fb::Connection& conexao, const Date& dataFim, const ChaveAusente& ausente) {
    std::vector<Variant> parametros;
    const std::string sql = std::string("SELECT ") + kSomas + " FROM CONDIA_TCE P" + ausente.juncoes + " WHERE " +
                            condicaoContas(ausente.contas(), parametros) + " AND P.DATAE <= ? AND " +
                            ausente.contas().tiposLidos + " AND COALESCE(TRIM(" + ausente.chave + "), '') = ''";
    parametros.emplace_back(dataFim);
    Totais totais;
    totais.soma(conexao.query(sql, parametros).rows.at(0), 0);
    return item(ausente.titulo, totais, ausente.mensagem);
}

}  // namespace

// The year of `dataFim` is taken as the exercise. The first two searches cover the whole journal,
// the others stop at `dataFim`, so a later posting of the same year is not reported for its kind,
// code or key.
std::vector<ItemConferencia> ConfereLancamentos(fb::Connection& conexao, const Date& dataFim,
                                                QuadrosConferidos& quadros) {
    return {semData(conexao), foraDoExercicio(conexao, dataFim.year), tipoNaoLido(conexao, dataFim), codigoSemNome(conexao, dataFim, quadros),
            semChave(conexao, dataFim, kDespesaSemFuncao), semChave(conexao, dataFim, kBancoSemVinculo)};
}

}  // namespace vestrana
