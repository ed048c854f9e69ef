#pragma once
// Where an amount of a quadro came from. While recording is on
// (RegistroOrigens), every amount a generator computes carries a tree, kept
// as the note of the dataset cell it is written into (dataset/CellNote):
// - a journal sum: the statement that read it (selection, joins, side), the
//   group its result row stands for, the value read and the unit divisor
//   that brought it to the printed unit;
// - an operation on other amounts (a total line, a subtraction, a share, a
//   percentage, a figure read from another quadro's row), each part with its
//   own origin;
// - a constant (a legal share, a zero no posting reached).
// With recording off nothing is built and a Montante is a plain double.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/variant.h"
#include "dataset/dataset.h"
#include "data/firebird/result_set.h"
#include "quadros/consulta_diario.h"

namespace vestrana {

struct NoOrigem;
using Origem = std::shared_ptr<const NoOrigem>;

enum class Operacao {
    Constante,
    Diario,      // Arredonda(2, lido / divisor)
    Soma,        // 0, then + or - each part, left to right
    Produto,     // part 1 * part 2
    Quociente,   // part 1 / part 2; 0 when part 2 is 0
    Percentual,  // Arredonda(2, part 1 / part 2 * 100)
    Absoluto,
    Arredonda,   // Arredonda(2, part)
    Leitura,     // the part, as read from a dataset row (the description says which)
};

// A journal sum: one row of one statement's result.
struct SomaDoDiario {
    std::shared_ptr<const ConsultaDiario> consulta;
    // The grouped columns of the row (position among the statement's
    // columns, value as the statement returned it).
    std::vector<std::pair<std::size_t, Variant>> grupo;
    Variant lido;
    int divisor = 1;
};

struct NoOrigem : CellNote {
    Operacao operacao = Operacao::Constante;
    double valor = 0;
    std::string descricao;
    std::vector<Origem> partes;
    std::vector<int> sinais;  // Soma: +1 or -1 for each part
    std::optional<SomaDoDiario> diario;
};

// Recording is on for this thread while an object of this class lives.
class RegistroOrigens {
public:
    RegistroOrigens();
    ~RegistroOrigens();
    RegistroOrigens(const RegistroOrigens&) = delete;
    RegistroOrigens& operator=(const RegistroOrigens&) = delete;
    static bool ligado();

private:
    bool anterior_;
};

// An amount and, when recording, its origin. A bare number is a constant.
struct Montante {
    Montante(double valor = 0) : valor(valor) {}  // implicit: a constant
    Montante(double valor, Origem origem) : valor(valor), origem(std::move(origem)) {}

    double valor;
    Origem origem;
};

// The same arithmetic as on doubles, in the same order.
Montante operator+(const Montante& a, const Montante& b);
Montante operator-(const Montante& a, const Montante& b);
Montante operator*(const Montante& a, const Montante& b);
// 0 when the divisor is 0.
Montante operator/(const Montante& a, const Montante& b);
Montante& operator+=(Montante& a, const Montante& b);
Montante Absoluto(const Montante& a);
Montante Arredondado(const Montante& a);  // Arredonda(2, a)
// Arredonda(2, valor / base * 100); nothing when the base is 0.
std::optional<Montante> PercentualSobre(const Montante& valor, const Montante& base);
// A constant that says what it is ("nenhum lançamento desta coluna").
Montante Constante(double valor, const char* descricao);

// The amount `coluna` of row `linha` of the result of `consulta`, in the
// quadro's unit (ValorNaUnidade).
Montante MontanteDoDiario(const std::shared_ptr<const ConsultaDiario>& consulta, const fb::ResultSet& rs,
                          std::size_t linha, const std::string& coluna, int divisor);

// The origin of a node with no recorded one: a constant of the value.
Origem OrigemOuConstante(const Montante& montante);

}  // namespace vestrana
