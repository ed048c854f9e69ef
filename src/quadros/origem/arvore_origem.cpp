/*
 * Flattens an origin tree into lines and checks it at three levels: each operation against its
 * parts, each journal sum against its postings, and the root against the printed cell. MontaArvore
 * gives the tree to the result first, then a Percurso walks it, appending lines and divergences to
 * that same result. Recalcula supplies the value each node is held to. Disagreements are collected
 * as texts and do not stop the walk.
 */
#include "quadros/origem/arvore_origem.h"

#include <cmath>
#include <map>

#include "base/display_mask.h"
#include "base/funcoes.h"
#include "quadros/origem/lancamentos_origem.h"
#include "quadros/quadro_dataset.h"

namespace vestrana {

namespace {

// Amounts are in reais with cents; an operation redone in the same order
// gives the same double, and a sum of cents read back through a currency
// may differ in the last bits only.
constexpr double kTolerancia = 1e-6;

const char* nomeDaOperacao(Operacao operacao) {
    switch (operacao) {
        case Operacao::Constante: return "Constante";
        case Operacao::Diario: return "Soma do diário";
        case Operacao::Soma: return "Soma";
        case Operacao::Produto: return "Produto";
        case Operacao::Quociente: return "Quociente";
        case Operacao::Percentual: return "Percentual";
        case Operacao::Absoluto: return "Valor absoluto";
        case Operacao::Arredonda: return "Arredondamento";
        case Operacao::Leitura: return "Linha";
    }
    return "";
}

std::string texto(double valor) { return FormatFloat("#,##0.00", valor); }

// Needs a statement with a sum set, since both are dereferenced. The value is shown as read,
// before the division, and the divisor is mentioned only when it is not 1.
std::string descreveDiario(const SomaDoDiario& soma) {
    const ConsultaDiario& consulta = *soma.consulta;
    std::string d = std::string(TextoDoLado(consulta.soma->lado)) + " dos lançamentos em que " + consulta.where.sql();
    for (const auto& [coluna, valor] : soma.grupo)
        d += "; " + consulta.forma->colunas.at(coluna).nome + " = " + (valor.isNull() ? "nulo" : valor.asString());
    d += "; lido " + (soma.lido.isNull() ? std::string("nulo") : texto(soma.lido.asDouble()));
    if (soma.divisor != 1) d += ", dividido por " + std::to_string(soma.divisor);
    return d;
}

// Serves one walk: it writes into the caller's tree and remembers the listings already made. With
// a null connection the postings are neither listed nor checked, but the arithmetic still is.
class Percurso {
public:
    Percurso(ArvoreOrigem& arvore, fb::Connection* conexao) : arvore_(arvore), conexao_(conexao) {}

    void visita(const NoOrigem& no, int nivel, int sinal) {
        LinhaArvore linha{nivel, &no, sinal, nomeDaOperacao(no.operacao), no.descricao, std::nullopt, 0};
        // The description must be replaced before the listing, because a divergence found there
        // quotes it.
        if (no.diario) {
            linha.descricao = descreveDiario(*no.diario);
            if (conexao_) listaLancamentos(*no.diario, linha);
        }
        // Recalcula takes the recorded values of the parts, not recalculated ones, so an error is
        // reported at the node where it arises and not again at each ancestor.
        const double refeito = Recalcula(no);
        if (std::fabs(refeito - no.valor) > kTolerancia)
            diverge(linha, "as partes dão " + texto(refeito) + ", não " + texto(no.valor));
        // Pushed before the parts are visited, so a parent's line precedes its children's. The
        // line is moved from and must not be used afterwards.
        arvore_.linhas.push_back(std::move(linha));
        for (std::size_t i = 0; i < no.partes.size(); ++i)
            visita(*no.partes[i], nivel + 1, no.operacao == Operacao::Soma ? no.sinais[i] : 0);
    }

private:
    void listaLancamentos(const SomaDoDiario& soma, LinhaArvore& linha) {
        // A cell read by several lines of the tree is listed once.
        auto& listados = listados_[&soma];
        if (!listados) listados = LancamentosDaSoma(*conexao_, soma);
        linha.lancamentos = listados;
        linha.somaLancamentos = SomaDosLancamentos(*linha.lancamentos, soma.consulta->soma->lado);
        // A null sum counts as zero, which is what an empty listing adds up to. Both sides are
        // whole ten-thousandths, before any division by the unit, so they are compared exactly,
        // without the tolerance.
        const std::int64_t lido = soma.lido.isNull() ? 0 : soma.lido.asCurrency().scaled;
        if (lido != linha.somaLancamentos)
            diverge(linha, "os lançamentos somam " + texto(static_cast<double>(linha.somaLancamentos) / 10000) +
                               ", não " + texto(static_cast<double>(lido) / 10000));
    }

    void diverge(const LinhaArvore& linha, const std::string& motivo) {
        arvore_.divergencias.push_back(linha.operacao + " (" + linha.descricao + "): " + motivo);
    }

    ArvoreOrigem& arvore_;
    fb::Connection* conexao_;
    std::map<const SomaDoDiario*, std::optional<fb::ResultSet>> listados_;
};

}  // namespace

// Parts and signs are read with at(), so a node with too few of them throws instead of reading out
// of bounds. Constants, and journal nodes without their sum, return the recorded value and
// therefore agree with themselves.
double Recalcula(const NoOrigem& no) {
    const auto parte = [&no](std::size_t i) { return no.partes.at(i)->valor; };
    switch (no.operacao) {
        case Operacao::Constante:
            return no.valor;
        case Operacao::Diario:
            return no.diario ? ValorNaUnidade(no.diario->lido, no.diario->divisor) : no.valor;
        case Operacao::Soma: {
            double total = 0;
            // The parts are added in their recorded order because double addition depends on it.
            // Parts 100 and 30 with signs +1 and -1 give 0 + 100 - 30 = 70.
            for (std::size_t i = 0; i < no.partes.size(); ++i)
                total = no.sinais.at(i) < 0 ? total - parte(i) : total + parte(i);
            return total;
        }
        case Operacao::Produto:
            return parte(0) * parte(1);
        case Operacao::Quociente:
            // A zero divisor gives 0, not an infinity.
            return parte(1) == 0 ? 0.0 : parte(0) / parte(1);
        case Operacao::Percentual:
            // Parts 1 and 3 give 33.33.
            return Arredonda(2, parte(0) / parte(1) * 100);
        case Operacao::Absoluto:
            return std::fabs(parte(0));
        case Operacao::Arredonda:
            return Arredonda(2, parte(0));
        case Operacao::Leitura:
            return parte(0);
    }
    return no.valor;
}

ArvoreOrigem MontaArvore(Origem origem, const std::string& celula, const Variant& valorImpresso,
                         fb::Connection* conexao) {
    // The reference is to the node itself, so it outlives the move of the pointer into the tree on
    // the next line.
    const NoOrigem& raiz = *origem;
    ArvoreOrigem arvore{std::move(origem), celula, valorImpresso, {}, {}};
    Percurso(arvore, conexao).visita(raiz, 0, 0);
    // A text cell shows the amount through a mask; compare what it shows.
    const auto* textoImpresso = std::get_if<std::string>(&valorImpresso.storage());
    // A text must equal the root's value under one of these two masks exactly; a cell written with
    // another mask is reported as a divergence.
    const bool confere = textoImpresso ? *textoImpresso == FormatFloat("#,##0.00", raiz.valor) ||
                                             *textoImpresso == FormatFloat("0.00 %", raiz.valor)
                                       : std::fabs(valorImpresso.asDouble() - raiz.valor) <= kTolerancia;
    if (!confere)
        arvore.divergencias.push_back("a árvore dá " + texto(raiz.valor) + ", e o quadro mostra " +
                                      valorImpresso.asString());
    return arvore;
}

}  // namespace vestrana
