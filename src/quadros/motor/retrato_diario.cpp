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

}  // namespace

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

void RetratoDiario::garante() {
    if (lido_) return;
    // No index walk: a posting after the last cut is left out as it streams
    // in (the comparison made only when the journal goes beyond it, and on
    // DATAE + 0 so that it stays a filter of the natural scan).
    std::string sql = kLancamentos;
    if (comparaDatas_) sql += " WHERE P.DATAE + 0 <= " + cortes_.back().toSqlLiteral();
    for (const Combinacao& c : combinacoes(*conexao_, sql, cortes_, *cadastros_)) {
        LinhaRetrato linha = cadastros_->linha(c.lancamento);
        linha.corte = c.corte;
        linha.somas = c.somas;
        linhas_.push_back(std::move(linha));
    }
    lido_ = true;
}

bool RetratoDiario::dentroDoCorte(const LinhaRetrato& linha, const Date& data) const {
    return linha.corte <= indiceDoCorte(data);
}

int RetratoDiario::indiceDoCorte(const Date& data) const {
    const auto it = std::lower_bound(cortes_.begin(), cortes_.end(), data);
    if (it == cortes_.end() || *it != data) throw AppError("Data de corte fora da leitura do diário: " + data.toString());
    return static_cast<int>(it - cortes_.begin());
}

Variant RetratoDiario::nomeReceita(const std::string& codigo) const {
    const auto& nomes = cadastros_->nomesReceita(codigo);
    return nomes.empty() ? Variant() : nomes.front();
}

}  // namespace vestrana
