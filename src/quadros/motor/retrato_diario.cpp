#include "quadros/motor/retrato_diario.h"

#include <algorithm>
#include <unordered_map>

#include "base/errors.h"
#include "quadros/motor/cadastros_diario.h"

namespace vestrana {

namespace {

constexpr std::size_t kData = kTotalColunasLancamento;
constexpr std::size_t kDebito = kData + 1;
constexpr std::size_t kCredito = kData + 2;

const char* const kLancamentos =
    "SELECT P.BALCO, P.IE, P.CODRE, P.FONGRUPO, P.VINGRUPO, P.VINCODIGO, P.UG, P.CONTA, P.CDFUNCAO, "
    "P.CDSUBFUNCAO, P.CDCATEC, P.FICHA_DES, P.PKEMP, P.DATAE, P.DEBIT, P.CREDI FROM CONDIA_TCE P";

struct Combinacao {
    std::vector<Variant> lancamento;  // ColunaLancamento order: the first posting's
    int corte = 0;
    Somas somas;
};

// The posting's own columns that tell combinations apart; the budget line
// and commitment count only through the keys they give
// (CadastrosDiario::acrescentaChaveDespesa).
constexpr std::size_t kColunasProprias = kLancCdfuncao + 1;

// The postings of a reading reduced, as they are fetched, to the distinct
// combinations (and cut) of the values the statements read. A posting
// without a date is within no cut: no statement selects it.
std::vector<Combinacao> combinacoes(fb::Connection& conexao, const std::string& sql, const std::vector<Date>& cortes,
                                    const CadastrosDiario& cadastros) {
    std::vector<int> seriais;
    for (const Date& corte : cortes) seriais.push_back(corte.serial());
    std::unordered_map<std::string, std::size_t> posicoes;
    std::vector<Combinacao> lidas;
    std::string chave;
    conexao.scan(sql, {}, [&](const fb::RowView& linha) {
        if (linha.isNull(kData)) return;
        // The first cut the posting's date is within; none: after them all.
        const int data = linha.dateSerial(kData);
        const auto corte = static_cast<int>(std::lower_bound(seriais.begin(), seriais.end(), data) - seriais.begin());
        if (corte == static_cast<int>(seriais.size())) return;
        chave.assign(1, static_cast<char>(corte));
        for (std::size_t c = 0; c < kColunasProprias; ++c) linha.appendKey(c, chave);
        cadastros.acrescentaChaveDespesa(linha, chave);
        auto [it, nova] = posicoes.try_emplace(chave, lidas.size());
        if (nova) {
            Combinacao combinacao;
            for (std::size_t c = 0; c < kTotalColunasLancamento; ++c) combinacao.lancamento.push_back(linha.value(c));
            combinacao.corte = corte;
            lidas.push_back(std::move(combinacao));
        }
        Somas& somas = lidas[it->second].somas;
        if (!linha.isNull(kDebito)) somas.acrescentaDebito(linha.integer(kDebito));
        if (!linha.isNull(kCredito)) somas.acrescentaCredito(linha.integer(kCredito));
    });
    return lidas;
}

// The slice whose prefix a LIKE pattern's literal start begins with; none
// when the pattern may match outside every slice.
const std::string* fatiaDoPadrao(const std::string& padrao) {
    const std::string inicio = padrao.substr(0, padrao.find_first_of("%_"));
    for (const std::string& fatia : FatiasDoDiario())
        if (inicio.starts_with(fatia)) return &fatia;
    return nullptr;
}

}  // namespace

const std::vector<std::string>& FatiasDoDiario() {
    static const std::vector<std::string> fatias{"1111", "521", "522", "6212", "6213", "62213",
                                                 "821",  "853", "89211", "8991102"};
    return fatias;
}

RetratoDiario::RetratoDiario(fb::Connection& modelo, std::vector<Date> cortes,
                             std::optional<Date> ultimoLancamento)
    : conexao_(&modelo) {
    if (cortes.empty()) throw AppError("Leitura do diário sem data final");
    std::sort(cortes.begin(), cortes.end());
    cortes.erase(std::unique(cortes.begin(), cortes.end()), cortes.end());
    cortes_ = std::move(cortes);
    comparaDatas_ = !ultimoLancamento || cortes_.back() < *ultimoLancamento;
    if (!modelo.inTransaction()) {
        propria_.open(modelo.params());
        propria_.startReadOnlySnapshot();
        conexao_ = &propria_;
    }
    cadastros_ = std::make_unique<CadastrosDiario>(*conexao_);
}

RetratoDiario::~RetratoDiario() {
    try {
        propria_.close();  // commits the read-only transaction
    } catch (...) {
        // Nothing was written; a failure to end the reading loses nothing.
    }
}

bool RetratoDiario::temCortes(const CondicaoSql& where) const {
    std::vector<Date> pedidos;
    where.acrescentaCortes(pedidos);
    return std::all_of(pedidos.begin(), pedidos.end(),
                       [this](const Date& d) { return std::binary_search(cortes_.begin(), cortes_.end(), d); });
}

void RetratoDiario::garante(const CondicaoSql& where) {
    if (inteiro_) return;
    // The slices the statement's accounts fall in, unless it does not
    // require accounts or one of its patterns may match outside them all.
    std::set<std::string> precisa;
    bool nasFatias = false;
    if (const auto padroes = where.padroesDeConta()) {
        nasFatias = true;
        for (const std::string& padrao : *padroes) {
            const std::string* fatia = fatiaDoPadrao(padrao);
            if (!fatia) {
                nasFatias = false;
                break;
            }
            precisa.insert(*fatia);
        }
    }
    if (!nasFatias) {
        le({});
        inteiro_ = true;
        return;
    }
    std::vector<std::string> faltam;
    for (const std::string& fatia : precisa)
        if (!fatiasLidas_.contains(fatia)) faltam.push_back(fatia);
    if (!faltam.empty()) le(faltam);
}

void RetratoDiario::le(const std::vector<std::string>& fatias) {
    std::vector<std::string> condicoes;
    if (comparaDatas_) condicoes.push_back("P.DATAE <= " + cortes_.back().toSqlLiteral());
    if (!fatias.empty()) {
        condicoes.push_back(AlgumPrefixo(Balco(), fatias).sql());
    } else if (!fatiasLidas_.empty()) {
        // A posting without an account is in no slice.
        const std::vector<std::string> lidas(fatiasLidas_.begin(), fatiasLidas_.end());
        condicoes.push_back("(P.BALCO IS NULL OR " + Nao(AlgumPrefixo(Balco(), lidas)).sql() + ")");
    }
    std::string sql = kLancamentos;
    for (const auto& condicao : condicoes) sql += (&condicao == &condicoes.front() ? " WHERE " : " AND ") + condicao;

    for (const Combinacao& c : combinacoes(*conexao_, sql, cortes_, *cadastros_)) {
        LinhaRetrato linha = cadastros_->linha(c.lancamento);
        linha.corte = c.corte;
        linha.somas = c.somas;
        linhas_.push_back(std::move(linha));
    }
    fatiasLidas_.insert(fatias.begin(), fatias.end());
}

bool RetratoDiario::dentroDoCorte(const LinhaRetrato& linha, const Date& data) const {
    const auto it = std::lower_bound(cortes_.begin(), cortes_.end(), data);
    if (it == cortes_.end() || *it != data) throw AppError("Data de corte fora da leitura do diário: " + data.toString());
    return linha.corte <= static_cast<int>(it - cortes_.begin());
}

Variant RetratoDiario::nomeReceita(const std::string& codigo) const {
    const auto& nomes = cadastros_->nomesReceita(codigo);
    return nomes.empty() ? Variant() : nomes.front();
}

}  // namespace vestrana
