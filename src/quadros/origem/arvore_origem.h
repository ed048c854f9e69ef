#pragma once
// An origin tree laid out for showing and checking: its nodes depth first,
// each journal sum with the postings it read, and what does not agree (an
// operation whose parts do not give its value, a journal sum its postings do
// not add up to, a root that is not the amount printed).
#include <optional>
#include <string>
#include <vector>

#include "data/firebird/connection.h"
#include "quadros/origem/origem_valor.h"

namespace vestrana {

struct LinhaArvore {
    int nivel = 0;
    const NoOrigem* no = nullptr;
    int sinal = 0;             // within a sum: +1 or -1; 0 elsewhere
    std::string operacao;      // "Soma", "Soma do diário", ...
    std::string descricao;     // what the node is (the row read, the selection, the constant)
    // Journal sums only.
    std::optional<fb::ResultSet> lancamentos;
    std::int64_t somaLancamentos = 0;  // Currency::scaled
};

struct ArvoreOrigem {
    // The tree walked: it keeps the nodes the lines point to alive after the
    // datasets whose cells held them are gone.
    Origem raiz;
    std::string celula;       // "cdsQ5C, ORDEM 1, EMPENHADO"
    Variant valorImpresso;    // the cell's value
    std::vector<LinhaArvore> linhas;
    std::vector<std::string> divergencias;  // empty: everything agrees
};

// The value an operation gives from the recorded values of its parts (a
// journal sum: the value read, divided and rounded).
double Recalcula(const NoOrigem& no);

// Walks the tree from `raiz`; lists the postings of each journal sum on
// `conexao` unless it is null.
ArvoreOrigem MontaArvore(Origem raiz, const std::string& celula, const Variant& valorImpresso,
                         fb::Connection* conexao);

}  // namespace vestrana
