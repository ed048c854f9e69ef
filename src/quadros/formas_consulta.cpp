/*
 * Holds the ready-made shapes and sums that a ConsultaDiario can point to. Each public accessor
 * builds its object on the first call and returns the same one afterwards, so pointers to it stay
 * valid while the program runs. In a shape, posicaoSoma and ordem count positions in colunas, so
 * inserting or moving a column can mean renumbering both. In a sum, the SQL text and the Lado and
 * SemValor values state the same calculation twice and must change together.
 */
#include "quadros/formas_consulta.h"

#include "quadros/sql_diario.h"

namespace vestrana::forma {

namespace {

ColunaForma coluna(const char* nome, CampoDiario campo) { return {nome, Campo(campo)}; }

// '000' goes last, so it applies only when every given value is null; null and '000' then fall
// into one group.
ColunaForma comPadrao(const char* nome, std::vector<Expressao> valores) {
    valores.push_back(Texto("000"));
    return {nome, Coalesce(std::move(valores))};
}

// Has to fall back as the VINGRUPO and VINCODIGO columns of contas do, or the name would belong to
// another code. The condition reads C, so the join that introduces C must come earlier.
const std::string kJuncaoVinculoDaConta =
    "LEFT JOIN VINCODIGO V    ON V.VINGRUPO  = COALESCE(P.VINGRUPO, C.VINGRUPO,'000') AND "
    "V.VINCODIGO = COALESCE(P.VINCODIGO, C.VINCODIGO,'000') ";

// Quadro 4's columns, with or without the source group.
FormaConsulta contas(bool comFonte) {
    using enum CampoDiario;
    std::vector<ColunaForma> colunas{coluna("UG", Ug), coluna("NOME", NomeUnidade), coluna("ADM", AdmUnidade)};
    if (comFonte) colunas.insert(colunas.end(), {coluna("FONGRUPO", Fongrupo), coluna("FONGRUPODESC", NomeFonte)});
    colunas.insert(colunas.end(),
                   {comPadrao("VINGRUPO", {Campo(Vingrupo), Campo(VinculoConta)}),
                    comPadrao("VINCODIGO", {Campo(Vincodigo), Campo(CodigoVinculoConta)}),
                    coluna("VINCODIGONOME", NomeVinculoDaConta), coluna("BANCO", Banco), coluna("AGENCIA", Agencia),
                    coluna("CONTA", Conta), coluna("RECUR", RecursoConta)});
    // Read before the move below empties colunas: 10 without the source group, 12 with it.
    const std::size_t soma = colunas.size();
    // Index 3 is VINGRUPO without the source group and FONGRUPO with it, hence two order lists;
    // they end at BANCO (6) and VINGRUPO (5).
    return {std::move(colunas), soma,
            sql::kJuncaoConta + sql::kJuncaoFonte + kJuncaoVinculoDaConta + sql::kJuncaoUnidade, true,
            comFonte ? std::vector<std::size_t>{0, 2, 3, 4, 5} : std::vector<std::size_t>{0, 2, 3, 4, 6}};
}

}  // namespace

const FormaConsulta& Receita() {
    // With ordem empty, the text gets GROUP BY 1,2 and no ORDER BY.
    static const FormaConsulta f{{coluna("CODRE", CampoDiario::Codre), {"NOMRE", {}, true}},
                                 2, sql::kJuncaoReceita, true, {}};
    return f;
}

const FormaConsulta& ReceitaVinculada() {
    using enum CampoDiario;
    // The sum sits at 7, before CATEC, so it is result column 8 and the text groups by
    // 1,2,3,4,5,6,7,9.
    static const FormaConsulta f{
        {coluna("FONGRUPO", Fongrupo), coluna("FONGRUPODESC", NomeFonte), coluna("VINGRUPO", Vingrupo),
         coluna("VINCODIGO", Vincodigo), coluna("VINCODIGONOME", NomeVinculo), coluna("CODRE", Codre),
         {"NOMRE", {}, true}, coluna("CATEC", CategoriaCadastrada)},
        7,
        sql::kJuncaoFonte + sql::kJuncaoVinculo + sql::kJuncaoReceita + sql::kJuncaoFicha + sql::kJuncaoEmpenho +
            sql::kJuncaoCategoria,
        true,
        {0, 1, 2, 3, 4, 5, 6, 7}};
    return f;
}

const FormaConsulta& Despesa() {
    using enum CampoDiario;
    // ordemCompleta extends this order to 0,1,2,4,5,7,3,6,8,9, written as ORDER BY
    // 1,2,3,5,6,8,4,7,9,10.
    static const FormaConsulta f{
        {coluna("FUNCAO", Funcao), coluna("SUBFUNCAO", Subfuncao), coluna("FUNCAONOME", NomeSubfuncao),
         coluna("FONGRUPO", Fongrupo), coluna("FONGRUPODESC", NomeFonte), comPadrao("VINGRUPO", {Campo(Vingrupo)}),
         comPadrao("VINCODIGO", {Campo(Vincodigo)}), coluna("VINCODIGONOME", NomeVinculo),
         coluna("CATEC", Categoria), coluna("NOME", NomeCategoria)},
        10,
        sql::kJuncaoFonte + sql::kJuncaoVinculo + sql::kJuncaoFicha + sql::kJuncaoEmpenho + sql::kJuncaoCategoria +
            sql::kJuncaoSubfuncao,
        true,
        {0, 1, 2, 4, 5, 7}};
    return f;
}

const FormaConsulta& ContasBancarias() {
    static const FormaConsulta f = contas(false);
    return f;
}

const FormaConsulta& ContasPorFonte() {
    static const FormaConsulta f = contas(true);
    return f;
}

const FormaConsulta& Total() {
    // Without columns or grouping, one row comes back even when no posting is selected, its sum
    // null or 0 as SemValor says.
    static const FormaConsulta f{{}, 0, "", false, {}};
    return f;
}

const FormaConsulta& TotalComConta() {
    static const FormaConsulta f{{}, 0, sql::kJuncaoConta + sql::kJuncaoUnidade, false, {}};
    return f;
}

}  // namespace vestrana::forma

namespace vestrana::soma {

const SomaDiario& PrevisaoReceita() {
    // Debits of 100 with no credit amount give null, since SUM over no values is null and so is
    // the subtraction.
    static const SomaDiario s{"CAST(SUM(P.DEBIT)-SUM(P.CREDI) AS NUMERIC(14,2))", SomaDiario::Lado::DebitosMenosCreditos,
                              SomaDiario::SemValor::Nulo};
    return s;
}

const SomaDiario& ArrecadacaoReceita() {
    static const SomaDiario s{"CAST(SUM(P.CREDI)-SUM(P.DEBIT) AS NUMERIC(14,2))", SomaDiario::Lado::CreditosMenosDebitos,
                              SomaDiario::SemValor::Nulo};
    return s;
}

const SomaDiario& DebitosMenosCreditos() {
    static const SomaDiario s{sql::kDebitosMenosCreditos, SomaDiario::Lado::DebitosMenosCreditos, SomaDiario::SemValor::ZeroPorLado};
    return s;
}

const SomaDiario& CreditosMenosDebitos() {
    static const SomaDiario s{sql::kCreditosMenosDebitos, SomaDiario::Lado::CreditosMenosDebitos, SomaDiario::SemValor::ZeroPorLado};
    return s;
}

const SomaDiario& Debitos() {
    static const SomaDiario s{"CAST(COALESCE(SUM(P.DEBIT),0) AS NUMERIC(14,2))", SomaDiario::Lado::Debitos,
                              SomaDiario::SemValor::ZeroPorLado};
    return s;
}

const SomaDiario& Creditos() {
    static const SomaDiario s{"CAST(COALESCE(SUM(P.CREDI),0) AS NUMERIC(14,2))", SomaDiario::Lado::Creditos,
                              SomaDiario::SemValor::ZeroPorLado};
    return s;
}

const SomaDiario& SaldoDevedor() {
    // Debits of 100 with no credit amount give 0 here, where ZeroPorLado gives 100.
    static const SomaDiario s{"CAST(COALESCE(SUM(P.DEBIT)-SUM(P.CREDI),0) AS NUMERIC(14,2))",
                              SomaDiario::Lado::DebitosMenosCreditos, SomaDiario::SemValor::ZeroNoTotal};
    return s;
}

}  // namespace vestrana::soma
