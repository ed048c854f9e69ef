#include "quadros/motor/avalia_consulta.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <variant>

#include "base/errors.h"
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

// A selection split at its cut: the parts of its AND before P.DATAE <= data
// and those after it, evaluated left to right as the whole AND is.
struct SelecaoCortada {
    CondicaoSql antes{condicao_sql::Conjuncao{}};
    CondicaoSql depois{condicao_sql::Conjuncao{}};
    std::optional<Date> corte;  // none: the statement cuts nowhere
};

bool cortaEmAlgumaData(const CondicaoSql& condicao) {
    std::vector<Date> cortes;
    condicao.acrescentaCortes(cortes);
    return !cortes.empty();
}

// The selection split at its one cut; none when it cuts at a date other than
// as a part of its AND, or at more than one.
std::optional<SelecaoCortada> separaCorte(const CondicaoSql& where) {
    SelecaoCortada selecao;
    if (!cortaEmAlgumaData(where)) {
        selecao.antes = where;
        return selecao;
    }
    const auto* e = std::get_if<condicao_sql::Conjuncao>(&where.no);
    if (!e) return std::nullopt;
    auto& antes = std::get<condicao_sql::Conjuncao>(selecao.antes.no).partes;
    auto& depois = std::get<condicao_sql::Conjuncao>(selecao.depois.no).partes;
    for (const CondicaoSql& parte : e->partes) {
        if (const auto* corte = std::get_if<condicao_sql::Corte>(&parte.no); corte && !selecao.corte) {
            selecao.corte = corte->data;
        } else if (cortaEmAlgumaData(parte)) {
            return std::nullopt;
        } else {
            (selecao.corte ? depois : antes).push_back(parte);
        }
    }
    return selecao;
}

std::string chaveDaConsulta(const ConsultaDiario& consulta, const SelecaoCortada& selecao) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(consulta.forma)) + '\x1f' + selecao.antes.sql() + '\x1f' +
           selecao.depois.sql();
}

// The rows of the statement from its groups' sums.
fb::ResultSet resultado(const ConsultaDiario& consulta, const std::map<std::vector<Variant>, Somas, OrdemDoGrupo>& grupos) {
    const FormaConsulta& forma = *consulta.forma;
    fb::ResultSet rs = resultadoVazio(consulta);
    for (const auto& [chave, somas] : grupos) {
        std::vector<Variant> valores = chave;
        valores.insert(valores.begin() + static_cast<long>(forma.posicaoSoma), valorDaSoma(*consulta.soma, somas));
        rs.rows.push_back(std::move(valores));
    }
    if (!forma.ordem.empty()) {
        const auto posicao = [&](std::size_t c) { return c + (c >= forma.posicaoSoma ? 1 : 0); };
        const std::vector<std::size_t> ordem = forma.ordemCompleta();
        std::sort(rs.rows.begin(), rs.rows.end(), [&](const auto& a, const auto& b) {
            for (std::size_t c : ordem)
                if (const int r = OrdemSql(a[posicao(c)], b[posicao(c)]); r != 0) return r < 0;
            return false;
        });
    }
    return rs;
}

bool juntaReceita(const FormaConsulta& forma) {
    return std::any_of(forma.colunas.begin(), forma.colunas.end(), [](const auto& c) { return c.nomeReceita; });
}

// Adds the row's sums to its groups (the RECTAB join repeats the posting
// once per row it finds).
template <class Acrescenta>
void agrupa(const FormaConsulta& forma, bool receita, const LinhaRetrato& linha, Acrescenta acrescenta) {
    const std::size_t repeticoes = receita ? std::max<std::size_t>(1, linha.nomesReceita.size()) : 1;
    for (std::size_t nome = 0; nome < repeticoes; ++nome)
        acrescenta(forma.agrupada ? chaveDaLinha(forma, linha, nome) : std::vector<Variant>{});
}

// A statement the snapshot cannot split at one cut, evaluated whole.
fb::ResultSet avaliaInteira(const ConsultaDiario& consulta, const RetratoDiario& retrato) {
    const FormaConsulta& forma = *consulta.forma;
    const bool receita = juntaReceita(forma);
    std::map<std::vector<Variant>, Somas, OrdemDoGrupo> grupos;
    for (const LinhaRetrato& linha : retrato.linhas()) {
        for (int corte = 0; corte < retrato.totalDeCortes(); ++corte) {
            const SomasDoCorte& doCorte = linha.porCorte[static_cast<std::size_t>(corte)];
            if (!doCorte.comLancamentos || Avalia(consulta.where, retrato, linha, corte) != Logico::Verdadeiro) continue;
            agrupa(forma, receita, linha,
                   [&](std::vector<Variant> chave) { grupos[std::move(chave)].acrescenta(doCorte.somas); });
        }
    }
    // Without GROUP BY an aggregate gives one row, postings or not.
    if (!forma.agrupada) grupos.try_emplace({});
    return resultado(consulta, grupos);
}

}  // namespace

// One statement's groups with their sums by the cut their rows are within,
// and the conversion errors its clauses after the cut met (the database
// meets them only for a posting within the cut).
struct AvaliaConsultas::PorCorte {
    struct Erro {
        int corte;  // -1: whatever the cut (a clause before it failed)
        std::string mensagem;
    };
    std::map<std::vector<Variant>, std::vector<SomasDoCorte>, OrdemDoGrupo> grupos;
    std::vector<Erro> erros;  // in row order

    PorCorte(const ConsultaDiario& consulta, const SelecaoCortada& selecao, const RetratoDiario& retrato) {
        const FormaConsulta& forma = *consulta.forma;
        const bool receita = juntaReceita(forma);
        const auto cortes = static_cast<std::size_t>(retrato.totalDeCortes());
        for (const LinhaRetrato& linha : retrato.linhas()) {
            // The parts test no date: any cut evaluates them.
            Logico antes = Logico::Falso;
            try {
                antes = Avalia(selecao.antes, retrato, linha, 0);
            } catch (const AppError& e) {
                // Every cut meets this row: nothing after it counts.
                erros.push_back({-1, e.what()});
                break;
            }
            // The row's parts before the cut were true or unknown: only true
            // ones are selected, but the database goes on to the later parts
            // of a row within the cut either way.
            if (antes == Logico::Falso) continue;
            Logico depois = Logico::Falso;
            try {
                depois = Avalia(selecao.depois, retrato, linha, 0);
            } catch (const AppError& e) {
                erros.push_back({linha.primeiroCorte(), e.what()});
                continue;
            }
            if (antes != Logico::Verdadeiro || depois != Logico::Verdadeiro) continue;
            agrupa(forma, receita, linha, [&](std::vector<Variant> chave) {
                auto& porCorte = grupos[std::move(chave)];
                porCorte.resize(cortes);
                for (std::size_t c = 0; c < cortes; ++c) porCorte[c].acrescenta(linha.porCorte[c]);
            });
        }
    }

    // The statement at the cut of index `corte`: the sums of every cut up to it.
    fb::ResultSet ate(const ConsultaDiario& consulta, int corte) const {
        for (const Erro& erro : erros)
            if (erro.corte <= corte) throw AppError(erro.mensagem);
        std::map<std::vector<Variant>, Somas, OrdemDoGrupo> somadas;
        for (const auto& [chave, porCorte] : grupos) {
            SomasDoCorte ate;
            for (int c = 0; c <= corte; ++c) ate.acrescenta(porCorte[static_cast<std::size_t>(c)]);
            if (ate.comLancamentos) somadas.emplace(chave, ate.somas);
        }
        if (!consulta.forma->agrupada) somadas.try_emplace({});
        return resultado(consulta, somadas);
    }
};

AvaliaConsultas::AvaliaConsultas(const RetratoDiario& retrato) : retrato_(retrato) {}

AvaliaConsultas::~AvaliaConsultas() = default;

fb::ResultSet AvaliaConsultas::avalia(const ConsultaDiario& consulta) {
    const std::optional<SelecaoCortada> selecao = separaCorte(consulta.where);
    if (!selecao) return avaliaInteira(consulta, retrato_);
    const int corte = selecao->corte ? retrato_.indiceDoCorte(*selecao->corte) : retrato_.totalDeCortes() - 1;
    auto& avaliada = avaliadas_[chaveDaConsulta(consulta, *selecao)];
    if (!avaliada) avaliada = std::make_unique<PorCorte>(consulta, *selecao, retrato_);
    return avaliada->ate(consulta, corte);
}

}  // namespace vestrana
