#include "quadros/gera_linha_q2.h"

#include <vector>

#include "quadros/gravador_linhas.h"
#include "quadros/sql_diario.h"

namespace vestrana {

namespace {

const char* const kChaveCategoria = "QUADRO;FONGRUPO;VINGRUPO;VINCODIGO;CODRE;CATEC";
const char* const kChaveReceita = "QUADRO;FONGRUPO;VINGRUPO;VINCODIGO;CODRE";
const char* const kChaveLinha = "QUADRO;SEQ";

std::string consultaAgrupada(const std::string& soma, const std::string& alias, const std::string& where) {
    static const std::string campos =
        "P.FONGRUPO, F.FONGRUPODESC, P.VINGRUPO, P.VINCODIGO, V.VINCODIGONOME, P.CODRE, R.NOMRE, T.CATEC";
    return "SELECT P.FONGRUPO, F.FONGRUPODESC, P.VINGRUPO, P.VINCODIGO, V.VINCODIGONOME, P.CODRE, R.NOMRE, " + soma +
           " AS \"" + alias + "\", T.CATEC FROM CONDIA_TCE P " + sql::kJuncaoFonte + sql::kJuncaoVinculo +
           sql::kJuncaoReceita + sql::kJuncaoFicha + sql::kJuncaoEmpenho + sql::kJuncaoCategoria + where +
           "GROUP BY " + campos + " ORDER BY " + campos;
}

std::string consultaUnica(const std::string& soma, const std::string& campo, const std::string& where) {
    return "SELECT " + soma + " AS \"" + campo + "\"  FROM CONDIA_TCE P " + where;
}

void geraAgrupada(int quadro, int seq, const std::string& tituloLinha, const ClausulasQ2& c, DataSet& cds,
                  fb::Connection& conexao, int divisorUnidade) {
    GravadorLinhas gravador(
        cds,
        {{{"QUADRO", quadro}, {"SEQ", seq}, {"TITULO", tituloLinha}},
         {"FONGRUPO", "FONGRUPODESC", "VINGRUPO", "VINCODIGO", "VINCODIGONOME", "CODRE", "NOMRE", "CATEC"},
         {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO", "ACUMULADOF"}},
        divisorUnidade);
    const std::string& previsao = sql::kDebitosMenosCreditos;
    const std::string& arrecadacao = sql::kCreditosMenosDebitos;
    const std::vector<ColunaDaLinha> colunas{
        {consultaAgrupada(previsao, "PREVISAO", c.where1), "PREVISAO", "PREV_INICIAL", ""},
        {consultaAgrupada(previsao, "ATUALIZAD0", c.where2), "ATUALIZAD0", "PREV_ATUAL", kChaveCategoria},
        {consultaAgrupada(arrecadacao, "ACUMULADO", c.where3), "ACUMULADO", "ACUMULADO", kChaveReceita},
        {consultaAgrupada(arrecadacao, "ACUMULADO", c.where4), "ACUMULADO", "ACUMULADO", kChaveCategoria,
         Efeito::Abate},
    };
    for (const ColunaDaLinha& coluna : colunas) gravador.executa(conexao, coluna);
}

void geraUnica(int quadro, int seq, const std::string& tituloLinha, const ClausulasQ2& c, DataSet& cds,
               fb::Connection& conexao, int divisorUnidade) {
    GravadorLinhas gravador(cds,
                            {{{"QUADRO", quadro}, {"SEQ", seq}, {"TITULO", tituloLinha}},
                             {},
                             {"PREV_INICIAL", "PREV_ATUAL", "PREV_ATUALF", "ACUMULADO", "ACUMULADOF"}},
                            divisorUnidade);
    struct Coluna {
        const std::string& where;
        const char* campo;
        const std::string& soma;
    };
    const Coluna colunas[] = {
        {c.where1, "PREV_INICIAL", sql::kDebitosMenosCreditos}, {c.where2, "PREV_ATUAL", sql::kDebitosMenosCreditos},
        {c.where3, "PREV_ATUALF", sql::kDebitosMenosCreditos},  {c.where4, "ACUMULADO", sql::kCreditosMenosDebitos},
        {c.where5, "ACUMULADOF", sql::kCreditosMenosDebitos},
    };
    for (const Coluna& coluna : colunas) {
        const std::string consulta = consultaUnica(coluna.soma, coluna.campo, coluna.where);
        gravador.executa(conexao, {consulta, coluna.campo, coluna.campo, kChaveLinha});
    }
}

}  // namespace

void GeraLinhaQ2(int quadro, int seq, const std::string& tituloLinha, const ClausulasQ2& clausulas, DataSet& cds,
                 fb::Connection& conexao, int divisorUnidade) {
    if (quadro == 1 || quadro == 2)
        geraAgrupada(quadro, seq, tituloLinha, clausulas, cds, conexao, divisorUnidade);
    else if (quadro == 3)
        geraUnica(quadro, seq, tituloLinha, clausulas, cds, conexao, divisorUnidade);
}

}  // namespace vestrana
