/*
 * Gives an internal account to journal lines that carry only an XML account number and check
 * digit. ParesSemContaBancaria lists the distinct pairs, Corresponde matches each to a row of
 * descon, and Acerta updates the lines; LancamentosAAcertar takes the same first two steps but
 * counts instead. ACERTA_CONTAS_BANCARIA puts the work in a transaction and repeats all of it
 * after a collision. Acerta neither commits nor rolls back, so it has to run inside a transaction
 * its caller controls.
 */
#include "data/acerta_contas_bancaria.h"

#include <algorithm>
#include <cctype>

#include "base/funcoes.h"

namespace vestrana {

namespace {

// The left join keeps lines whose UG has no row in TABEMPRESA; COALESCE then counts them, like a
// null INCORPORADO, as not incorporated.
const char* const kDeteccao =
    "SELECT DISTINCT CONTA_XML, DVCONTA_XML FROM CONDIA_TCE P LEFT JOIN TABEMPRESA E ON E.EMPRESA = P.UG WHERE (NOT "
    "P.CONTA_XML IS NULL) AND (P.CONTA IS NULL) AND COALESCE(E.INCORPORADO,'N') = 'N' AND P.BALCO LIKE '111%'";
const char* const kContasBancarias = "select conta, conta_xml, dv_conta_xml from descon order by conta";
// The lines the update of one pair writes.
const char* const kLinhasDoPar = " where CONTA_XML = ? and DVCONTA_XML = ? and conta is null and balco like '111%'";
// The update and the count share one condition so that they select the same lines. Its "conta is
// null" keeps an account already filled in from being overwritten.
const std::string kAtualizaDiario = std::string("update condia_tce set conta = ?") + kLinhasDoPar;
const std::string kContaLinhasDoPar = std::string("select count(*) from condia_tce") + kLinhasDoPar;

// Update conflicts and deadlocks: another workstation ran the fix at the same time.
constexpr std::intptr_t kConflito = 335544336;
constexpr std::intptr_t kConflitoAtualizacao = 335544451;
// Includes the first run, so a collision leads to at most four repeats before the error reaches
// the caller.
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
    // The pointer returned refers into contas, so it is valid only while that vector lives
    // unchanged.
    const auto primeira = [&](auto&& criterio) -> const ContaDescon* {
        for (const auto& c : contas)
            if (criterio(c)) return &c;
        return nullptr;
    };
    // For the pair 12345/6, an account 12345/6 wins here even when 12345/7 comes earlier in the
    // list, since each rule scans the whole list before the next is tried.
    if (auto* c = primeira([&](const ContaDescon& c) { return c.contaXml == par.numero && c.dvContaXml == par.digito; }))
        return c;
    if (auto* c = primeira([&](const ContaDescon& c) { return c.contaXml == par.numero; })) return c;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    return primeira([&](const ContaDescon& c) { return c.conta.rfind(par.numero, 0) == 0; });
}

// What the fix writes for each pair a bank account was found for: that
// account, on the lines of the account's own pair (which may differ from
// the journal's), in the order of the pairs.
struct Correspondencias {
    std::vector<std::pair<std::string, ParContaXml>> achadas;
    int semConta = 0;
};

Correspondencias Corresponde(fb::Connection& conexao, const std::vector<ParContaXml>& pares) {
    const std::vector<ContaDescon> contas = CarregaContas(conexao);
    Correspondencias resultado;
    for (const ParContaXml& par : pares) {
        // The account code and its pair are stored as values, because contas is gone once this
        // function returns.
        if (const ContaDescon* conta = BuscaConta(contas, par))
            resultado.achadas.emplace_back(conta->conta, ContaXmlDescon(*conta));
        else
            ++resultado.semConta;
    }
    return resultado;
}

ResultadoAcertoContas Acerta(fb::Connection& conexao, const std::vector<ParContaXml>& pares) {
    // The locks must be copied before they are cleared; the other way round, nulls would be saved
    // and then restored. If a later statement throws, the restoring update below does not run, and
    // the caller's rollback brings the locks back.
    conexao.execute("UPDATE TABEMPRESA SET BKP_TRAVADIARIO = TRAVADIARIO;");
    conexao.execute("UPDATE TABEMPRESA SET TRAVADIARIO = NULL;");
    const Correspondencias correspondencias = Corresponde(conexao, pares);
    const auto atualiza = conexao.prepare(kAtualizaDiario);
    ResultadoAcertoContas resultado;
    resultado.paresSemConta = correspondencias.semConta;
    for (const auto& [conta, derivado] : correspondencias.achadas)
        resultado.linhasAcertadas += atualiza->execute({conta, derivado.numero, derivado.digito});
    conexao.execute("UPDATE TABEMPRESA SET TRAVADIARIO = BKP_TRAVADIARIO;");
    return resultado;
}

bool Colisao(const fb::Error& e) { return e.hasCode(kConflito) || e.hasCode(kConflitoAtualizacao); }

}  // namespace

ParContaXml ContaXmlDescon(const ContaDescon& conta) {
    ParContaXml par;
    // Tested first, even before the XML number, so a row with a blank CONTA gives an empty pair.
    // It also guarantees a last character for the size() - 1 and back() below.
    if (TextoEmBranco(conta.conta)) return par;
    if (!TextoEmBranco(conta.contaXml)) {
        par.numero = conta.contaXml;
        if (!TextoEmBranco(conta.dvContaXml)) par.digito = conta.dvContaXml;
        return par;
    }
    // With no XML number, CONTA "1234-x" gives numero "1234" and digito "X".
    par.numero = SoDigitos(conta.conta.substr(0, conta.conta.size() - 1));
    const char ultimo = conta.conta.back();
    // A trailing space leaves the digit empty. The cast to unsigned char is needed because toupper
    // is undefined for negative values.
    if (ultimo != ' ') par.digito = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(ultimo))));
    return par;
}

std::vector<ParContaXml> ParesSemContaBancaria(fb::Connection& conexao) {
    std::vector<ParContaXml> pares;
    for (const auto& linha : conexao.query(kDeteccao).rows) pares.push_back({linha[0].asString(), linha[1].asString()});
    return pares;
}

long long LancamentosAAcertar(fb::Connection& conexao) {
    const Correspondencias correspondencias = Corresponde(conexao, ParesSemContaBancaria(conexao));
    const auto conta = conexao.prepare(kContaLinhasDoPar);
    // Different journal pairs can lead to one update: 12345/6 and 12345/8 may both match account
    // 12345/7. Nothing is filled in between the counts, so without this list the same lines would
    // be counted twice.
    std::vector<ParContaXml> contados;
    long long linhas = 0;
    for (const auto& achada : correspondencias.achadas) {
        const ParContaXml& derivado = achada.second;
        // A later pair with the same update finds its lines already filled.
        if (std::find(contados.begin(), contados.end(), derivado) != contados.end()) continue;
        contados.push_back(derivado);
        linhas += conta->query({derivado.numero, derivado.digito}).rows.at(0)[0].asInt64();
    }
    return linhas;
}

ResultadoAcertoContas ACERTA_CONTAS_BANCARIA(fb::Connection& conexao, Ui& ui) {
    WaitWindow aguarde(ui, "Preenchendo a conta bancária dos lançamentos...");
    // The loop needs no limit of its own: each pass returns, throws, or collides with attempts
    // left.
    for (int tentativa = 1;; ++tentativa) {
        conexao.startTransaction();
        try {
            // The pairs are read again on each attempt, so lines another workstation has filled
            // meanwhile drop out.
            const ResultadoAcertoContas resultado = Acerta(conexao, ParesSemContaBancaria(conexao));
            conexao.commit();
            return resultado;
        } catch (const fb::Error& e) {
            conexao.rollback();
            // The rollback has already ended the transaction, so the next pass can start a new
            // one.
            if (!Colisao(e) || tentativa == kTentativas) throw;
        } catch (...) {
            conexao.rollback();
            throw;
        }
    }
}

ResultadoAcertoContas AcertaContasBancarias(fb::Connection& conexao, Ui& ui) {
    // With nothing waiting, no wait window opens and TABEMPRESA is not touched; the result holds
    // zeros.
    if (ParesSemContaBancaria(conexao).empty()) return {};
    return ACERTA_CONTAS_BANCARIA(conexao, ui);
}

}  // namespace vestrana
