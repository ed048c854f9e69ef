#include "quadros/evolucao_exercicio.h"

#include <algorithm>
#include <charconv>

#include "base/display_mask.h"
#include "base/errors.h"
#include "base/funcoes.h"
#include "quadros/calcula_quadro.h"
#include "quadros/catalogo_quadros.h"
#include "quadros/soma_selecao.h"

namespace vestrana {

namespace {

// Quadro 8 in the catalogue, its summary rows (dataset A, SEQ) and its
// application rows (dataset B, ORDEM) the evolution reads.
const char* const kQuadroResumo = "8";
constexpr int kSeqReceitaImpostos = 3;
constexpr int kSeqMinimoEnsino = 4;       // 25 % of the tax revenue
constexpr int kSeqTotalFundeb = 20;
constexpr int kSeqMinimoProfissionais = 21;  // 70 % of FUNDEB without VAAR (the first of two rows 21)
const char* const kOrdemEnsino = " ORDEM = 1 ";
const char* const kOrdemProfissionais = " ORDEM = 2 ";
const char* const kOrdemTotalFundeb = " ORDEM = 4 ";
constexpr double kMinimoFundeb = 90;
const char* const kTextoAguarde = "Aguarde...";

int anoDoExercicio(const std::string& texto) {
    int ano = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), ano);
    if (texto.size() != 4 || erro != std::errc() || fim != texto.data() + texto.size())
        throw AppError("O exercício \"" + texto + "\" não é um ano válido. Informe o ano com quatro dígitos.");
    return ano;
}

// VALOR of dataset A, formatted "#,##0.00" by the generator; an empty
// caption row reads 0.
double valorFormatado(const Variant& valor) {
    if (valor.isNull()) return 0;
    const NumberSeparators separadores;
    std::string texto;
    for (char c : valor.asString()) {
        if (c == separadores.thousands) continue;
        texto += c == separadores.decimal ? '.' : c;
    }
    double numero = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
    if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size())
        throw AppError("Valor do Quadro 8 ilegível: \"" + valor.asString() + "\".");
    return numero;
}

// VALOR of the first row of dataset A with SEQ `seq`; 0 when there is none.
double valorDoResumo(DataSet& resumoA, int seq) {
    std::optional<double> achado;
    resumoA.forEach([&](DataSet& linha) {
        if (!achado && linha.value("SEQ").asInt64() == seq) achado = valorFormatado(linha.value("VALOR"));
    });
    return achado.value_or(0);
}

AplicacaoMinima aplicacao(double exigido, DataSet& resumoB, const char* filtro) {
    const std::vector<Montante> liquidado = PrimeiraDaSelecao(resumoB, filtro, {"LIQUIDADO", "LIQUIDADO_PER"});
    return {exigido, liquidado[0].valor, liquidado[1].valor, std::max(0.0, Arredonda(2, exigido - liquidado[0].valor))};
}

// The journal's last date; AppError when the exercise has no posting.
Date ultimaDataDoDiario(const Calculo& calculo, int ano) {
    const Variant ultima = calculo.ultimaDataDoDiario();
    const Date data = ultima.isNull() ? Date{} : ultima.asDate();
    if (ultima.isNull() || data.year < ano)
        throw AppError("O diário não tem lançamentos no exercício " + std::to_string(ano) + ".");
    return data;
}

}  // namespace

const std::vector<MinimoLegal>& MinimosLegais() {
    static const std::vector<MinimoLegal> minimos{
        {"Ensino - art. 212 CF (mín. 25 %)", 25, &MesEvolucao::ensino},
        {"FUNDEB profissionais - art. 26 (mín. 70 %)", 70, &MesEvolucao::profissionais},
        {"FUNDEB total - art. 25, § 3º (mín. 90 %)", kMinimoFundeb, &MesEvolucao::fundeb},
    };
    return minimos;
}

std::vector<Date> CortesDoExercicio(int ano, const Date& ate) {
    if (!ate.valid() || ate.year != ano)
        throw AppError("A data final (" + ate.toString() + ") não é do exercício " + std::to_string(ano) + ".");
    std::vector<Date> cortes;
    for (int mes = 1; mes <= ate.month; ++mes) cortes.push_back({ano, mes, UltimoDiaMes(mes, ano)});
    cortes.back() = ate;  // the last month up to the date asked for
    return cortes;
}

MesEvolucao FigurasDoResumo(const Date& fim, DataSet& resumoA, DataSet& resumoB) {
    MesEvolucao mes;
    mes.fim = fim;
    mes.receitaImpostos = valorDoResumo(resumoA, kSeqReceitaImpostos);
    mes.receitaFundeb = valorDoResumo(resumoA, kSeqTotalFundeb);
    mes.ensino = aplicacao(valorDoResumo(resumoA, kSeqMinimoEnsino), resumoB, kOrdemEnsino);
    mes.profissionais = aplicacao(valorDoResumo(resumoA, kSeqMinimoProfissionais), resumoB, kOrdemProfissionais);
    // Quadro 8 takes this percentage on the whole FUNDEB, VAAR included (its
    // 90 % row of dataset A leaves VAAR out): what is missing follows the
    // percentage, so that both reach the minimum together.
    mes.fundeb = aplicacao(Arredonda(2, mes.receitaFundeb * kMinimoFundeb / 100), resumoB, kOrdemTotalFundeb);
    return mes;
}

EvolucaoExercicio CalculaEvolucao(const Calculo& calculo, Ui& ui, const PedidoEvolucao& pedido) {
    const WaitWindow aguarde(ui, kTextoAguarde);
    const int ano = anoDoExercicio(pedido.anoExercicio);
    const Date ultima = ultimaDataDoDiario(calculo, ano);
    const Date fimDoAno{ano, 12, 31};
    EvolucaoExercicio evolucao{pedido.anoExercicio, pedido.ate.value_or(std::min(ultima, fimDoAno)),
                               pedido.grUnidIndex, {}};
    const std::vector<Date> cortes = CortesDoExercicio(ano, evolucao.ate);
    // The print's check compares months only: a journal already in the next
    // year is posted through this one.
    if (ultima <= fimDoAno) VerificaDiarioLancado(calculo, evolucao.ate);

    // Every cut known before the first statement: one reading of the journal.
    std::vector<RunParameters> parametros;
    for (const Date& fim : cortes) {
        parametros.push_back(PeriodoQuadro{{ano, 1, 1}, fim, pedido.grUnidIndex, pedido.anoExercicio}.parametros());
        calculo.preveParametros(parametros.back());
    }
    const QuadroDefinicao& resumo = BuscaQuadro(kQuadroResumo);
    for (std::size_t i = 0; i < cortes.size(); ++i) {
        DataSetsDoQuadro dataSets(resumo.dataSets);
        resumo.gera(calculo, parametros[i], dataSets);
        evolucao.meses.push_back(FigurasDoResumo(cortes[i], dataSets["cdsQ9A1"], dataSets["cdsQ9B"]));
    }
    return evolucao;
}

}  // namespace vestrana
