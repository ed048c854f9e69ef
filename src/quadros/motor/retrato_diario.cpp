#include "quadros/motor/retrato_diario.h"

#include <algorithm>
#include <unordered_map>

#include "base/errors.h"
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

// The posting columns the journal is reduced by, in the scan's order.
enum ColunaLida { kBalco, kIe, kCodre, kFongrupo, kVingrupo, kVincodigo, kUg, kConta, kCdfuncao, kCdsubfuncao,
                  kCdcatec, kFicha, kEmpenho, kData, kDebito, kCredito };

std::string consultaDiario(const std::vector<Date>& cortes, const std::vector<std::string>& contas,
                           bool comparaDatas) {
    std::vector<std::string> condicoes;
    if (comparaDatas) condicoes.push_back("P.DATAE <= " + cortes.back().toSqlLiteral());
    if (!contas.empty()) condicoes.push_back(AlgumPrefixo(Balco(), contas).sql());
    std::string where;
    for (const auto& condicao : condicoes) where += (where.empty() ? " WHERE " : " AND ") + condicao;
    return "SELECT P.BALCO, P.IE, P.CODRE, P.FONGRUPO, P.VINGRUPO, P.VINCODIGO, P.UG, P.CONTA, P.CDFUNCAO, "
           "P.CDSUBFUNCAO, P.CDCATEC, P.FICHA_DES, P.PKEMP, P.DATAE, P.DEBIT, P.CREDI FROM CONDIA_TCE P" +
           where;
}

struct Combinacao {
    std::vector<Variant> valores;  // ColunaLida kBalco..kEmpenho
    int corte = 0;
    std::int64_t debitos = 0;
    std::int64_t creditos = 0;
};

// The postings reduced to their distinct combinations as they are fetched.
std::vector<Combinacao> leCombinacoes(fb::Connection& conexao, const std::vector<Date>& cortes,
                                      const std::vector<std::string>& contas, bool comparaDatas) {
    std::vector<int> seriais;
    for (const Date& corte : cortes) seriais.push_back(corte.serial());
    std::unordered_map<std::string, std::size_t> posicoes;
    std::vector<Combinacao> combinacoes;
    std::string chave;
    conexao.scan(consultaDiario(cortes, contas, comparaDatas), {}, [&](const fb::RowView& linha) {
        // The first cut the posting's date is within; none: after them all.
        const int data = linha.dateSerial(kData);
        const auto corte = static_cast<int>(std::lower_bound(seriais.begin(), seriais.end(), data) - seriais.begin());
        if (corte == static_cast<int>(seriais.size())) return;
        chave.assign(1, static_cast<char>(corte));
        for (std::size_t c = kBalco; c <= kEmpenho; ++c) linha.appendKey(c, chave);
        auto [it, nova] = posicoes.try_emplace(chave, combinacoes.size());
        if (nova) {
            Combinacao combinacao;
            for (std::size_t c = kBalco; c <= kEmpenho; ++c) combinacao.valores.push_back(linha.value(c));
            combinacao.corte = corte;
            combinacoes.push_back(std::move(combinacao));
        }
        Combinacao& combinacao = combinacoes[it->second];
        combinacao.debitos += linha.integer(kDebito);
        combinacao.creditos += linha.integer(kCredito);
    });
    return combinacoes;
}

}  // namespace

RetratoDiario RetratoDiario::Le(fb::Connection& conexao, std::vector<Date> cortes,
                                const std::vector<std::string>& contas, std::optional<Date> ultimoLancamento) {
    if (cortes.empty()) throw AppError("Leitura do diário sem data final");
    std::sort(cortes.begin(), cortes.end());
    cortes.erase(std::unique(cortes.begin(), cortes.end()), cortes.end());

    const bool transacaoPropria = !conexao.inTransaction();
    if (transacaoPropria) conexao.startReadOnlySnapshot();
    try {
        RetratoDiario retrato;
        retrato.cortes_ = cortes;
        retrato.contas_ = contas;
        const Tabela fichas(conexao, "SELECT FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE FROM DESDIS", 1);
        const Tabela empenhos(conexao, "SELECT PKEMP, CATEC, CATEC_ANT, CFPRO_ANT FROM DESPES", 1);
        const Tabela contasBancarias(conexao, "SELECT CONTA, VINGRUPO, VINCODIGO, BANCO, AGENCIA, RECUR FROM DESCON", 1);
        const Tabela unidades(conexao, "SELECT EMPRESA, NOME, ADM FROM TABEMPRESA", 1);
        const Tabela fontes(conexao, "SELECT FONGRUPO, FONGRUPODESC FROM FONGRUPO", 1);
        const Tabela vinculos(conexao, "SELECT VINGRUPO, VINCODIGO, VINCODIGONOME FROM VINCODIGO", 2);
        const Tabela categorias(conexao, "SELECT CATEC, NOME FROM TABCATEC", 1);
        const Tabela subfuncoes(conexao, "SELECT SUBFUNCAO, NOME FROM TABSUBFUNCAO", 1);
        for (const auto& r : conexao.query("SELECT CODRENUMERO, NOMRE FROM RECTAB").rows)
            if (!r[0].isNull()) retrato.nomesReceita_[chaveTexto(r[0])].push_back(r[1]);
        const bool comparaDatas = !ultimoLancamento || cortes.back() < *ultimoLancamento;
        const std::vector<Combinacao> combinacoes = leCombinacoes(conexao, cortes, contas, comparaDatas);
        if (transacaoPropria) conexao.commit();

        for (const Combinacao& c : combinacoes) {
            const auto& p = c.valores;
            LinhaRetrato linha;
            auto define = [&linha](CampoDiario campo, Variant valor) {
                linha.campos[static_cast<std::size_t>(campo)] = std::move(valor);
            };
            define(CampoDiario::Balco, p[kBalco]);
            define(CampoDiario::Ie, p[kIe]);
            define(CampoDiario::Codre, p[kCodre]);
            define(CampoDiario::Fongrupo, p[kFongrupo]);
            define(CampoDiario::Vingrupo, p[kVingrupo]);
            define(CampoDiario::Vincodigo, p[kVincodigo]);
            define(CampoDiario::Ug, p[kUg]);
            define(CampoDiario::Conta, p[kConta]);
            define(CampoDiario::Cdfuncao, p[kCdfuncao]);

            const auto* d = fichas.unica({p[kFicha]});
            const auto* e = empenhos.unica({p[kEmpenho]});
            define(CampoDiario::Funcao,
                   primeiroNaoNulo({p[kCdfuncao], coluna(d, 1), SubstringSql(coluna(e, 3), 1, 2)}));
            define(CampoDiario::Subfuncao,
                   primeiroNaoNulo({p[kCdsubfuncao], coluna(d, 2), SubstringSql(coluna(e, 3), 4, 3)}));
            define(CampoDiario::Categoria, primeiroNaoNulo({p[kCdcatec], coluna(e, 1), coluna(d, 3), coluna(e, 2)}));
            define(CampoDiario::Modalidade, coluna(d, 4));

            define(CampoDiario::NomeFonte, coluna(fontes.unica({p[kFongrupo]}), 1));
            define(CampoDiario::NomeVinculo, coluna(vinculos.unica({p[kVingrupo], p[kVincodigo]}), 2));
            const auto* t = categorias.unica({linha[CampoDiario::Categoria]});
            define(CampoDiario::CategoriaCadastrada, coluna(t, 0));
            define(CampoDiario::NomeCategoria, coluna(t, 1));
            define(CampoDiario::NomeSubfuncao, coluna(subfuncoes.unica({linha[CampoDiario::Subfuncao]}), 1));

            const auto* conta = contasBancarias.unica({p[kConta]});
            define(CampoDiario::VinculoConta, coluna(conta, 1));
            define(CampoDiario::CodigoVinculoConta, coluna(conta, 2));
            define(CampoDiario::Banco, coluna(conta, 3));
            define(CampoDiario::Agencia, coluna(conta, 4));
            define(CampoDiario::RecursoConta, coluna(conta, 5));
            const auto* unidade = unidades.unica({p[kUg]});
            define(CampoDiario::NomeUnidade, coluna(unidade, 1));
            define(CampoDiario::AdmUnidade, coluna(unidade, 2));
            const Variant grupoDaConta = primeiroNaoNulo({p[kVingrupo], coluna(conta, 1), Variant("000")});
            const Variant codigoDaConta = primeiroNaoNulo({p[kVincodigo], coluna(conta, 2), Variant("000")});
            define(CampoDiario::NomeVinculoDaConta, coluna(vinculos.unica({grupoDaConta, codigoDaConta}), 2));

            if (!p[kCodre].isNull())
                if (auto r = retrato.nomesReceita_.find(chaveTexto(p[kCodre].asString() + "0000"));
                    r != retrato.nomesReceita_.end())
                    linha.nomesReceita = r->second;
            linha.corte = c.corte;
            linha.debitos = c.debitos;
            linha.creditos = c.creditos;
            retrato.linhas_.push_back(std::move(linha));
        }
        return retrato;
    } catch (...) {
        if (transacaoPropria && conexao.inTransaction()) conexao.rollback();
        throw;
    }
}

bool RetratoDiario::temCorte(const Date& data) const {
    return std::binary_search(cortes_.begin(), cortes_.end(), data);
}

bool RetratoDiario::cobre(const CondicaoSql& where) const {
    std::vector<Date> pedidos;
    where.acrescentaCortes(pedidos);
    if (!std::all_of(pedidos.begin(), pedidos.end(), [this](const Date& d) { return temCorte(d); })) return false;
    if (contas_.empty()) return true;
    const auto padroes = where.padroesDeConta();
    if (!padroes) return false;
    // A pattern's literal start must begin with a prefix the snapshot holds.
    return std::all_of(padroes->begin(), padroes->end(), [this](const std::string& padrao) {
        const std::string inicio = padrao.substr(0, padrao.find_first_of("%_"));
        return std::any_of(contas_.begin(), contas_.end(),
                           [&](const std::string& conta) { return inicio.starts_with(conta); });
    });
}

bool RetratoDiario::dentroDoCorte(const LinhaRetrato& linha, const Date& data) const {
    const auto it = std::lower_bound(cortes_.begin(), cortes_.end(), data);
    if (it == cortes_.end() || *it != data) throw AppError("Data de corte fora da leitura do diário: " + data.toString());
    return linha.corte <= static_cast<int>(it - cortes_.begin());
}

Variant RetratoDiario::nomeReceita(const std::string& codigo) const {
    const auto it = nomesReceita_.find(chaveTexto(codigo));
    return it == nomesReceita_.end() || it->second.empty() ? Variant() : it->second.front();
}

}  // namespace vestrana
