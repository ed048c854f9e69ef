/*
 * Loads the joined tables in the constructor, then serves postings from memory in two stages:
 * acrescentaChaveDespesa turns a streamed posting into key bytes that tell combinations apart, and
 * linha builds the journal row of a combination the caller kept. Both settle the expense keys
 * through chavesDasTabelas, so bytes and row follow the same precedence. Codes are held as numbers
 * that index valores_, with 0 for null. Nothing is changed after construction, which lets several
 * reader threads use one object at once.
 */
#include "quadros/motor/cadastros_diario.h"

#include <algorithm>
#include <cstring>

#include "base/funcoes.h"
#include "quadros/motor/semantica_sql.h"

namespace vestrana {

namespace {

// Keys of the joined tables as the engine's equality sees them: trailing
// blanks do not count.
std::string chaveTexto(const Variant& valor) { return std::string(SemBrancosFinais(valor.asString())); }

// A missing row reads as null in the column asked for, as an unmatched outer join gives it.
Variant coluna(const std::vector<Variant>* linha, std::size_t indice) {
    return linha ? (*linha)[indice] : Variant();
}

// Works as COALESCE: the order of the arguments is the precedence.
Variant primeiroNaoNulo(std::initializer_list<Variant> valores) {
    for (const Variant& v : valores)
        if (!v.isNull()) return v;
    return Variant();
}

// The same choice made on numbers, where 0 stands for null: {0, 7, 4} gives 7.
std::uint32_t primeiroNaoNulo(std::initializer_list<std::uint32_t> numeros) {
    for (std::uint32_t n : numeros)
        if (n != 0) return n;
    return 0;
}

// The width is fixed at four bytes, so numbers need no separator between them. The byte order is
// the machine's own, which is enough for keys compared only within the process.
void acrescentaNumero(std::uint32_t numero, std::string& chave) {
    char bytes[sizeof numero];
    std::memcpy(bytes, &numero, sizeof numero);
    chave.append(bytes, sizeof numero);
}

}  // namespace

// What the statements read of a budget line (D) and of a commitment (E),
// each value as its number.
struct CadastrosDiario::Ficha {
    // Zero is the number of null, so a default Ficha acts as a budget line that gives no codes.
    std::uint32_t funcao = 0, subfuncao = 0, categoria = 0, modalidade = 0;
};

struct CadastrosDiario::Empenho {
    std::uint32_t categoria = 0, categoriaAnterior = 0;
    // SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2) and FROM 4 FOR 3.
    std::uint32_t funcaoAnterior = 0, subfuncaoAnterior = 0;
};

struct CadastrosDiario::Tabelas {
    // A small table read whole, its rows by their primary key.
    class Tabela {
    public:
        // The key must be the first colunasDaChave columns of the SELECT. Each part ends in a
        // separator, so (1, 23) and (12, 3) stay apart, and emplace keeps the first row of a
        // repeated key.
        Tabela(fb::Connection& conexao, const std::string& consulta, int colunasDaChave) {
            resultado_ = conexao.query(consulta);
            for (std::size_t i = 0; i < resultado_.rows.size(); ++i) {
                std::string chave;
                for (int c = 0; c < colunasDaChave; ++c) chave += chaveTexto(resultado_.rows[i][c]) + '\x1f';
                linhas_.emplace(chave, i);
            }
        }

        // The row of a primary key, or none (also when a value is null).
        const std::vector<Variant>* unica(const std::vector<Variant>& valores) const {
            std::string chave;
            for (const Variant& v : valores) {
                // SQL equality matches nothing to null, so one null part means no row.
                if (v.isNull()) return nullptr;
                chave += chaveTexto(v) + '\x1f';
            }
            const auto it = linhas_.find(chave);
            // The pointer leads into resultado_, which is not altered after the constructor, so it
            // holds for as long as the table lives.
            return it == linhas_.end() ? nullptr : &resultado_.rows[it->second];
        }

    private:
        fb::ResultSet resultado_;
        std::unordered_map<std::string, std::size_t> linhas_;
    };

    // linha takes these columns by position: a change to a SELECT list must be carried over to the
    // indexes used there. The last argument is how many columns at the front of the list form the
    // key.
    explicit Tabelas(fb::Connection& c)
        : contas(c, "SELECT CONTA, VINGRUPO, VINCODIGO, BANCO, AGENCIA, RECUR FROM DESCON", 1),
          unidades(c, "SELECT EMPRESA, NOME, ADM FROM TABEMPRESA", 1),
          fontes(c, "SELECT FONGRUPO, FONGRUPODESC FROM FONGRUPO", 1),
          vinculos(c, "SELECT VINGRUPO, VINCODIGO, VINCODIGONOME FROM VINCODIGO", 2),
          categorias(c, "SELECT CATEC, NOME FROM TABCATEC", 1),
          subfuncoes(c, "SELECT SUBFUNCAO, NOME FROM TABSUBFUNCAO", 1) {}

    Tabela contas, unidades, fontes, vinculos, categorias, subfuncoes;
};

CadastrosDiario::CadastrosDiario(fb::Connection& conexao) : tabelas_(std::make_unique<Tabelas>(conexao)) {
    // Budget lines and commitments stream in: only their numbers are kept.
    conexao.scan("SELECT FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE FROM DESDIS", {}, [&](const fb::RowView& r) {
        if (r.isNull(0)) return;
        // try_emplace keeps the first row read when a FICHA is repeated.
        fichas_.try_emplace(r.integer(0), Ficha{numero(r.value(1)), numero(r.value(2)), numero(r.value(3)),
                                                numero(r.value(4))});
    });
    conexao.scan("SELECT PKEMP, CATEC, CATEC_ANT, CFPRO_ANT FROM DESPES", {}, [&](const fb::RowView& r) {
        if (r.isNull(0)) return;
        const Variant programa = r.value(3);
        // A CFPRO_ANT of 12.361.0005 gives function 12 and subfunction 361; the third character is
        // skipped.
        empenhos_.emplace_back(r.integer(0), Empenho{numero(r.value(1)), numero(r.value(2)),
                                                     numero(SubstringSql(programa, 1, 2)),
                                                     numero(SubstringSql(programa, 4, 3))});
    });
    // By key, the first row of a repeated key kept (as the join meets it).
    std::stable_sort(empenhos_.begin(), empenhos_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // unique drops only neighbours, hence the sort before it. The binary search in
    // chavesDasTabelas relies on the same order.
    empenhos_.erase(std::unique(empenhos_.begin(), empenhos_.end(),
                                [](const auto& a, const auto& b) { return a.first == b.first; }),
                    empenhos_.end());
    empenhos_.shrink_to_fit();
    for (const auto& r : conexao.query("SELECT CODRENUMERO, NOMRE FROM RECTAB").rows)
        if (!r[0].isNull()) nomesReceita_[chaveTexto(r[0])].push_back(r[1]);
}

CadastrosDiario::~CadastrosDiario() = default;

std::uint32_t CadastrosDiario::numero(const Variant& valor) {
    if (valor.isNull()) return 0;
    // The kind is part of the value: the text "71" is not the number 71.
    const std::string chave = std::to_string(valor.storage().index()) + ':' + valor.asString();
    // The number is the value's index in valores_, so the two containers must grow together.
    // valores_ starts with one null at index 0, hence the first distinct value gets 1.
    const auto [it, novo] = numeros_.try_emplace(chave, static_cast<std::uint32_t>(valores_.size()));
    if (novo) valores_.push_back(valor);
    return it->second;
}

// The keys of a budget line and a commitment (either may be missing): after
// the posting's own value, the budget line's, then the commitment's.
CadastrosDiario::ChavesDasTabelas CadastrosDiario::chavesDasTabelas(std::optional<std::int64_t> ficha,
                                                                    std::optional<std::int64_t> empenho) const {
    static const Ficha semFicha;
    static const Empenho semEmpenho;
    const auto achaFicha = ficha ? fichas_.find(*ficha) : fichas_.end();
    const auto achaEmpenho =
        empenho ? std::lower_bound(empenhos_.begin(), empenhos_.end(), *empenho,
                                   [](const auto& linha, std::int64_t chave) { return linha.first < chave; })
                : empenhos_.end();
    const Ficha& d = achaFicha == fichas_.end() ? semFicha : achaFicha->second;
    // lower_bound stops at the first key not less than the one sought: with keys 10 and 20, a
    // search for 15 lands on 20 and must be refused. Without a commitment the iterator is the end,
    // so the empty optional is not read.
    const bool temEmpenho = achaEmpenho != empenhos_.end() && achaEmpenho->first == *empenho;
    const Empenho& e = temEmpenho ? achaEmpenho->second : semEmpenho;
    // The precedence differs by key. Function and subfunction prefer the budget line, while the
    // category prefers the commitment's current one, then the budget line's, then the commitment's
    // earlier one: numbers 0, 7 and 4 in that order give 7. Modality comes from the budget line
    // alone.
    return {primeiroNaoNulo({d.funcao, e.funcaoAnterior}), primeiroNaoNulo({d.subfuncao, e.subfuncaoAnterior}),
            primeiroNaoNulo({e.categoria, d.categoria, e.categoriaAnterior}), d.modalidade};
}

// Runs on several reader threads at once, so it must only look numbers up and not call numero,
// which may add to the containers.
void CadastrosDiario::acrescentaChaveDespesa(const fb::RowView& p, std::string& chave) const {
    const auto codigo = [&p](std::size_t coluna) {
        return p.isNull(coluna) ? std::nullopt : std::optional<std::int64_t>(p.integer(coluna));
    };
    const ChavesDasTabelas t = chavesDasTabelas(codigo(kLancFicha), codigo(kLancEmpenho));
    // A value given on the posting wins (its bytes are in the key already
    // for the function; the others are added here).
    acrescentaNumero(p.isNull(kLancCdfuncao) ? t.funcao : 0, chave);
    // The resolved number is added only where the posting has no value of its own. Otherwise the
    // tables cannot change the result, and adding their number would split postings that belong
    // together.
    if (p.isNull(kLancCdsubfuncao))
        acrescentaNumero(t.subfuncao, chave);
    else
        p.appendKey(kLancCdsubfuncao, chave);
    if (p.isNull(kLancCdcatec))
        acrescentaNumero(t.categoria, chave);
    else
        p.appendKey(kLancCdcatec, chave);
    acrescentaNumero(t.modalidade, chave);
}

// Without a match the shared empty list is returned, so the reference can be used either way.
const std::vector<Variant>& CadastrosDiario::nomesReceita(const std::string& codigo) const {
    static const std::vector<Variant> nenhum;
    const auto it = nomesReceita_.find(chaveTexto(codigo));
    return it == nomesReceita_.end() ? nenhum : it->second;
}

LinhaRetrato CadastrosDiario::linha(const std::vector<Variant>& p) const {
    const Tabelas& t = *tabelas_;
    LinhaRetrato linha;
    auto define = [&linha](CampoDiario campo, Variant valor) {
        linha.campos[static_cast<std::size_t>(campo)] = std::move(valor);
    };
    define(CampoDiario::Balco, p[kLancBalco]);
    define(CampoDiario::Ie, p[kLancIe]);
    define(CampoDiario::Codre, p[kLancCodre]);
    define(CampoDiario::Fongrupo, p[kLancFongrupo]);
    define(CampoDiario::Vingrupo, p[kLancVingrupo]);
    define(CampoDiario::Vincodigo, p[kLancVincodigo]);
    define(CampoDiario::Ug, p[kLancUg]);
    define(CampoDiario::Conta, p[kLancConta]);
    define(CampoDiario::Cdfuncao, p[kLancCdfuncao]);

    // The expense keys: the posting's, else what its budget line (D) and
    // commitment (E) give.
    const auto chave = [](const Variant& v) {
        return v.isNull() ? std::nullopt : std::optional<std::int64_t>(v.asInt64());
    };
    const ChavesDasTabelas chaves = chavesDasTabelas(chave(p[kLancFicha]), chave(p[kLancEmpenho]));
    // The number 0 picks the null at the front of valores_, so a key that no source gives ends up
    // null. The order must match what acrescentaChaveDespesa assumes, or postings with different
    // keys would share a row.
    define(CampoDiario::Funcao, primeiroNaoNulo({p[kLancCdfuncao], valores_[chaves.funcao]}));
    define(CampoDiario::Subfuncao, primeiroNaoNulo({p[kLancCdsubfuncao], valores_[chaves.subfuncao]}));
    define(CampoDiario::Categoria, primeiroNaoNulo({p[kLancCdcatec], valores_[chaves.categoria]}));
    define(CampoDiario::Modalidade, valores_[chaves.modalidade]);

    define(CampoDiario::NomeFonte, coluna(t.fontes.unica({p[kLancFongrupo]}), 1));
    define(CampoDiario::NomeVinculo, coluna(t.vinculos.unica({p[kLancVingrupo], p[kLancVincodigo]}), 2));
    // Reads back the category defined above, so it has to come after it; the subfunction's name
    // depends on its key in the same way.
    const auto* categoria = t.categorias.unica({linha[CampoDiario::Categoria]});
    // Null when the category has no row in TABCATEC, whereas Categoria keeps the code regardless.
    define(CampoDiario::CategoriaCadastrada, coluna(categoria, 0));
    define(CampoDiario::NomeCategoria, coluna(categoria, 1));
    define(CampoDiario::NomeSubfuncao, coluna(t.subfuncoes.unica({linha[CampoDiario::Subfuncao]}), 1));

    const auto* conta = t.contas.unica({p[kLancConta]});
    define(CampoDiario::VinculoConta, coluna(conta, 1));
    define(CampoDiario::CodigoVinculoConta, coluna(conta, 2));
    define(CampoDiario::Banco, coluna(conta, 3));
    define(CampoDiario::Agencia, coluna(conta, 4));
    define(CampoDiario::RecursoConta, coluna(conta, 5));
    const auto* unidade = t.unidades.unica({p[kLancUg]});
    define(CampoDiario::NomeUnidade, coluna(unidade, 1));
    define(CampoDiario::AdmUnidade, coluna(unidade, 2));
    // The binding the posting carries, else its account's, else '000'.
    const Variant grupo = primeiroNaoNulo({p[kLancVingrupo], coluna(conta, 1), Variant("000")});
    // Group and code fall back separately: a posting with group 110 and no code, on an account
    // bound to 300 and 002, looks up 110 with 002.
    const Variant codigo = primeiroNaoNulo({p[kLancVincodigo], coluna(conta, 2), Variant("000")});
    // Unlike NomeVinculo, which is null as soon as the posting lacks either part, this name
    // follows the fallbacks.
    define(CampoDiario::NomeVinculoDaConta, coluna(t.vinculos.unica({grupo, codigo}), 2));

    // RECTAB is searched by the posting's code with four zeros added, so 11125000 looks for
    // 111250000000. A null code leaves the list of names empty.
    if (!p[kLancCodre].isNull()) linha.nomesReceita = nomesReceita(p[kLancCodre].asString() + "0000");
    return linha;
}

}  // namespace vestrana
