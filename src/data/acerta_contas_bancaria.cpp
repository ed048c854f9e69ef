#include "data/acerta_contas_bancaria.h"

#include <cctype>

#include "base/funcoes.h"

namespace vestrana {

namespace {

// The journal lines the fix looks at, from the designed detection query.
const char* const kLinhasSemConta =
    " FROM CONDIA_TCE P LEFT JOIN TABEMPRESA E ON E.EMPRESA = P.UG WHERE (NOT "
    "P.CONTA_XML IS NULL) AND (P.CONTA IS NULL) AND COALESCE(E.INCORPORADO,'N') = 'N' AND P.BALCO LIKE '111%'";
const std::string kDeteccao = std::string("SELECT DISTINCT CONTA_XML, DVCONTA_XML") + kLinhasSemConta;
const std::string kContagem = std::string("SELECT COUNT(*)") + kLinhasSemConta;
const char* const kContasBancarias = "select conta, conta_xml, dv_conta_xml from descon order by conta";
const char* const kAtualizaDiario =
    "update condia_tce set conta = ? where CONTA_XML = ? and DVCONTA_XML = ? and conta is null and balco like '111%'";

// Update conflicts and deadlocks: another workstation ran the fix at the same time.
constexpr std::intptr_t kConflito = 335544336;
constexpr std::intptr_t kConflitoAtualizacao = 335544451;
constexpr int kTentativas = 5;

std::vector<ContaDescon> CarregaContas(fb::Connection& conexao) {
    const fb::ResultSet rs = conexao.query(kContasBancarias);
    std::vector<ContaDescon> contas;
    for (const auto& linha : rs.rows) contas.push_back({linha[0].asString(), linha[1].asString(), linha[2].asString()});
    return contas;
}

// The three rules in order: number and check digit, number alone, account
// code beginning with the number; the first bank account (by CONTA) of the
// first rule that finds one.
const ContaDescon* BuscaConta(const std::vector<ContaDescon>& contas, const ParContaXml& par) {
    const auto primeira = [&](auto&& criterio) -> const ContaDescon* {
        for (const auto& c : contas)
            if (criterio(c)) return &c;
        return nullptr;
    };
    if (auto* c = primeira([&](const ContaDescon& c) { return c.contaXml == par.numero && c.dvContaXml == par.digito; }))
        return c;
    if (auto* c = primeira([&](const ContaDescon& c) { return c.contaXml == par.numero; })) return c;
    return primeira([&](const ContaDescon& c) { return c.conta.rfind(par.numero, 0) == 0; });
}

ResultadoAcertoContas Acerta(fb::Connection& conexao, const std::vector<ParContaXml>& pares) {
    conexao.execute("UPDATE TABEMPRESA SET BKP_TRAVADIARIO = TRAVADIARIO;");
    conexao.execute("UPDATE TABEMPRESA SET TRAVADIARIO = NULL;");
    const std::vector<ContaDescon> contas = CarregaContas(conexao);
    const auto atualiza = conexao.prepare(kAtualizaDiario);
    ResultadoAcertoContas resultado;
    for (const ParContaXml& par : pares) {
        const ContaDescon* conta = BuscaConta(contas, par);
        if (!conta) {
            ++resultado.paresSemConta;
            continue;
        }
        const ParContaXml derivado = ContaXmlDescon(*conta);
        resultado.linhasAcertadas += atualiza->execute({conta->conta, derivado.numero, derivado.digito});
    }
    conexao.execute("UPDATE TABEMPRESA SET TRAVADIARIO = BKP_TRAVADIARIO;");
    return resultado;
}

bool Colisao(const fb::Error& e) { return e.hasCode(kConflito) || e.hasCode(kConflitoAtualizacao); }

}  // namespace

ParContaXml ContaXmlDescon(const ContaDescon& conta) {
    ParContaXml par;
    if (TextoEmBranco(conta.conta)) return par;
    if (!TextoEmBranco(conta.contaXml)) {
        par.numero = conta.contaXml;
        if (!TextoEmBranco(conta.dvContaXml)) par.digito = conta.dvContaXml;
        return par;
    }
    par.numero = SoDigitos(conta.conta.substr(0, conta.conta.size() - 1));
    const char ultimo = conta.conta.back();
    if (ultimo != ' ') par.digito = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(ultimo))));
    return par;
}

std::vector<ParContaXml> ParesSemContaBancaria(fb::Connection& conexao) {
    std::vector<ParContaXml> pares;
    for (const auto& linha : conexao.query(kDeteccao).rows) pares.push_back({linha[0].asString(), linha[1].asString()});
    return pares;
}

long long LancamentosSemContaBancaria(fb::Connection& conexao) {
    return conexao.query(kContagem).rows.at(0)[0].asInt64();
}

ResultadoAcertoContas ACERTA_CONTAS_BANCARIA(fb::Connection& conexao, Ui& ui) {
    WaitWindow aguarde(ui, "Preenchendo a conta bancária dos lançamentos...");
    for (int tentativa = 1;; ++tentativa) {
        conexao.startTransaction();
        try {
            const ResultadoAcertoContas resultado = Acerta(conexao, ParesSemContaBancaria(conexao));
            conexao.commit();
            return resultado;
        } catch (const fb::Error& e) {
            conexao.rollback();
            if (!Colisao(e) || tentativa == kTentativas) throw;
        } catch (...) {
            conexao.rollback();
            throw;
        }
    }
}

ResultadoAcertoContas AcertaContasBancarias(fb::Connection& conexao, Ui& ui) {
    if (ParesSemContaBancaria(conexao).empty()) return {};
    return ACERTA_CONTAS_BANCARIA(conexao, ui);
}

}  // namespace vestrana
