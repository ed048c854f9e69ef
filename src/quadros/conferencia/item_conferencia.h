#pragma once
// One line of the check before signing: what was checked, whether it is in
// order (OK) or needs the accountant's attention (ATENÇÃO), and the amounts
// that show why.
#include <string>
#include <utility>
#include <vector>

namespace vestrana {

enum class Situacao { Ok, Atencao };

// "OK" or "ATENÇÃO".
const char* TextoSituacao(Situacao situacao);

enum class FormaValor { Reais, Percentual, Quantidade };

struct ValorItem {
    std::string rotulo;
    double valor = 0;
    FormaValor forma = FormaValor::Reais;
};

// "1.234,56", "25,31 %" or "3", with the locale's separators.
std::string TextoValor(const ValorItem& valor);
// An amount as TextoValor writes it: "1.234,56".
std::string TextoReais(double valor);

struct ItemConferencia {
    ItemConferencia(std::string grupoDoItem, std::string tituloDoItem)
        : grupo(std::move(grupoDoItem)), titulo(std::move(tituloDoItem)) {}

    std::string grupo;   // the part of the check: minimums, the quadros' own figures, postings
    std::string titulo;  // what was checked
    Situacao situacao = Situacao::Ok;
    std::string mensagem;               // what was found, in one sentence
    std::vector<ValorItem> valores;     // the amounts behind it
    std::vector<std::string> detalhes;  // further lines: the figures that differ, kinds, codes
};

}  // namespace vestrana
