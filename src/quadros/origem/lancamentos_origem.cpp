/*
 * Lists the postings behind one journal sum and adds them up again, so that the sum can be
 * checked. LancamentosDaSoma rebuilds the selection from the statement's own joins and condition
 * plus one test for each group value. SomaDosLancamentos then totals the listing on the side the
 * statement sums.
 */
#include "quadros/origem/lancamentos_origem.h"

namespace vestrana {

namespace {

// The joins and conditions refer to the alias P, and SomaDosLancamentos reads DEBITO and CREDITO
// by name. The final blank separates the joins appended next.
const char* const kColunas =
    "SELECT P.PK_CONDIA_TCE AS CHAVE, P.DATAE AS DATA, P.BALCO AS CONTA, P.CODRE AS RECEITA, P.FONGRUPO AS FONTE, "
    "P.VINGRUPO AS VINGRUPO, P.VINCODIGO AS VINCODIGO, P.UG AS UG, P.CONTA AS CONTA_BANCARIA, P.FICHA_DES AS FICHA, "
    "P.PKEMP AS EMPENHO, P.IE AS TIPO, P.DEBIT AS DEBITO, P.CREDI AS CREDITO FROM CONDIA_TCE P ";

// 12.34 gives 123400; a null gives 0, as SUM skips it.
std::int64_t centesimos(const Variant& valor) { return valor.isNull() ? 0 : valor.asCurrency().scaled; }

}  // namespace

fb::ResultSet LancamentosDaSoma(fb::Connection& conexao, const SomaDoDiario& soma) {
    const ConsultaDiario& consulta = *soma.consulta;
    // The joins must be empty or end in a blank, since WHERE follows them directly.
    std::string sql = kColunas + consulta.forma->juncoes + "WHERE " + consulta.where.sql();
    // The group's values are bound, never written into the text.
    std::vector<Variant> parametros;
    for (const auto& [coluna, valor] : soma.grupo) {
        const ColunaForma& forma = consulta.forma->colunas.at(coluna);
        const std::string expressao = forma.nomeReceita ? "R.NOMRE" : forma.valor.sql();
        // In SQL "= NULL" is never true, so a null group value needs IS NULL and binds no
        // parameter. The others are bound in the order their question marks appear.
        if (valor.isNull()) {
            sql += " AND (" + expressao + ") IS NULL";
        } else {
            sql += " AND (" + expressao + ") = ?";
            parametros.push_back(valor);
        }
    }
    return conexao.query(sql + " ORDER BY P.DATAE, P.PK_CONDIA_TCE", parametros);
}

std::int64_t SomaDosLancamentos(const fb::ResultSet& lancamentos, SomaDiario::Lado lado) {
    std::int64_t debitos = 0;
    std::int64_t creditos = 0;
    for (std::size_t linha = 0; linha < lancamentos.rows.size(); ++linha) {
        debitos += centesimos(lancamentos.value(linha, "DEBITO"));
        creditos += centesimos(lancamentos.value(linha, "CREDITO"));
    }
    // Debits of 100.00 and credits of 30.00 give 700000 for debits less credits and -700000 for
    // the opposite side.
    switch (lado) {
        case SomaDiario::Lado::DebitosMenosCreditos:
            return debitos - creditos;
        case SomaDiario::Lado::CreditosMenosDebitos:
            return creditos - debitos;
        case SomaDiario::Lado::Debitos:
            return debitos;
        case SomaDiario::Lado::Creditos:
            return creditos;
    }
    return 0;
}

const char* TextoDoLado(SomaDiario::Lado lado) {
    switch (lado) {
        case SomaDiario::Lado::DebitosMenosCreditos:
            return "débitos − créditos";
        case SomaDiario::Lado::CreditosMenosDebitos:
            return "créditos − débitos";
        case SomaDiario::Lado::Debitos:
            return "débitos";
        case SomaDiario::Lado::Creditos:
            return "créditos";
    }
    return "";
}

}  // namespace vestrana
