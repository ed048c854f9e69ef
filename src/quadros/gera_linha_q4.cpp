#include "quadros/gera_linha_q4.h"

#include "base/funcoes.h"
#include "quadros/gravador_linhas.h"
#include "quadros/sql_diario.h"

namespace vestrana {

namespace {

// What differs between the two blocks: the source group in the detail, and
// the side each amount is read from.
struct FormaBloco {
    const char* fonte;  // source-group columns of the select list
    const char* agrupamento;
    const char* ordem;
    const std::string& saldo;
    const char* entradas;
    const char* saidas;
    const char* chave;
};

const FormaBloco& formaDoBloco(int quadro) {
    static const FormaBloco bancos{"",
                                   "GROUP BY 1,2,3,4,5,6,7,8,9,10 ",
                                   "ORDER BY 1,3,4,5,7",
                                   sql::kDebitosMenosCreditos,
                                   "CAST(COALESCE(SUM(P.DEBIT),0) AS NUMERIC(14,2))",
                                   "CAST(COALESCE(SUM(P.CREDI),0) AS NUMERIC(14,2))",
                                   "QUADRO;GRUPO;TITULO;UG;ADM;VINGRUPO;VINCODIGO;CONTA"};
    static const FormaBloco fontes{"P.FONGRUPO, F.FONGRUPODESC, ",
                                   "GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12 ",
                                   "ORDER BY 1,3,4,5,6",
                                   sql::kCreditosMenosDebitos,
                                   "CAST(COALESCE(SUM(P.CREDI),0) AS NUMERIC(14,2))",
                                   "CAST(COALESCE(SUM(P.DEBIT),0) AS NUMERIC(14,2))",
                                   "QUADRO;GRUPO;TITULO;UG;ADM;FONGRUPO;VINGRUPO;VINCODIGO;CONTA"};
    return quadro == 1 ? bancos : fontes;
}

std::string consulta(const FormaBloco& forma, const std::string& soma, const std::string& alias,
                     const std::string& where) {
    return std::string("SELECT P.UG, E.NOME, E.ADM, ") + forma.fonte +
           "COALESCE(P.VINGRUPO, C.VINGRUPO,'000') AS \"VINGRUPO\", "
           "COALESCE(P.VINCODIGO, C.VINCODIGO,'000') AS \"VINCODIGO\", V.VINCODIGONOME, C.BANCO, C.AGENCIA, "
           "P.CONTA, C.RECUR, " +
           soma + " AS \"" + alias + "\" FROM CONDIA_TCE P " + sql::kJuncaoConta + sql::kJuncaoFonte +
           "LEFT JOIN VINCODIGO V    ON V.VINGRUPO  = COALESCE(P.VINGRUPO, C.VINGRUPO,'000') AND "
           "V.VINCODIGO = COALESCE(P.VINCODIGO, C.VINCODIGO,'000') " +
           sql::kJuncaoUnidade + where + forma.agrupamento + forma.ordem;
}

ModeloLinha modeloDaLinha(int quadro, int seq, const std::string& grupo, const std::string& tituloLinha) {
    ModeloLinha modelo{{{"QUADRO", quadro}, {"SEQ", seq}, {"GRUPO", grupo}, {"TITULO", tituloLinha}, {"TIPOANT", "C"}},
                       {"UG", {"NOMEEMPRESA", "NOME"}, "ADM", "VINGRUPO", "VINCODIGO", "VINCODIGONOME", "BANCO",
                        "AGENCIA", "CONTA", {"CONTANOME", "RECUR"}},
                       {"SALDO_ANT", "ENTRADAS", "SAIDAS", "SALDO"}};
    if (quadro == 2) modelo.copiados.insert(modelo.copiados.end(), {"FONGRUPO", "FONGRUPODESC"});
    return modelo;
}

}  // namespace

void GeraLinhaQ4(int quadro, int seq, const std::string& grupo, const std::string& tituloLinha,
                 const ClausulasQ4& clausulas, DataSet& cds, fb::Connection& conexao, int divisorUnidade) {
    if (quadro != 1 && quadro != 2) return;
    const FormaBloco& forma = formaDoBloco(quadro);
    GravadorLinhas gravador(cds, modeloDaLinha(quadro, seq, grupo, tituloLinha), divisorUnidade);

    const fb::ResultSet abertura = conexao.query(consulta(forma, forma.saldo, "SALDO", clausulas.abertura));
    for (std::size_t linha = 0; linha < abertura.rows.size(); ++linha) {
        const Variant& saldo = abertura.value(linha, "SALDO");
        gravador.acrescenta(abertura, linha,
                            {{"SALDO_ANT", gravador.naUnidade(saldo)}, {"TIPOANT", saldo.asDouble() > 0 ? "D" : "C"}});
    }
    gravador.executa(conexao, {consulta(forma, forma.entradas, "ENTRADAS", clausulas.movimento), "ENTRADAS",
                               "ENTRADAS", forma.chave});
    gravador.executa(conexao,
                     {consulta(forma, forma.saidas, "SAIDAS", clausulas.movimento), "SAIDAS", "SAIDAS", forma.chave});
}

void FechaSaldosQ4(DataSet& cds) {
    for (cds.first(); !cds.eof(); cds.next()) {
        const double saldo = Arredonda(2, cds.fieldByName("SALDO_ANT").asFloat() +
                                              cds.fieldByName("ENTRADAS").asFloat() -
                                              cds.fieldByName("SAIDAS").asFloat());
        cds.edit();
        cds.fieldByName("SALDO").setValue(saldo);
        cds.fieldByName("TIPO").setValue(saldo > 0 ? "D" : "C");
        cds.post();
    }
}

}  // namespace vestrana
