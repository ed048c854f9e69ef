#pragma once
// What a batch did with each database of its list, one row a database, in
// the list's order: who the entity is, the three minimum applications at
// the period's end as Quadro 8 prints them, the check before signing, the
// publication, and the error when the database failed.
#include <optional>
#include <string>
#include <vector>

#include "dataset/dataset.h"
#include "quadros/evolucao_exercicio.h"

namespace vestrana {

enum class SituacaoLote {
    Ok,           // computed, printed, nothing to examine (and published when asked)
    Examinar,     // computed and printed; the check found items to examine
    Falhou,       // the database could not be opened or a step failed: `erro` says why
    Interrompido  // the batch was interrupted before or while this database ran
};

struct LinhaResumoLote {
    int linha = 0;             // the line of the list
    std::string rotulo;        // the label of the list, else the entity's name
    std::string banco;         // the database as the list names it
    std::string entidade;
    std::string cnpj;
    std::string exercicio;
    std::string periodo;       // the period asked for, the same on every row (ResumoLote::periodo)
    // Quadro 8's figures at the period's end (the minimums in the order of
    // MinimosLegais()); none when the database failed before them.
    std::optional<MesEvolucao> figuras;
    int itensAExaminar = 0;    // of the check before signing
    int itensConferidos = 0;
    // Quadros published of the ones printed: a database interrupted halfway
    // through its publications keeps the ones it committed.
    int quadrosPublicados = 0;
    int quadrosImpressos = 0;
    double segundos = 0;
    std::string erro;          // the Portuguese reason, when it failed
    SituacaoLote situacao = SituacaoLote::Falhou;
};

struct ResumoLote {
    std::string periodo;       // as asked: "1º trimestre" or "01/01/2026 a 31/03/2026"
    bool publicacaoPedida = false;
    std::vector<LinhaResumoLote> linhas;
    bool interrompido = false;
};

// "Sim", "Não", or "3 de 9" for a database whose publication stopped halfway.
std::string TextoDaPublicacao(const LinhaResumoLote& linha);

// "OK", "Examinar (3 de 15)", "Falhou", "Interrompido".
std::string TextoDaSituacao(const LinhaResumoLote& linha);

// "20 banco(s) de dados: 17 OK, 2 a examinar, 1 com falha[, 3 interrompido(s)]".
std::string TextoDaContagem(const ResumoLote& resumo);

// Whether any of the three minimums is not met.
bool AbaixoDeUmMinimo(const LinhaResumoLote& linha);

// The summary as the table the outputs write (cdsResumo), one row a database
// in the list's order: LINHA, MUNICIPIO, BANCO, ENTIDADE, CNPJ, EXERCICIO,
// PERIODO, the year table's figure columns (ColunasEvolucao: null when the
// database failed before them), CONFERENCIA, ITENS_A_EXAMINAR, PUBLICADO
// ("Sim", "Não", or "" when no publication was asked for), SEGUNDOS, ERRO.
void PreencheDataSetResumo(const ResumoLote& resumo, DataSet& cds);

}  // namespace vestrana
