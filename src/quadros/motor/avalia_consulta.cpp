/*
 * Runs a journal statement over the in-memory snapshot and returns a result set shaped like the
 * database's. AvaliaConsulta filters the postings, accumulates their debits and credits per group
 * key, turns each group into a row with its sum put in place, and sorts when the shape asks for an
 * order. The sums stay in whole cents until the final value is made, so no rounding creeps in.
 */
#include "quadros/motor/avalia_consulta.h"

#include <algorithm>
#include <map>

#include "quadros/motor/avalia_condicao.h"
#include "quadros/motor/semantica_sql.h"

namespace vestrana {

namespace {

// Keys that OrdemSql finds equal fall into one group. Both keys must have the same length, which
// holds because they come from the same shape; two empty keys are equal, giving an ungrouped
// statement its single group.
struct OrdemDoGrupo {
    bool operator()(const std::vector<Variant>& a, const std::vector<Variant>& b) const {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (const int c = OrdemSql(a[i], b[i]); c != 0) return c < 0;
        return false;
    }
};

Variant valorDaSoma(const SomaDiario& soma, const Somas& somas) {
    using Lado = SomaDiario::Lado;
    const bool leDebitos = soma.lado != Lado::Creditos;
    const bool leCreditos = soma.lado != Lado::Debitos;
    // A side counts as missing only if the sum reads it. With debits of 50.00 and no credits,
    // debits minus credits gives null under Nulo, 0.00 under ZeroNoTotal, and 50.00 otherwise,
    // where the missing side alone counts as zero.
    const bool faltaLado = (leDebitos && !somas.comDebito) || (leCreditos && !somas.comCredito);
    if (faltaLado && soma.semValor == SomaDiario::SemValor::Nulo) return Variant();
    if (faltaLado && soma.semValor == SomaDiario::SemValor::ZeroNoTotal) return Variant(Currency{0});
    std::int64_t centavos = 0;
    switch (soma.lado) {
        case Lado::DebitosMenosCreditos: centavos = somas.debitos - somas.creditos; break;
        case Lado::CreditosMenosDebitos: centavos = somas.creditos - somas.debitos; break;
        case Lado::Debitos: centavos = somas.debitos; break;
        case Lado::Creditos: centavos = somas.creditos; break;
    }
    // Currency holds ten-thousandths, so cents are multiplied by 100: 12.34 is 1234 cents and
    // becomes 123400.
    return Variant(Currency{centavos * 100});
}

// `nome` picks which of the posting's revenue names fills the name columns; a posting without
// names gets a null there, as in an outer join.
std::vector<Variant> chaveDaLinha(const FormaConsulta& forma, const LinhaRetrato& linha, std::size_t nome) {
    std::vector<Variant> chave;
    chave.reserve(forma.colunas.size());
    for (const auto& coluna : forma.colunas)
        chave.push_back(!coluna.nomeReceita                ? Avalia(coluna.valor, linha)
                        : nome < linha.nomesReceita.size() ? linha.nomesReceita[nome]
                                                           : Variant());
    return chave;
}

fb::ResultSet resultadoVazio(const ConsultaDiario& consulta) {
    fb::ResultSet rs;
    for (const auto& coluna : consulta.forma->colunas) {
        fb::Column semValor;
        semValor.name = coluna.nome;
        rs.columns.push_back(semValor);
    }
    fb::Column soma;
    soma.name = consulta.alias;
    soma.kind = fb::ColumnKind::Numeric;
    soma.scale = -2;
    // `posicaoSoma` may be at most the number of shape columns. The rows insert their sum at the
    // same index, and the two must agree.
    rs.columns.insert(rs.columns.begin() + static_cast<long>(consulta.forma->posicaoSoma), soma);
    return rs;
}

}  // namespace

fb::ResultSet AvaliaConsulta(const ConsultaDiario& consulta, const RetratoDiario& retrato) {
    const FormaConsulta& forma = *consulta.forma;
    const bool juntaReceita =
        std::any_of(forma.colunas.begin(), forma.colunas.end(), [](const auto& c) { return c.nomeReceita; });
    std::map<std::vector<Variant>, Somas, OrdemDoGrupo> grupos;
    for (const LinhaRetrato& linha : retrato.linhas()) {
        // Unknown is dropped along with false, as a SQL WHERE does.
        if (Avalia(consulta.where, retrato, linha) != Logico::Verdadeiro) continue;
        // The RECTAB join repeats the posting once per row it finds.
        const std::size_t repeticoes = juntaReceita ? std::max<std::size_t>(1, linha.nomesReceita.size()) : 1;
        // A posting of 10.00 with two different names adds 10.00 to each name's group; if both
        // names are equal, the one group receives 20.00.
        for (std::size_t nome = 0; nome < repeticoes; ++nome) {
            grupos[forma.agrupada ? chaveDaLinha(forma, linha, nome) : std::vector<Variant>{}].acrescenta(linha.somas);
        }
    }
    // Without GROUP BY an aggregate gives one row, postings or not.
    if (!forma.agrupada) grupos.try_emplace({});

    fb::ResultSet rs = resultadoVazio(consulta);
    for (const auto& [chave, somas] : grupos) {
        std::vector<Variant> valores = chave;
        valores.insert(valores.begin() + static_cast<long>(forma.posicaoSoma), valorDaSoma(*consulta.soma, somas));
        rs.rows.push_back(std::move(valores));
    }
    if (!forma.ordem.empty()) {
        // Shape columns at or after the sum sit one place further right in the row: with the sum
        // at 2, column 1 stays at 1 and column 2 moves to 3.
        const auto posicao = [&](std::size_t c) { return c + (c >= forma.posicaoSoma ? 1 : 0); };
        const std::vector<std::size_t> ordem = forma.ordemCompleta();
        // std::sort is not stable, so rows that tie on every compared column have no defined order
        // between them. Without an order in the shape, rows keep the ascending key order of the
        // map.
        std::sort(rs.rows.begin(), rs.rows.end(), [&](const auto& a, const auto& b) {
            for (std::size_t c : ordem)
                if (const int r = OrdemSql(a[posicao(c)], b[posicao(c)]); r != 0) return r < 0;
            return false;
        });
    }
    return rs;
}

}  // namespace vestrana
