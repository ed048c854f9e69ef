/*
 * Builds the bank account rows of one line and later closes their balances, in two separate
 * passes. GeraLinhaQ4 picks the shape and the sides of the block, appends the opening balances,
 * then merges entries and exits into those rows by key. FechaSaldosQ4 walks the whole dataset and
 * derives the closing balance from the three stored amounts, so it has to run after the last line
 * is built.
 */
#include "quadros/gera_linha_q4.h"

#include "quadros/formas_consulta.h"
#include "quadros/gravador_linhas.h"
#include "quadros/origem/celula_origem.h"

namespace vestrana {

namespace {

// What differs between the two blocks: the source group in the detail, and
// the side each amount is read from.
struct FormaBloco {
    const FormaConsulta& forma;
    const SomaDiario& saldo;
    const SomaDiario& entradas;
    const SomaDiario& saidas;
    const char* chave;
};

// Block 2 mirrors block 1. Postings with debits of 100.00 and credits of 300.00 read as balance
// -200.00, entries 100.00 and exits 300.00 in block 1, but as 200.00, 300.00 and 100.00 in block
// 2. Any quadro other than 1 gets block 2, so the caller filters the number first.
const FormaBloco& formaDoBloco(int quadro) {
    static const FormaBloco bancos{forma::ContasBancarias(), soma::DebitosMenosCreditos(), soma::Debitos(),
                                   soma::Creditos(), "QUADRO;GRUPO;TITULO;UG;ADM;VINGRUPO;VINCODIGO;CONTA"};
    static const FormaBloco fontes{forma::ContasPorFonte(), soma::CreditosMenosDebitos(), soma::Creditos(),
                                   soma::Debitos(), "QUADRO;GRUPO;TITULO;UG;ADM;FONGRUPO;VINGRUPO;VINCODIGO;CONTA"};
    return quadro == 1 ? bancos : fontes;
}

ModeloLinha modeloDaLinha(int quadro, int seq, const std::string& grupo, const std::string& tituloLinha) {
    ModeloLinha modelo{{{"QUADRO", quadro}, {"SEQ", seq}, {"GRUPO", grupo}, {"TITULO", tituloLinha}, {"TIPOANT", "C"}},
                       {"UG", {"NOMEEMPRESA", "NOME"}, "ADM", "VINGRUPO", "VINCODIGO", "VINCODIGONOME", "BANCO",
                        "AGENCIA", "CONTA", {"CONTANOME", "RECUR"}},
                       {"SALDO_ANT", "ENTRADAS", "SAIDAS", "SALDO"}};
    // The key of block 2 contains FONGRUPO, and valorDoCampo throws for a key field that the model
    // does not supply.
    if (quadro == 2) modelo.copiados.insert(modelo.copiados.end(), {"FONGRUPO", "FONGRUPODESC"});
    return modelo;
}

}  // namespace

void GeraLinhaQ4(int quadro, int seq, const std::string& grupo, const std::string& tituloLinha,
                 const ClausulasQ4& clausulas, DataSet& cds, const Calculo& calculo, int divisorUnidade) {
    if (quadro != 1 && quadro != 2) return;
    const FormaBloco& forma = formaDoBloco(quadro);
    GravadorLinhas gravador(cds, modeloDaLinha(quadro, seq, grupo, tituloLinha), divisorUnidade);

    // The opening does not go through executa because TIPOANT depends on the sign of each row's
    // balance. The "D" or "C" passed here is written after the model's fixed "C" and replaces it;
    // rows first made by entries or exits keep that "C".
    const auto abertura = gravador.consulta(calculo, {&forma.forma, &forma.saldo, "SALDO", clausulas.abertura}, "SALDO");
    for (std::size_t linha = 0; linha < abertura.rs.rows.size(); ++linha) {
        const Variant& saldo = abertura.rs.value(linha, "SALDO");
        gravador.acrescenta(abertura.rs, linha, {{"SALDO_ANT", abertura.montantes[linha]}},
                            {{"TIPOANT", saldo.asDouble() > 0 ? "D" : "C"}});
    }
    gravador.executa(calculo, {{&forma.forma, &forma.entradas, "ENTRADAS", clausulas.movimento}, "ENTRADAS",
                               "ENTRADAS", forma.chave});
    gravador.executa(calculo,
                     {{&forma.forma, &forma.saidas, "SAIDAS", clausulas.movimento}, "SAIDAS", "SAIDAS", forma.chave});
}

void FechaSaldosQ4(DataSet& cds) {
    for (cds.first(); !cds.eof(); cds.next()) {
        const Montante saldo = Arredondado(MontanteDaCelula(cds, "SALDO_ANT") + MontanteDaCelula(cds, "ENTRADAS") -
                                           MontanteDaCelula(cds, "SAIDAS"));
        cds.edit();
        GravaMontante(cds, "SALDO", saldo);
        cds.fieldByName("TIPO").setValue(saldo.valor > 0 ? "D" : "C");
        cds.post();
    }
}

}  // namespace vestrana
