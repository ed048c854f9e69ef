#include "quadros/gera_linha.h"

#include <cmath>

#include "base/funcoes.h"
#include "quadros/quadro_dataset.h"

namespace vestrana {

namespace {

std::string consultaPrevisao(const std::string& alias, const std::string& where) {
    return "SELECT P.CODRE, R.NOMRE, CAST(SUM(P.DEBIT)-SUM(P.CREDI) AS NUMERIC(14,2)) AS \"" + alias +
           "\" FROM CONDIA_TCE P LEFT JOIN RECTAB R ON R.CODRENUMERO = (P.CODRE||'0000') " + where +
           " GROUP BY P.CODRE, R.NOMRE ";
}

std::string consultaArrecadacao(const std::string& where) {
    return "SELECT P.CODRE, R.NOMRE, CAST(SUM(P.CREDI)-SUM(P.DEBIT) AS NUMERIC(14,2)) AS \"ACUMULADO\" "
           "FROM CONDIA_TCE P LEFT JOIN RECTAB R ON R.CODRENUMERO = (P.CODRE||'0000') " +
           where + " GROUP BY P.CODRE, R.NOMRE ";
}

void appendDetalhe(DataSet& cds, int quadro, int seq, const std::string& titulo, const fb::ResultSet& rs,
                   std::size_t row, double inicial, double atual, double acumulado) {
    cds.append();
    cds.fieldByName("QUADRO").setValue(quadro);
    cds.fieldByName("SEQ").setValue(seq);
    cds.fieldByName("RECEITA").setValue(rs.rows[row][0]);
    cds.fieldByName("TITULO").setValue(titulo + rs.rows[row][0].asString() + " - " + rs.rows[row][1].asString());
    cds.fieldByName("PREV_INICIAL").setValue(inicial);
    cds.fieldByName("PREV_ATUAL").setValue(atual);
    cds.fieldByName("ACUMULADO").setValue(acumulado);
    cds.post();
}

bool localiza(DataSet& cds, int quadro, const Variant& codigo) {
    return cds.locate("QUADRO;RECEITA", {Variant(quadro), codigo});
}

}  // namespace

void GeraLinha(int quadro, int seq, const std::string& tituloLinha, const ClausulasLinha& clausulas, DataSet& cds,
               fb::Connection& conexao, int divisorUnidade) {
    if (quadro != 1 && quadro != 2) return;
    if (!cds.active()) cds.open();
    if (clausulas.where1.empty()) {
        cds.append();
        cds.fieldByName("QUADRO").setValue(quadro);
        cds.fieldByName("SEQ").setValue(seq);
        cds.fieldByName("TITULO").setValue(tituloLinha);
        cds.post();
        return;
    }
    const auto r = [divisorUnidade](const Variant& v) { return ValorNaUnidade(v, divisorUnidade); };

    const fb::ResultSet inicial = conexao.query(consultaPrevisao("PREVISAO", clausulas.where1));
    for (std::size_t i = 0; i < inicial.rows.size(); ++i)
        appendDetalhe(cds, quadro, seq, tituloLinha, inicial, i, r(inicial.rows[i][2]), 0, 0);

    if (!clausulas.where2.empty()) {
        const fb::ResultSet atual = conexao.query(consultaPrevisao("ATUALIZAD0", clausulas.where2));
        for (std::size_t i = 0; i < atual.rows.size(); ++i) {
            if (localiza(cds, quadro, atual.rows[i][0])) {
                cds.edit();
                cds.fieldByName("PREV_ATUAL").setValue(r(atual.rows[i][2]));
                cds.post();
            } else {
                appendDetalhe(cds, quadro, seq, tituloLinha, atual, i, 0, r(atual.rows[i][2]), 0);
            }
        }
    }

    if (!clausulas.where3.empty()) {
        const fb::ResultSet arrecadado = conexao.query(consultaArrecadacao(clausulas.where3));
        for (std::size_t i = 0; i < arrecadado.rows.size(); ++i) {
            if (localiza(cds, quadro, arrecadado.rows[i][0])) {
                cds.edit();
                cds.fieldByName("ACUMULADO").setValue(r(arrecadado.rows[i][2]));
                cds.post();
            } else {
                appendDetalhe(cds, quadro, seq, tituloLinha, arrecadado, i, 0, 0, r(arrecadado.rows[i][2]));
            }
        }
    }

    if (!clausulas.where4.empty()) {
        // Deductions always lower the collection by their absolute value,
        // whichever side they were posted on.
        const fb::ResultSet deducoes = conexao.query(consultaArrecadacao(clausulas.where4));
        for (std::size_t i = 0; i < deducoes.rows.size(); ++i) {
            const double deducao = std::fabs(r(deducoes.rows[i][2]));
            if (localiza(cds, quadro, deducoes.rows[i][0])) {
                cds.edit();
                cds.fieldByName("ACUMULADO").setValue(Arredonda(2, cds.fieldByName("ACUMULADO").asFloat() - deducao));
                cds.post();
            } else {
                appendDetalhe(cds, quadro, seq, tituloLinha, deducoes, i, 0, 0, -deducao);
            }
        }
    }
}

}  // namespace vestrana
