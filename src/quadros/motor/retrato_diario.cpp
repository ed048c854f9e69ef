#include "quadros/motor/retrato_diario.h"

#include <algorithm>
#include <exception>
#ifdef __linux__
#include <sched.h>
#endif
#include <thread>
#include <unordered_map>

#include "base/errors.h"
#include "base/texto_decimal.h"
#include "data/config/configuracao_implantacao.h"
#include "quadros/contas_receita.h"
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
    std::vector<SomasDoCorte> porCorte;
};

// The posting's own columns that tell combinations apart; the budget line
// and commitment count only through the keys they give
// (CadastrosDiario::acrescentaChaveDespesa).
constexpr std::size_t kColunasProprias = kLancCdfuncao + 1;

// The distinct combinations of the values the statements read, with their
// sums by cut, each at its position in `lidas` by the bytes that tell them
// apart.
struct Reducao {
    std::unordered_map<std::string, std::size_t> posicoes;
    std::vector<Combinacao> lidas;

    // Adds the combinations of `outra`, the sums of those both have.
    void junta(Reducao&& outra) {
        for (auto& [chave, posicao] : outra.posicoes) {
            auto [it, nova] = posicoes.try_emplace(chave, lidas.size());
            if (nova)
                lidas.push_back(std::move(outra.lidas[posicao]));
            else
                for (std::size_t c = 0; c < lidas[it->second].porCorte.size(); ++c)
                    lidas[it->second].porCorte[c].acrescenta(outra.lidas[posicao].porCorte[c]);
        }
    }
};

// The postings of a reading reduced, as they are fetched, to the distinct
// combinations of the values the statements read, summed by cut. A posting
// without a date is within no cut: no statement selects it.
Reducao combinacoes(fb::Connection& conexao, const std::string& sql, const std::vector<Date>& cortes,
                    const CadastrosDiario& cadastros) {
    std::vector<int> seriais;
    for (const Date& corte : cortes) seriais.push_back(corte.serial());
    Reducao reducao;
    auto& posicoes = reducao.posicoes;
    auto& lidas = reducao.lidas;
    std::string chave;
    conexao.scan(sql, {}, [&](const fb::RowView& linha) {
        if (linha.isNull(kData)) return;
        // The first cut the posting's date is within; none: after them all.
        const int data = linha.dateSerial(kData);
        const auto corte = static_cast<int>(std::lower_bound(seriais.begin(), seriais.end(), data) - seriais.begin());
        if (corte == static_cast<int>(seriais.size())) return;
        chave.clear();
        for (std::size_t c = 0; c < kColunasProprias; ++c) linha.appendKey(c, chave);
        cadastros.acrescentaChaveDespesa(linha, chave);
        auto [it, nova] = posicoes.try_emplace(chave, lidas.size());
        if (nova) {
            Combinacao combinacao;
            for (std::size_t c = 0; c < kTotalColunasLancamento; ++c) combinacao.lancamento.push_back(linha.value(c));
            combinacao.porCorte.resize(seriais.size());
            lidas.push_back(std::move(combinacao));
        }
        SomasDoCorte& doCorte = lidas[it->second].porCorte[static_cast<std::size_t>(corte)];
        doCorte.comLancamentos = true;
        Somas& somas = doCorte.somas;
        if (!linha.isNull(kDebito)) somas.acrescentaDebito(linha.integer(kDebito));
        if (!linha.isNull(kCredito)) somas.acrescentaCredito(linha.integer(kCredito));
    });
    return reducao;
}

// The greatest key the journal's generator has given, or without the
// generator the greatest key (a scan: no index gives it).
std::int64_t ultimaChave(fb::Connection& conexao) {
    fb::ResultSet maior;
    try {
        maior = conexao.query("SELECT GEN_ID(GEN_CONDIA_TCE_ID, 0) FROM RDB$DATABASE");
    } catch (const fb::Error&) {
        maior = conexao.query("SELECT MAX(PK_CONDIA_TCE) FROM CONDIA_TCE");
    }
    return maior.rows[0][0].isNull() ? 0 : maior.rows[0][0].asInt64();
}

// The keys splitting the journal into `partes` ranges of about as many
// postings: from the least key to the last the generator gave (any key below
// the first limit or above the last falls in the first or the last range, so
// every posting is in exactly one whatever the generator says).
std::vector<std::int64_t> limitesDasChaves(fb::Connection& conexao, std::size_t partes) {
    const fb::ResultSet menor = conexao.query("SELECT MIN(PK_CONDIA_TCE) FROM CONDIA_TCE");
    const std::int64_t inicio = menor.rows[0][0].isNull() ? 0 : menor.rows[0][0].asInt64();
    const std::int64_t fim = std::max(inicio, ultimaChave(conexao));
    std::vector<std::int64_t> limites;
    const auto largura = static_cast<long double>(fim - inicio + 1) / static_cast<long double>(partes);
    for (std::size_t i = 1; i < partes; ++i)
        limites.push_back(inicio + static_cast<std::int64_t>(largura * static_cast<long double>(i)));
    return limites;
}

// The cores this process may run on (a container or taskset may give it
// fewer than the machine has).
int NucleosDisponiveis() {
#ifdef __linux__
    cpu_set_t nucleos;
    if (sched_getaffinity(0, sizeof nucleos, &nucleos) == 0) return CPU_COUNT(&nucleos);
#endif
    return static_cast<int>(std::thread::hardware_concurrency());
}

// The slice whose prefix a LIKE pattern's literal start begins with; none
// when the pattern may match outside every slice.
const std::string* fatiaDoPadrao(const std::string& padrao) {
    const std::string inicio = padrao.substr(0, padrao.find_first_of("%_"));
    for (const std::string& fatia : FatiasDoDiario())
        if (inicio.starts_with(fatia)) return &fatia;
    return nullptr;
}

// The readers' cap: at a million postings four read Quadro 8 in 1.04 s
// against 1.98 s for one; six and eight are no faster on a loaded machine
// (1.18 s, 1.27 s) and each adds some 15 MB (bench/leitores.sh).
constexpr int kMaximoLeitores = 4;
// How long the reading waits for a writer with postings not yet committed
// before one connection reads it all.
constexpr unsigned kEsperaReservaSegundos = 3;

}  // namespace

const std::vector<std::string>& FatiasDoDiario() {
    // The revenue accounts come from the revenue columns' clauses.
    static const std::vector<std::string> fatias = [] {
        std::vector<std::string> todas = PrefixosContaReceita();
        for (const char* fatia : {"1111", "522", "62213", "821", "853", "89211", "8991102"}) todas.push_back(fatia);
        return todas;
    }();
    return fatias;
}

const ChaveImplantacao kChaveLeitoresDiario{"VESTRANA_LEITORES_DIARIO", "calculo", "leitores"};

int LeitoresDoDiario() {
    if (const auto texto = LeConfiguracaoImplantacao(kChaveLeitoresDiario)) {
        const std::optional<long long> leitores = LeInteiro(*texto);
        if (!leitores || *leitores < 1 || *leitores > 64)
            throw AppError("Número de leitores do diário inválido: \"" + *texto + "\" (use de 1 a 64)");
        return static_cast<int>(*leitores);
    }
    return std::clamp(NucleosDisponiveis(), 1, kMaximoLeitores);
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
        const int leitores = LeitoresDoDiario();
        if (leitores < 2 || !comecaLeitores(leitores)) {
            propria_.open(modelo.params());
            propria_.startReadOnlySnapshot();
        }
        conexao_ = &propria_;
    }
    cadastros_ = std::make_unique<CadastrosDiario>(*conexao_);
}

bool RetratoDiario::comecaLeitores(int leitores) {
    const fb::ConnectionParams& params = conexao_->params();
    fb::Connection reserva;
    try {
        reserva.open(params);
        propria_.open(params);
        for (int i = 1; i < leitores; ++i) {
            leitores_.push_back(std::make_unique<fb::Connection>());
            leitores_.back()->open(params);
        }
        reserva.startReadOnlyReserving({"CONDIA_TCE"}, kEsperaReservaSegundos);
    } catch (const fb::Error&) {
        // A writer kept postings uncommitted, or the server took no more
        // connections: one reader, one snapshot.
        leitores_.clear();
        propria_.close();
        return false;
    }
    propria_.startReadOnlySnapshot();
    for (auto& leitor : leitores_) leitor->startReadOnlySnapshot();
    reserva.commit();  // every snapshot has begun: writers may go on
    return true;
}

long long RetratoDiario::comandos() const {
    long long total = propria_.statementCount() + comandosDosLeitores_;
    for (const auto& leitor : leitores_) total += leitor->statementCount();
    return total;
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
        // Read whole: the further readers' snapshots are not needed any more.
        for (auto& leitor : leitores_) {
            comandosDosLeitores_ += leitor->statementCount();
            leitor->close();
        }
        leitores_.clear();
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
    const char* const juncao = condicoes.empty() ? " WHERE " : " AND ";

    Reducao reducao;
    if (leitores_.empty()) {
        reducao = combinacoes(*conexao_, sql, cortes_, *cadastros_);
    } else {
        // Reader i fetches the postings of the i-th range of keys.
        const std::size_t total = leitores_.size() + 1;
        if (limites_.empty()) limites_ = limitesDasChaves(*conexao_, total);
        const auto parte = [&](std::size_t i) {
            std::string faixa;
            if (i > 0) faixa = "P.PK_CONDIA_TCE >= " + std::to_string(limites_[i - 1]);
            if (i + 1 < total)
                faixa += (faixa.empty() ? "" : " AND ") + std::string("P.PK_CONDIA_TCE < ") + std::to_string(limites_[i]);
            return sql + juncao + faixa;
        };
        std::vector<Reducao> partes(total);
        std::vector<std::exception_ptr> falhas(total);
        std::vector<std::thread> threads;
        for (std::size_t i = 1; i < total; ++i)
            threads.emplace_back([&, i] {
                try {
                    partes[i] = combinacoes(*leitores_[i - 1], parte(i), cortes_, *cadastros_);
                } catch (...) {
                    falhas[i] = std::current_exception();
                }
            });
        try {
            partes[0] = combinacoes(*conexao_, parte(0), cortes_, *cadastros_);
        } catch (...) {
            falhas[0] = std::current_exception();
        }
        for (auto& thread : threads) thread.join();
        for (const auto& falha : falhas)
            if (falha) std::rethrow_exception(falha);
        reducao = std::move(partes[0]);
        for (std::size_t i = 1; i < total; ++i) reducao.junta(std::move(partes[i]));
    }
    for (const Combinacao& c : reducao.lidas) {
        LinhaRetrato linha = cadastros_->linha(c.lancamento);
        linha.porCorte = c.porCorte;
        linhas_.push_back(std::move(linha));
    }
    fatiasLidas_.insert(fatias.begin(), fatias.end());
}

int LinhaRetrato::primeiroCorte() const {
    const auto it = std::find_if(porCorte.begin(), porCorte.end(), [](const SomasDoCorte& s) { return s.comLancamentos; });
    return static_cast<int>(it - porCorte.begin());
}

bool RetratoDiario::dentroDoCorte(int corte, const Date& data) const {
    return corte <= indiceDoCorte(data);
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
