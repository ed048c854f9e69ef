// vestrana-cli origem N: the origin tree of one amount of a quadro, down to
// the postings of its journal sums.
#include <algorithm>
#include <fmt/ranges.h>
#include <iostream>

#include "base/errors.h"
#include "cli/commands.h"
#include "cli/executa_comando.h"
#include "cli/opcoes_periodo.h"
#include "cli/origem_json.h"
#include "quadros/calcula_quadro.h"
#include "quadros/projecao_origem.h"
#include "quadros/origem/arvore_origem.h"
#include "quadros/origem/linha_escolhida.h"
#include "quadros/origem/relato_origem.h"
#include "quadros/origem/valor_nomeado.h"
#include "reports/modulos_relatorio.h"

namespace vestrana::cli {

namespace {

// Finds the amount the user points at and writes the tree of what it was computed from. For a
// quadro, executa checks the names, origem computes it again with origins recorded, valorPedido
// picks the value and MontaArvore builds the tree. For the projection, OrigemDaProjecao does the
// corresponding work. Both paths end in escreve, which prints the tree and then fails the command
// if it disagrees with the quadro's amount.
struct OpcoesOrigem {
    std::string numero;
    OpcoesPeriodo periodo;
    std::string dataSet;
    std::string linha;
    std::string campo;
    std::string formato = "texto";
    bool detalhe = false;
    std::string motor = TextoDoMotor(Motor::Memoria);
};

// The name must match exactly, upper and lower case included. The error lists the names the quadro
// does have, so that the user can correct the option.
void exigeDataSet(const QuadroDefinicao& quadro, const std::string& nome) {
    if (std::find(quadro.dataSets.begin(), quadro.dataSets.end(), nome) != quadro.dataSets.end()) return;
    throw AppError(fmt::format("O quadro {} não tem o conjunto de dados {} (tem {}).", quadro.numero, nome,
                               fmt::join(quadro.dataSets, ", ")));
}

// A cell chosen by --dataset and --linha, or, without them, a single value
// of the quadro named by --campo (ARRECADADO_VAAT).
ValorEscolhido valorPedido(const OpcoesOrigem& opcoes, DataSetsDoQuadro& dataSets) {
    // Testing dataSet alone is enough, because the parser refuses --dataset without --linha and
    // the reverse.
    if (opcoes.dataSet.empty()) return ValorNomeado(dataSets, opcoes.campo);
    DataSet& cds = dataSets[opcoes.dataSet];
    // LinhaUnica reduces the key to a single row, which is then passed as a list of one.
    return ValorDasLinhas(cds, {LinhaUnica(cds, LeChaveLinha(opcoes.linha))}, opcoes.campo);
}

// Computes with origins recorded and lists the postings in one snapshot of
// the database, so the postings are those the computation read.
ArvoreOrigem origem(const OpcoesOrigem& opcoes, const QuadroDefinicao& quadro, fb::Connection& conexao, Ui& ui) {
    const PeriodoQuadro periodo = opcoes.periodo.periodo(conexao);
    // The revenue codes are rewritten before the read-only snapshot begins.
    QuadroDefinicao semEscrita = quadro;
    // The write happens here, and the flag is cleared in the copy so that CalculaQuadro does not
    // attempt it inside the read-only transaction. The catalogue's own definition stays unchanged.
    if (quadro.reescreveCodigosReceita) ReescreveCodigosReceita(conexao);
    semEscrita.reescreveCodigosReceita = false;
    DataSetsDoQuadro dataSets(quadro.dataSets);
    conexao.startReadOnlySnapshot();
    {
        // Origins are recorded while this object exists. The block ends it right after the
        // computation, so that the steps below run without recording.
        const RegistroOrigens registro;
        CalculaQuadro(semEscrita, Calculo(conexao, MotorDoTexto(opcoes.motor)), ui, periodo, dataSets);
    }
    // Comes before the value is looked up, because --linha can choose a row by its printed title.
    PreparaParaImpressao(quadro.numero, dataSets);
    const ValorEscolhido escolhido = valorPedido(opcoes, dataSets);
    // A field that was not computed has a null origin, and there is no tree to build from it.
    if (!escolhido.origem)
        throw AppError("O valor de " + opcoes.campo + " nessa linha não é calculado (não tem origem registrada).");
    // The postings are read through this connection, so the snapshot may be closed only when the
    // tree is complete.
    ArvoreOrigem arvore = MontaArvore(escolhido.origem, escolhido.celula, escolhido.valor, &conexao);
    conexao.commit();
    return arvore;
}

// The projection to 31/12 at the period's end date, in its unit.
ArvoreOrigem origemDaProjecao(const OpcoesOrigem& opcoes) {
    // A quadro accepts --campo alone, but the projection does not. Testing dataSet also covers
    // --linha, since the parser demands the two together.
    if (opcoes.dataSet.empty())
        throw AppError("Informe --dataset e --linha do valor da projeção (por exemplo --dataset cdsProjecao "
                       "--linha MINIMO=25).");
    // Read before the database is opened, so a malformed key fails at once.
    const ChaveLinha linha = LeChaveLinha(opcoes.linha);
    auto conexao = opcoes.periodo.abreBanco();
    const PeriodoQuadro periodo = opcoes.periodo.periodo(*conexao);
    // Of the period only the year, the end date and the unit are passed on; its start plays no
    // part.
    return OrigemDaProjecao(*conexao, MotorDoTexto(opcoes.motor),
                            {periodo.anoExercicio, periodo.fim, periodo.grUnidIndex, opcoes.dataSet, linha,
                             opcoes.campo});
}

void escreve(const OpcoesOrigem& opcoes, const ArvoreOrigem& arvore) {
    if (opcoes.formato == "csv") EscreveOrigemCsv(std::cout, arvore);
    else if (opcoes.formato == "json") EscreveOrigemJson(std::cout, arvore);
    else EscreveOrigemTexto(std::cout, arvore, opcoes.detalhe);
    // Checked after writing, because the message refers to the differences printed above it.
    // Throwing makes the command fail although the tree was shown in full.
    if (!arvore.divergencias.empty())
        throw AppError("A origem do valor não confere com o valor do quadro; veja as divergências acima.");
}

void executa(const OpcoesOrigem& opcoes, Ui& ui) {
    // The projection has its own path and must be recognised before BuscaQuadro, which looks the
    // number up among the quadros.
    if (opcoes.numero == kNomeProjecao) {
        escreve(opcoes, origemDaProjecao(opcoes));
        return;
    }
    const QuadroDefinicao& quadro = BuscaQuadro(opcoes.numero);
    if (!opcoes.dataSet.empty()) {
        // Both checks need only the quadro's definition and the options, so they come before the
        // database is opened.
        exigeDataSet(quadro, opcoes.dataSet);
        LeChaveLinha(opcoes.linha);  // a malformed row fails before the computation
    }
    auto conexao = opcoes.periodo.abreBanco();
    escreve(opcoes, origem(opcoes, quadro, *conexao, ui));
}

}  // namespace

void registerOrigemCommand(CLI::App& app) {
    auto opcoes = std::make_shared<OpcoesOrigem>();
    CLI::App* comando =
        app.add_subcommand("origem", "Mostra de onde vem um valor de um quadro, até os lançamentos do diário");
    comando
        ->add_option("numero", opcoes->numero,
                     "Quadro do catálogo: " + NumerosDoCatalogo() + "; ou projecao, a projeção até 31/12 na data final")
        ->required();
    opcoes->periodo.adiciona(*comando);
    // Without --dataset and --linha, --campo names a value of the quadro
    // outside its datasets (Quadro 5: ARRECADADO_VAAT).
    CLI::Option* dataSet =
        comando->add_option("--dataset", opcoes->dataSet, "Conjunto de dados do quadro (cdsQ1, cdsQ5C...)");
    CLI::Option* linha =
        comando->add_option("--linha", opcoes->linha, "Campos que escolhem a linha: CAMPO=VALOR,CAMPO=VALOR; TITULO=Texto* escolhe pelo título impresso");
    // Each option needs the other, so giving just one is refused while the command line is parsed.
    dataSet->needs(linha);
    linha->needs(dataSet);
    comando
        ->add_option("--campo", opcoes->campo,
                     "Campo do valor (ACUMULADO, EMPENHADO...), ou, sem --dataset e --linha, valor do quadro "
                     "(ARRECADADO_VAAT)")
        ->required();
    comando->add_option("--formato", opcoes->formato, "texto, csv ou json")
        ->check(CLI::IsMember({"texto", "csv", "json"}));
    comando->add_flag("--detalhe", opcoes->detalhe,
                      "No texto, cada passo com o comando do diário, os nomes internos e todos os lançamentos");
    AdicionaOpcaoMotor(*comando, opcoes->motor);
    DefineExecucao(*comando, [opcoes](Ui& ui) { executa(*opcoes, ui); });
}

}  // namespace vestrana::cli
