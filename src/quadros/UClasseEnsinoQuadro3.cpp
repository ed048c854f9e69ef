#include "quadros/UClasseEnsinoQuadro3.h"

#include <vector>

#include "quadros/condicao_sql.h"
#include "quadros/gera_linha_q3.h"
#include "quadros/quadro_dataset.h"

namespace vestrana {


namespace {

// ---------------------------------------------------------------------------
// The court's layout of Quadro 3, as data.

struct LinhaQ3 {
    int quadro;
    int seq;
    const char* titulo;
    CondicaoSql subfuncoes;  // condition on the expense's subfunction
};

// The function and subfunction codes compared as numbers. A code that is
// not one (a commitment's former programme too short to hold it gives an
// empty text) is in no line: compared as it stands it would stop the
// whole statement with the engine's conversion error.
Expressao subfuncao() { return NumeroDoCodigo(Campo(CampoDiario::Subfuncao)); }
Expressao funcao() { return NumeroDoCodigo(Campo(CampoDiario::Funcao)); }

CondicaoSql subfuncaoUmaDe(std::initializer_list<long long> codigos) {
    std::vector<CondicaoSql> condicoes;
    for (long long codigo : codigos) condicoes.push_back(Igual(subfuncao(), Numero(codigo)));
    return Alguma(condicoes);
}

// Both ends of the range count, and none of the codes of the second line lies in it, so a posting
// enters at most one line: 365 goes to the first, 306 to the second, 121 to neither.
const std::vector<LinhaQ3>& linhasQ3() {
    static const std::vector<LinhaQ3> linhas{
        {1, 1, "FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES TÍPICAS DE EDUCAÇÃO",
         Todas({Compara(subfuncao(), Comparacao::MaiorOuIgual, Numero(361)), Compara(subfuncao(), Comparacao::MenorOuIgual, Numero(368))})},
        {2, 3, "FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES ATÍPICAS DE EDUCAÇÃO",
         subfuncaoUmaDe({122, 128, 306, 781, 782, 783, 784, 785})},
    };
    return linhas;
}

// Account condition of each column. Appropriations count whatever the
// binding; expenses only under the bindings of education money.
struct ContasQ3 {
    CondicaoSql inicial = Como(Balco(), "522110100");
    // Covers account 522110100, so the updated figure starts from the initial one; accounts under
    // 52213 are left out.
    CondicaoSql atualizado = Todas({Como(Balco(), "5221%"), NaoComo(Balco(), "52213%")});
    // The three expense conditions are nested: the accounts of pago are also in liquidado, and
    // those of liquidado in empenhado. A posting to 622130400 thus meets all three, one to
    // 622130300 only the first two.
    CondicaoSql empenhado = AlgumPadrao(Balco(), {"62213%", "853210000", "853220000", "853230000", "853240000"});
    CondicaoSql liquidado = AlgumPadrao(Balco(), {"622130300", "622130400", "853230000", "853240000"});
    CondicaoSql pago = AlgumPadrao(Balco(), {"622130400", "853240000"});
};

const ContasQ3& contas() {
    static const ContasQ3 c;
    return c;
}

// 112 and 113 carry no wildcard and match just those groups, while 2% takes every group starting
// with 2. The appropriation columns do not use this condition.
const CondicaoSql& vinculosEducacao() {
    static const CondicaoSql c = Alguma({Como(Vingrupo(), "112"), Como(Vingrupo(), "113"), Como(Vingrupo(), "2%"),
                                         Igual(Vingrupo(), Texto("312")), Igual(Vingrupo(), Texto("800")),
                                         Igual(Vingrupo(), Texto("801")), Igual(Vingrupo(), Texto("900")),
                                         Igual(Vingrupo(), Texto("901"))});
    return c;
}

// The printed Quadro 3 leaves these out of the expense columns; a posting
// without a budget line has a null modality and is left out too.
const CondicaoSql& filtroImpresso() {
    const Expressao modalidade = Campo(CampoDiario::Modalidade);
    static const CondicaoSql filtro =
        Todas({NaoComo(Campo(CampoDiario::Categoria), "3.3.90.47.12%"),
               Todas({Compara(modalidade, Comparacao::Diferente, Numero(71)), Compara(modalidade, Comparacao::Diferente, Numero(73)),
                      Compara(modalidade, Comparacao::Diferente, Numero(74))})});
    return filtro;
}

// ---------------------------------------------------------------------------

CondicaoSql clausula(const CondicaoSql& conta, const LinhaQ3& linha, const Date& dataFim,
                     const CondicaoSql& cauda) {
    return Todas({conta, AteData(dataFim), Igual(funcao(), Numero(12)), linha.subfuncoes, cauda});
}

ClausulasQ3 clausulasDaLinha(const LinhaQ3& linha, const Date& dataFim,
                             const std::optional<CondicaoSql>& filtro) {
    // Kind 34 is barred from all five columns: the appropriations use this condition alone as
    // their tail, and the expenses add it to theirs.
    const CondicaoSql dotacao = TipoLancamento(Comparacao::Diferente, 34);
    std::vector<CondicaoSql> condicoesDespesa{vinculosEducacao(), dotacao};
    if (filtro) condicoesDespesa.push_back(*filtro);
    const CondicaoSql despesa = Todas(condicoesDespesa);
    const ContasQ3& c = contas();
    // The order is that of the value fields, INICIAL to PAGO; two swapped clauses would still
    // compile and put figures in the wrong columns.
    return {clausula(c.inicial, linha, dataFim, dotacao), clausula(c.atualizado, linha, dataFim, dotacao),
            clausula(c.empenhado, linha, dataFim, despesa), clausula(c.liquidado, linha, dataFim, despesa),
            clausula(c.pago, linha, dataFim, despesa)};
}

const std::vector<FieldDef>& camposQ3() {
    static const std::vector<FieldDef> campos{
        {"QUADRO", FieldType::Integer},           {"SEQ", FieldType::Integer},
        {"FUNCAO", FieldType::String, 3},         {"SUBFUNCAO", FieldType::String, 3},
        {"FUNCAONOME", FieldType::String, 70},    {"TITULO", FieldType::String, 255},
        {"FONGRUPO", FieldType::String, 3},       {"FONGRUPODESC", FieldType::String, 70},
        {"VINGRUPO", FieldType::String, 3},       {"VINCODIGO", FieldType::String, 3},
        {"VINCODIGONOME", FieldType::String, 70}, {"CATEC", FieldType::String, 13},
        {"NOME", FieldType::String, 60},          {"INICIAL", FieldType::Double},
        {"ATUALIZADO", FieldType::Double},        {"EMPENHADO", FieldType::Double},
        {"LIQUIDADO", FieldType::Double},         {"PAGO", FieldType::Double},
    };
    return campos;
}

}  // namespace

std::vector<CondicaoSql> TEnsinoQ3::ContasDasColunas() {
    const ContasQ3& c = contas();
    return {c.inicial, c.atualizado, c.empenhado, c.liquidado, c.pago};
}

void TEnsinoQ3::GeraQuadro(const Calculo& calculo, const RunParameters& parametros, DataSet& cds,
                           const std::string& QuadroOrigem) {
    // The extra expense condition of the printed Quadro 3 (none for others).
    const std::optional<CondicaoSql> filtro =
        QuadroOrigem == "3" ? std::optional<CondicaoSql>(filtroImpresso()) : std::nullopt;
    PreparaDataSet(cds, camposQ3());
    for (const LinhaQ3& linha : linhasQ3())
        GeraLinhaQ3(linha.quadro, linha.seq, linha.titulo,
                    clausulasDaLinha(linha, parametros.DataFim, filtro), cds, calculo,
                    parametros.DivisorUnidade);
    FinalizaDataSet(cds, "QUADRO;FUNCAO;SUBFUNCAO;FONGRUPO;VINGRUPO;VINCODIGO;CATEC");
}

}  // namespace vestrana
