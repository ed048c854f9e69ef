#include "quadros/gera_linha_q3.h"

#include <vector>

#include "quadros/gravador_linhas.h"
#include "quadros/sql_diario.h"

namespace vestrana {

namespace {

const char* const kChave = "QUADRO;FUNCAO;SUBFUNCAO;FONGRUPO;VINGRUPO;VINCODIGO;CATEC";

std::string consulta(const std::string& soma, const std::string& campo, const std::string& where) {
    return "SELECT " + sql::kFuncao + " AS \"FUNCAO\", " + sql::kSubfuncao +
           " AS \"SUBFUNCAO\", S.NOME AS \"FUNCAONOME\", P.FONGRUPO, F.FONGRUPODESC, "
           "COALESCE(P.VINGRUPO,'000') AS \"VINGRUPO\", COALESCE(P.VINCODIGO,'000') AS \"VINCODIGO\", "
           "V.VINCODIGONOME, " +
           sql::kCategoria + " AS \"CATEC\", T.NOME, " + soma + " AS \"" + campo + "\" FROM CONDIA_TCE P " +
           sql::kJuncaoFonte + sql::kJuncaoVinculo + sql::kJuncaoFicha + sql::kJuncaoEmpenho +
           sql::kJuncaoCategoria + sql::kJuncaoSubfuncao + where + "GROUP BY 1,2,3,4,5,6,7,8,9,10 " +
           "ORDER BY 1,2,3,5,6,8";
}

}  // namespace

void GeraLinhaQ3(int quadro, int seq, const std::string& tituloLinha, const ClausulasQ3& c, DataSet& cds,
                 fb::Connection& conexao, int divisorUnidade) {
    if (quadro < 1 || quadro > 4) return;
    GravadorLinhas gravador(
        cds,
        {{{"QUADRO", quadro}, {"SEQ", seq}, {"TITULO", tituloLinha}},
         {"FUNCAO", "SUBFUNCAO", "FUNCAONOME", "FONGRUPO", "FONGRUPODESC", "VINGRUPO", "VINCODIGO", "VINCODIGONOME",
          "CATEC", "NOME"},
         {"INICIAL", "ATUALIZADO", "EMPENHADO", "LIQUIDADO", "PAGO"}},
        divisorUnidade);
    const std::string& dotacao = sql::kDebitosMenosCreditos;
    const std::string& despesa = sql::kCreditosMenosDebitos;
    const std::vector<ColunaDaLinha> colunas{
        {consulta(dotacao, "INICIAL", c.inicial), "INICIAL", "INICIAL", ""},
        {consulta(dotacao, "ATUALIZADO", c.atualizado), "ATUALIZADO", "ATUALIZADO", kChave},
        {consulta(despesa, "EMPENHADO", c.empenhado), "EMPENHADO", "EMPENHADO", kChave},
        {consulta(despesa, "LIQUIDADO", c.liquidado), "LIQUIDADO", "LIQUIDADO", kChave},
        {consulta(despesa, "PAGO", c.pago), "PAGO", "PAGO", kChave},
    };
    for (const ColunaDaLinha& coluna : colunas) gravador.executa(conexao, coluna);
}

}  // namespace vestrana
