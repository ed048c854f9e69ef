/*
 * Turns the outcome of each database into the texts and the table that the batch's outputs use.
 * The texts are derived from the counters and the situation in the row, and PreencheDataSetResumo
 * reuses them for its columns, so wording changed here also changes the table. Fields that have no
 * value for a row are left unset instead of written as zero, and the printed table relies on that
 * to tell a missing figure from a real one.
 */
#include "reports/lote/resumo_lote.h"

#include "quadros/evolucao_tabela.h"
#include "quadros/quadro_dataset.h"

namespace vestrana {

std::string TextoDaPublicacao(const LinhaResumoLote& linha) {
    // Zero is tested first, so a database that printed nothing, 0 of 0, reads "Não" and not "Sim".
    if (linha.quadrosPublicados == 0) return "Não";
    if (linha.quadrosPublicados == linha.quadrosImpressos) return "Sim";
    return std::to_string(linha.quadrosPublicados) + " de " + std::to_string(linha.quadrosImpressos);
}

std::string TextoDaSituacao(const LinhaResumoLote& linha) {
    switch (linha.situacao) {
        case SituacaoLote::Ok: return "OK";
        case SituacaoLote::Examinar:
            return "Examinar (" + std::to_string(linha.itensAExaminar) + " de " + std::to_string(linha.itensConferidos) +
                   ")";
        case SituacaoLote::Falhou: return "Falhou";
        case SituacaoLote::Interrompido: return "Interrompido";
    }
    // Reached only by a value outside the enumeration, as the cases above cover each named one.
    return {};
}

std::string TextoDaContagem(const ResumoLote& resumo) {
    // Each row adds 1 to exactly one counter, so the four add up to the number of rows: 20 rows
    // may split into 15, 1, 1 and 3.
    int ok = 0, examinar = 0, falhas = 0, interrompidos = 0;
    for (const LinhaResumoLote& linha : resumo.linhas) {
        ok += linha.situacao == SituacaoLote::Ok;
        examinar += linha.situacao == SituacaoLote::Examinar;
        falhas += linha.situacao == SituacaoLote::Falhou;
        interrompidos += linha.situacao == SituacaoLote::Interrompido;
    }
    std::string texto = std::to_string(resumo.linhas.size()) + " banco(s) de dados: " + std::to_string(ok) + " OK, " +
                        std::to_string(examinar) + " a examinar, " + std::to_string(falhas) + " com falha";
    // Left out at zero, so a batch that ran to its end does not mention interruptions.
    if (interrompidos > 0) texto += ", " + std::to_string(interrompidos) + " interrompido(s)";
    return texto;
}

bool AbaixoDeUmMinimo(const LinhaResumoLote& linha) {
    // False here means unknown, not met: without figures there is nothing to compare. Callers that
    // need the difference must look at `figuras` themselves.
    if (!linha.figuras) return false;
    for (const MinimoLegal& minimo : MinimosLegais())
        if (((*linha.figuras).*minimo.aplicacao).falta > 0) return true;
    return false;
}

void PreencheDataSetResumo(const ResumoLote& resumo, DataSet& cds) {
    std::vector<FieldDef> campos{{"LINHA", FieldType::Integer},      {"MUNICIPIO", FieldType::String, 100},
                                 {"BANCO", FieldType::String, 400},  {"ENTIDADE", FieldType::String, 100},
                                 {"CNPJ", FieldType::String, 20},    {"EXERCICIO", FieldType::String, 4},
                                 {"PERIODO", FieldType::String, 30}};
    // The figure columns come from the same list that fills them below, so a column added there
    // gets both its field and its value.
    for (const ColunaEvolucao& coluna : ColunasEvolucao()) campos.push_back({coluna.campo, FieldType::Double});
    campos.insert(campos.end(), {{"CONFERENCIA", FieldType::String, 30},
                                 {"ITENS_A_EXAMINAR", FieldType::Integer},
                                 {"PUBLICADO", FieldType::String, 10},
                                 {"SEGUNDOS", FieldType::Double},
                                 {"ERRO", FieldType::String, 2000}});
    // The field list has to be complete by now, because the rows below look their fields up by
    // name.
    PreparaDataSet(cds, campos);
    for (const LinhaResumoLote& linha : resumo.linhas) {
        cds.append();
        cds.fieldByName("LINHA").setValue(linha.linha);
        // The label goes in this column; the entity's own name has a separate one.
        cds.fieldByName("MUNICIPIO").setValue(linha.rotulo);
        cds.fieldByName("BANCO").setValue(linha.banco);
        cds.fieldByName("ENTIDADE").setValue(linha.entidade);
        cds.fieldByName("CNPJ").setValue(linha.cnpj);
        cds.fieldByName("EXERCICIO").setValue(linha.exercicio);
        cds.fieldByName("PERIODO").setValue(linha.periodo);
        // Skipped without figures, which leaves these fields null and keeps a failed database from
        // showing 0.00 %.
        if (linha.figuras)
            for (const ColunaEvolucao& coluna : ColunasEvolucao())
                cds.fieldByName(coluna.campo).setValue(coluna.valor(*linha.figuras));
        cds.fieldByName("CONFERENCIA").setValue(TextoDaSituacao(linha));
        // Ok writes its count too, so a finished check with nothing to examine differs from a
        // check that did not finish, whose field stays unset.
        if (linha.situacao == SituacaoLote::Ok || linha.situacao == SituacaoLote::Examinar)
            cds.fieldByName("ITENS_A_EXAMINAR").setValue(linha.itensAExaminar);
        if (resumo.publicacaoPedida) cds.fieldByName("PUBLICADO").setValue(TextoDaPublicacao(linha));
        cds.fieldByName("SEGUNDOS").setValue(linha.segundos);
        cds.fieldByName("ERRO").setValue(linha.erro);
        cds.post();
    }
    // Comes after the last post, once all the rows are in.
    FinalizaDataSet(cds, "");
}

}  // namespace vestrana
