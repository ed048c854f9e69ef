/*
 * Computes on Montante as on plain doubles and, while this thread is recording, also builds a node
 * for each result that points to the nodes of its operands. RegistroOrigens switches the
 * recording, MontanteDoDiario makes the leaves read from the journal, and the operators join them
 * through somaOrdenada or operacao. Returned nodes are shared and const, so several trees can hold
 * the same one.
 */
#include "quadros/origem/origem_valor.h"

#include <cmath>

#include "base/funcoes.h"
#include "quadros/quadro_dataset.h"

namespace vestrana {

namespace {

// Kept per thread: work handed to another thread starts there with recording off.
thread_local bool registrando = false;

Origem no(Operacao operacao, double valor, std::vector<Origem> partes, std::vector<int> sinais = {}) {
    auto n = std::make_shared<NoOrigem>();
    n->operacao = operacao;
    n->valor = valor;
    n->partes = std::move(partes);
    n->sinais = std::move(sinais);
    return n;
}

// A zero constant adds nothing to a sum that starts at 0.
bool zeroSemOrigem(const Montante& m) { return !m.origem && m.valor == 0; }

// a + b or a - b as one flat sum: the parts of a sum made here continue it,
// so that a total line reads as its lines, not as nested pairs.
Montante somaOrdenada(const Montante& a, const Montante& b, int sinal, double valor) {
    // The double becomes a Montante without origin, so origins that the operands already carry are
    // dropped here.
    if (!registrando) return valor;
    std::vector<Origem> partes;
    std::vector<int> sinais;
    // Only the left operand is flattened, and only a sum without a description. 10 + 5 - 3 becomes
    // the parts 10, 5, 3 with signs 1, 1, -1 and value 12, while in a + (b + c) the inner sum
    // stays one part. This keeps the parts in the order the doubles were added.
    if (a.origem && a.origem->operacao == Operacao::Soma && a.origem->descricao.empty()) {
        partes = a.origem->partes;
        sinais = a.origem->sinais;
    } else if (!zeroSemOrigem(a)) {
        partes.push_back(OrigemOuConstante(a));
        sinais.push_back(1);
    }
    partes.push_back(OrigemOuConstante(b));
    sinais.push_back(sinal);
    return {valor, no(Operacao::Soma, valor, std::move(partes), std::move(sinais))};
}

Montante operacao(Operacao op, double valor, std::vector<Montante> partes) {
    if (!registrando) return valor;
    std::vector<Origem> origens;
    for (const Montante& parte : partes) origens.push_back(OrigemOuConstante(parte));
    return {valor, no(op, valor, std::move(origens))};
}

}  // namespace

// Saving the former state lets these objects nest: the end of an inner one leaves recording on for
// the outer one.
RegistroOrigens::RegistroOrigens() : anterior_(registrando) { registrando = true; }
RegistroOrigens::~RegistroOrigens() { registrando = anterior_; }
bool RegistroOrigens::ligado() { return registrando; }

Origem OrigemOuConstante(const Montante& montante) {
    return montante.origem ? montante.origem : no(Operacao::Constante, montante.valor, {});
}

Montante operator+(const Montante& a, const Montante& b) { return somaOrdenada(a, b, 1, a.valor + b.valor); }
Montante operator-(const Montante& a, const Montante& b) { return somaOrdenada(a, b, -1, a.valor - b.valor); }
// Going through operator+ lets a running total stay one flat sum. While recording, each step
// copies the parts gathered so far.
Montante& operator+=(Montante& a, const Montante& b) { return a = a + b; }

Montante operator*(const Montante& a, const Montante& b) {
    return operacao(Operacao::Produto, a.valor * b.valor, {a, b});
}

Montante operator/(const Montante& a, const Montante& b) {
    return operacao(Operacao::Quociente, b.valor == 0 ? 0.0 : a.valor / b.valor, {a, b});
}

Montante Absoluto(const Montante& a) { return operacao(Operacao::Absoluto, std::fabs(a.valor), {a}); }

Montante Arredondado(const Montante& a) { return operacao(Operacao::Arredonda, Arredonda(2, a.valor), {a}); }

std::optional<Montante> PercentualSobre(const Montante& valor, const Montante& base) {
    // This test comes before the recording check in operacao, so a zero base gives nothing in
    // either mode.
    if (base.valor == 0) return std::nullopt;
    return operacao(Operacao::Percentual, Arredonda(2, valor.valor / base.valor * 100), {valor, base});
}

Montante Constante(double valor, const char* descricao) {
    if (!registrando) return valor;
    auto n = std::make_shared<NoOrigem>();
    n->valor = valor;
    n->descricao = descricao;
    return {valor, n};
}

Montante MontanteDoDiario(const std::shared_ptr<const ConsultaDiario>& consulta, const fb::ResultSet& rs,
                          std::size_t linha, const std::string& coluna, int divisor) {
    const Variant& lido = rs.value(linha, coluna);
    const double valor = ValorNaUnidade(lido, divisor);
    // Without a statement to point to, the amount stays a bare number even while recording.
    if (!registrando || !consulta) return valor;
    auto n = std::make_shared<NoOrigem>();
    n->operacao = Operacao::Diario;
    n->valor = valor;
    SomaDoDiario soma{consulta, {}, lido, divisor};
    const auto& colunas = consulta->forma->colunas;
    // Each grouped value is stored with its column's position in the statement; a statement that
    // is not grouped leaves the group empty.
    for (std::size_t c = 0; c < colunas.size(); ++c)
        if (consulta->forma->agrupada) soma.grupo.emplace_back(c, rs.value(linha, colunas[c].nome));
    n->diario = std::move(soma);
    return {valor, n};
}

}  // namespace vestrana
