#pragma once
// How the rows of a column query land in a quadro dataset, for the builders
// that detail a line by descriptive keys (Quadros 2 to 4): each query row
// either updates the quadro row with the same key or becomes a new row that
// carries its descriptive values.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/variant.h"
#include "quadros/consulta_diario.h"
#include "quadros/motor/calculo.h"
#include "quadros/origem/consulta_com_origens.h"
#include "dataset/dataset.h"

namespace vestrana {

using ValoresCampos = std::vector<std::pair<std::string, Variant>>;
using MontantesCampos = std::vector<std::pair<std::string, Montante>>;

// A field of the quadro row copied from a column of the query row; a bare
// name copies the column of the same name. Text fields take the value as
// text, a null as an empty text.
struct CampoDaConsulta {
    CampoDaConsulta(const char* nome) : campo(nome), coluna(nome) {}  // implicit: a bare name
    CampoDaConsulta(std::string campo, std::string coluna) : campo(std::move(campo)), coluna(std::move(coluna)) {}

    std::string campo;
    std::string coluna;
};

// A field of the quadro row composed from the query row (a title made of a
// prefix, the code and its name).
struct CampoComposto {
    std::string campo;
    std::function<Variant(const fb::ResultSet&, std::size_t linha)> compoe;
};

// What every row made by one builder call carries.
struct ModeloLinha {
    ValoresCampos fixos;                    // from the builder: QUADRO, SEQ, TITULO...
    std::vector<CampoDaConsulta> copiados;  // from the query row
    std::vector<std::string> valores;       // amount fields, 0 on a new row
    std::vector<CampoComposto> compostos = {};
};

// How a column's amount lands on the row found for it.
enum class Efeito {
    Substitui,  // the amount replaces the field
    Soma,       // the amounts of the query rows that find one row add up, once for each parcel
    Abate,      // a deduction: lowers the field by the amount's absolute value
};

// One amount column of a builder call: its statement and where its rows land.
struct ColunaDaLinha {
    ConsultaDiario consulta;
    std::string coluna;  // alias of the amount in the statement
    std::string campo;   // amount field it feeds
    std::string chave;   // fields that find a row ("QUADRO;FONGRUPO;..."); empty: every query row is a new row
    Efeito efeito = Efeito::Substitui;
    // Soma: the fields that tell one parcel of a row's amount from another
    // ("CATEC"); query rows of a parcel already added (the same collection
    // under two names of its revenue code) add nothing.
    std::string parcela = {};
};

class GravadorLinhas {
public:
    GravadorLinhas(DataSet& cds, ModeloLinha modelo, int divisorUnidade);

    using Resultado = ResultadoComOrigens;
    // The rows of a statement with their amounts `coluna` in the quadro's unit.
    Resultado consulta(const Calculo& calculo, const ConsultaDiario& consulta, const std::string& coluna) const {
        return ConsultaComOrigens(calculo, consulta, coluna, divisorUnidade_);
    }

    // Appends the row of query row `linha`: fixed and copied values, every
    // amount 0, then `montantes` and `valores`.
    void acrescenta(const fb::ResultSet& rs, std::size_t linha, const MontantesCampos& montantes,
                    const ValoresCampos& valores = {});

    // Runs the column's statement, completes the revenue names it lacks
    // (CompletaNomesReceita) and lands its rows (acrescentaTodas without a
    // key, aplica with one).
    void executa(const Calculo& calculo, const ColunaDaLinha& coluna);

    // Appends one row per query row with `campo` = its amount.
    void acrescentaTodas(const Resultado& resultado, const std::string& campo);

    // For each query row, finds the first quadro row whose `chave` fields
    // ("QUADRO;FONGRUPO;...") equal the query row's values and applies its
    // amount to `campo`; a row not found is appended with the amount (a
    // deduction as its negative absolute value). With Soma the first parcel
    // a row gets replaces the field and each further `parcela` adds to it.
    void aplica(const Resultado& resultado, const std::string& campo, const std::string& chave,
                Efeito efeito = Efeito::Substitui, const std::string& parcela = {});

private:
    Variant valorDoCampo(const std::string& campo, const fb::ResultSet& rs, std::size_t linha) const;
    // The values of `campos` for query row `linha`, as one text.
    std::string textoDosCampos(const std::vector<std::string>& campos, const fb::ResultSet& rs,
                               std::size_t linha) const;

    DataSet& cds_;
    ModeloLinha modelo_;
    int divisorUnidade_;
};

}  // namespace vestrana
