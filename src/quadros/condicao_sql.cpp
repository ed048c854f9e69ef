#include "quadros/condicao_sql.h"

#include <algorithm>

#include "base/errors.h"
#include "quadros/literal_texto.h"
#include "quadros/motor/retrato_diario.h"
#include "quadros/motor/semantica_sql.h"

namespace vestrana {

namespace {

std::string junta(const std::vector<CondicaoSql>& partes, const char* operador) {
    std::string sql;
    for (const auto& parte : partes) sql += (sql.empty() ? "" : operador) + parte.sql();
    return "(" + sql + ")";
}

Logico nao(Logico valor) {
    if (valor == Logico::Desconhecido) return valor;
    return valor == Logico::Verdadeiro ? Logico::Falso : Logico::Verdadeiro;
}

Logico logico(bool valor) { return valor ? Logico::Verdadeiro : Logico::Falso; }

bool verifica(const std::string& operador, int comparacao) {
    if (operador == "=") return comparacao == 0;
    if (operador == "<>") return comparacao != 0;
    if (operador == "<") return comparacao < 0;
    if (operador == "<=") return comparacao <= 0;
    if (operador == ">") return comparacao > 0;
    return comparacao >= 0;
}

// AND stops at the first false part and OR at the first true one, left to
// right as the engine does; short of that, an unknown part leaves the whole
// unknown.
Logico avaliaGrupo(const std::vector<CondicaoSql>& partes, Logico decisivo, const RetratoDiario& retrato,
                   const LinhaRetrato& linha) {
    Logico resultado = nao(decisivo);
    for (const auto& parte : partes) {
        const Logico valor = parte.avalia(retrato, linha);
        if (valor == decisivo) return valor;
        if (valor == Logico::Desconhecido) resultado = valor;
    }
    return resultado;
}

CondicaoSql folha(CondicaoSql::Tipo tipo, Expressao esquerda) {
    CondicaoSql c;
    c.tipo = tipo;
    c.esquerda = std::move(esquerda);
    return c;
}

CondicaoSql grupo(CondicaoSql::Tipo tipo, std::vector<CondicaoSql> partes) {
    if (partes.empty()) throw std::logic_error("Condição sem partes");
    CondicaoSql c;
    c.tipo = tipo;
    c.partes = std::move(partes);
    return c;
}

}  // namespace

std::string Expressao::sql() const {
    switch (tipo) {
        case Tipo::Campo: return TextoSql(campo);
        case Tipo::Texto: return LiteralTexto(texto);
        case Tipo::Numero: return std::to_string(numero);
        case Tipo::Coalesce: {
            std::string lista;
            for (const auto& parte : partes) lista += (lista.empty() ? "" : ", ") + parte.sql();
            return "COALESCE(" + lista + ")";
        }
    }
    return {};
}

Variant Expressao::avalia(const LinhaRetrato& linha) const {
    switch (tipo) {
        case Tipo::Campo: return linha[campo];
        case Tipo::Texto: return Variant(texto);
        case Tipo::Numero: return Variant(numero);
        case Tipo::Coalesce:
            for (const auto& parte : partes)
                if (Variant valor = parte.avalia(linha); !valor.isNull()) return valor;
            return Variant();
    }
    return Variant();
}

Expressao Campo(CampoDiario campo) {
    Expressao e;
    e.tipo = Expressao::Tipo::Campo;
    e.campo = campo;
    return e;
}

Expressao Texto(std::string texto) {
    Expressao e;
    e.tipo = Expressao::Tipo::Texto;
    e.texto = std::move(texto);
    return e;
}

Expressao Numero(long long numero) {
    Expressao e;
    e.tipo = Expressao::Tipo::Numero;
    e.numero = numero;
    return e;
}

Expressao Coalesce(std::vector<Expressao> partes) {
    Expressao e;
    e.tipo = Expressao::Tipo::Coalesce;
    e.partes = std::move(partes);
    return e;
}

std::string CondicaoSql::sql() const {
    switch (tipo) {
        case Tipo::Como: return "(" + esquerda.sql() + " LIKE " + LiteralTexto(operador) + ")";
        case Tipo::NaoComo: return "(" + esquerda.sql() + " NOT LIKE " + LiteralTexto(operador) + ")";
        case Tipo::Compara: return "(" + esquerda.sql() + " " + operador + " " + direita.sql() + ")";
        case Tipo::Em: {
            std::string lista;
            for (const auto& valor : valores) lista += (lista.empty() ? "" : ",") + LiteralTexto(valor);
            return "(" + esquerda.sql() + " IN (" + lista + "))";
        }
        case Tipo::Todas: return junta(partes, " AND ");
        case Tipo::Alguma: return junta(partes, " OR ");
        case Tipo::Nao: return "(NOT " + partes.front().sql() + ")";
        case Tipo::AteData: return "(P.DATAE <= " + data.toSqlLiteral() + ")";
    }
    return {};
}

Logico CondicaoSql::avalia(const RetratoDiario& retrato, const LinhaRetrato& linha) const {
    switch (tipo) {
        case Tipo::Como:
        case Tipo::NaoComo: {
            const Variant valor = esquerda.avalia(linha);
            if (valor.isNull()) return Logico::Desconhecido;
            const bool casa = CasaComoSql(valor.asString(), operador);
            return logico(tipo == Tipo::Como ? casa : !casa);
        }
        case Tipo::Compara: {
            const Variant a = esquerda.avalia(linha);
            const Variant b = direita.avalia(linha);
            if (a.isNull() || b.isNull()) return Logico::Desconhecido;
            return logico(verifica(operador, ComparaValoresSql(a, b)));
        }
        case Tipo::Em: {
            const Variant valor = esquerda.avalia(linha);
            if (valor.isNull()) return Logico::Desconhecido;
            return logico(std::any_of(valores.begin(), valores.end(), [&](const std::string& v) {
                return ComparaValoresSql(valor, Variant(v)) == 0;
            }));
        }
        case Tipo::Todas: return avaliaGrupo(partes, Logico::Falso, retrato, linha);
        case Tipo::Alguma: return avaliaGrupo(partes, Logico::Verdadeiro, retrato, linha);
        case Tipo::Nao: return nao(partes.front().avalia(retrato, linha));
        case Tipo::AteData: return logico(retrato.dentroDoCorte(linha, data));
    }
    return Logico::Desconhecido;
}

void CondicaoSql::acrescentaCortes(std::vector<Date>& cortes) const {
    if (tipo == Tipo::AteData) cortes.push_back(data);
    for (const auto& parte : partes) parte.acrescentaCortes(cortes);
}

std::optional<std::vector<std::string>> CondicaoSql::padroesDeConta() const {
    switch (tipo) {
        case Tipo::Como:
            if (esquerda.tipo == Expressao::Tipo::Campo && esquerda.campo == CampoDiario::Balco)
                return std::vector<std::string>{operador};
            return std::nullopt;
        case Tipo::Todas:
            // One conjunct that requires accounts is enough.
            for (const auto& parte : partes)
                if (auto padroes = parte.padroesDeConta()) return padroes;
            return std::nullopt;
        case Tipo::Alguma: {
            // Every alternative must require accounts.
            std::vector<std::string> todos;
            for (const auto& parte : partes) {
                const auto padroes = parte.padroesDeConta();
                if (!padroes) return std::nullopt;
                todos.insert(todos.end(), padroes->begin(), padroes->end());
            }
            return todos;
        }
        default: return std::nullopt;
    }
}

CondicaoSql Como(Expressao expressao, std::string padrao) {
    CondicaoSql c = folha(CondicaoSql::Tipo::Como, std::move(expressao));
    c.operador = std::move(padrao);
    return c;
}

CondicaoSql NaoComo(Expressao expressao, std::string padrao) {
    CondicaoSql c = folha(CondicaoSql::Tipo::NaoComo, std::move(expressao));
    c.operador = std::move(padrao);
    return c;
}

CondicaoSql Compara(Expressao esquerda, std::string operador, Expressao direita) {
    static const char* const validos[] = {"=", "<>", "<", "<=", ">", ">="};
    if (std::find(std::begin(validos), std::end(validos), operador) == std::end(validos))
        throw std::logic_error("Operador de comparação inválido: " + operador);
    CondicaoSql c = folha(CondicaoSql::Tipo::Compara, std::move(esquerda));
    c.operador = std::move(operador);
    c.direita = std::move(direita);
    return c;
}

CondicaoSql Igual(Expressao esquerda, Expressao direita) { return Compara(std::move(esquerda), "=", std::move(direita)); }

CondicaoSql Em(Expressao expressao, std::vector<std::string> valores) {
    CondicaoSql c = folha(CondicaoSql::Tipo::Em, std::move(expressao));
    c.valores = std::move(valores);
    return c;
}

CondicaoSql Todas(std::vector<CondicaoSql> condicoes) { return grupo(CondicaoSql::Tipo::Todas, std::move(condicoes)); }

CondicaoSql Alguma(std::vector<CondicaoSql> condicoes) {
    return grupo(CondicaoSql::Tipo::Alguma, std::move(condicoes));
}

CondicaoSql Nao(CondicaoSql condicao) { return grupo(CondicaoSql::Tipo::Nao, {std::move(condicao)}); }

CondicaoSql AteData(const std::string& literalSql) {
    // "'dd.mm.yyyy'", as RunParameters keeps it.
    const bool forma = literalSql.size() == 12 && literalSql.front() == '\'' && literalSql.back() == '\'' &&
                       literalSql[3] == '.' && literalSql[6] == '.';
    const auto data = forma ? Date::parse(literalSql.substr(1, 2) + "/" + literalSql.substr(4, 2) + "/" +
                                          literalSql.substr(7, 4))
                            : std::nullopt;
    if (!data) throw AppError("Data final inválida: " + literalSql);
    CondicaoSql c;
    c.tipo = CondicaoSql::Tipo::AteData;
    c.data = *data;
    return c;
}

CondicaoSql AlgumPadrao(Expressao expressao, const std::vector<std::string>& padroes) {
    std::vector<CondicaoSql> condicoes;
    for (const auto& padrao : padroes) condicoes.push_back(Como(expressao, padrao));
    return Alguma(std::move(condicoes));
}

CondicaoSql AlgumPrefixo(Expressao expressao, const std::vector<std::string>& prefixos) {
    std::vector<std::string> padroes;
    for (const auto& prefixo : prefixos) padroes.push_back(prefixo + "%");
    return AlgumPadrao(std::move(expressao), padroes);
}

CondicaoSql TipoLancamento(const std::string& operador, long long limite) {
    return Compara(Campo(CampoDiario::Ie), operador, Numero(limite));
}

}  // namespace vestrana
