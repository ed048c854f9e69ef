#include "quadros/motor/cadastros_diario.h"

#include <unordered_map>

#include "quadros/motor/semantica_sql.h"

namespace vestrana {

namespace {

// Keys of the joined tables as the engine's equality sees them: trailing
// blanks do not count.
std::string chaveTexto(const Variant& valor) {
    std::string texto = valor.asString();
    while (!texto.empty() && texto.back() == ' ') texto.pop_back();
    return texto;
}

// A small table read whole, its rows by their primary key.
class Tabela {
public:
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
            if (v.isNull()) return nullptr;
            chave += chaveTexto(v) + '\x1f';
        }
        const auto it = linhas_.find(chave);
        return it == linhas_.end() ? nullptr : &resultado_.rows[it->second];
    }

private:
    fb::ResultSet resultado_;
    std::unordered_map<std::string, std::size_t> linhas_;
};

Variant coluna(const std::vector<Variant>* linha, std::size_t indice) {
    return linha ? (*linha)[indice] : Variant();
}

Variant primeiroNaoNulo(std::initializer_list<Variant> valores) {
    for (const Variant& v : valores)
        if (!v.isNull()) return v;
    return Variant();
}

}  // namespace

struct CadastrosDiario::Tabelas {
    explicit Tabelas(fb::Connection& c)
        : fichas(c, "SELECT FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE FROM DESDIS", 1),
          empenhos(c, "SELECT PKEMP, CATEC, CATEC_ANT, CFPRO_ANT FROM DESPES", 1),
          contas(c, "SELECT CONTA, VINGRUPO, VINCODIGO, BANCO, AGENCIA, RECUR FROM DESCON", 1),
          unidades(c, "SELECT EMPRESA, NOME, ADM FROM TABEMPRESA", 1),
          fontes(c, "SELECT FONGRUPO, FONGRUPODESC FROM FONGRUPO", 1),
          vinculos(c, "SELECT VINGRUPO, VINCODIGO, VINCODIGONOME FROM VINCODIGO", 2),
          categorias(c, "SELECT CATEC, NOME FROM TABCATEC", 1),
          subfuncoes(c, "SELECT SUBFUNCAO, NOME FROM TABSUBFUNCAO", 1) {}

    Tabela fichas, empenhos, contas, unidades, fontes, vinculos, categorias, subfuncoes;
};

CadastrosDiario::CadastrosDiario(fb::Connection& conexao) : tabelas_(std::make_unique<Tabelas>(conexao)) {
    for (const auto& r : conexao.query("SELECT CODRENUMERO, NOMRE FROM RECTAB").rows)
        if (!r[0].isNull()) nomesReceita_[chaveTexto(r[0])].push_back(r[1]);
}

CadastrosDiario::~CadastrosDiario() = default;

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

    // The expense keys: the posting's, then its budget line's (D), then its
    // commitment's (E).
    const auto* d = t.fichas.unica({p[kLancFicha]});
    const auto* e = t.empenhos.unica({p[kLancEmpenho]});
    define(CampoDiario::Funcao, primeiroNaoNulo({p[kLancCdfuncao], coluna(d, 1), SubstringSql(coluna(e, 3), 1, 2)}));
    define(CampoDiario::Subfuncao,
           primeiroNaoNulo({p[kLancCdsubfuncao], coluna(d, 2), SubstringSql(coluna(e, 3), 4, 3)}));
    define(CampoDiario::Categoria, primeiroNaoNulo({p[kLancCdcatec], coluna(e, 1), coluna(d, 3), coluna(e, 2)}));
    define(CampoDiario::Modalidade, coluna(d, 4));

    define(CampoDiario::NomeFonte, coluna(t.fontes.unica({p[kLancFongrupo]}), 1));
    define(CampoDiario::NomeVinculo, coluna(t.vinculos.unica({p[kLancVingrupo], p[kLancVincodigo]}), 2));
    const auto* categoria = t.categorias.unica({linha[CampoDiario::Categoria]});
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
    const Variant codigo = primeiroNaoNulo({p[kLancVincodigo], coluna(conta, 2), Variant("000")});
    define(CampoDiario::NomeVinculoDaConta, coluna(t.vinculos.unica({grupo, codigo}), 2));

    if (!p[kLancCodre].isNull()) linha.nomesReceita = nomesReceita(p[kLancCodre].asString() + "0000");
    return linha;
}

}  // namespace vestrana
