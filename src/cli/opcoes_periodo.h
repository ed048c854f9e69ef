#pragma once
// Options shared by the commands that compute a quadro: the database, the
// period (a quarter or two dates) and the unit.
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "data/firebird/connection.h"
#include "quadros/calcula_quadro.h"

namespace vestrana::cli {

struct OpcoesPeriodo {
    std::string db;
    std::string inicio;
    std::string fim;
    int trimestre = 0;
    int unidade = 1;

    // Declares --db, --inicio, --fim, --trimestre and, unless told not to,
    // --unidade on `comando`.
    void adiciona(CLI::App& comando, bool comUnidade = true);
    // Opens the database named by --db, or the one the configuration file
    // names. Throws AppError with the module's message when it is not there.
    std::unique_ptr<fb::Connection> abreBanco() const;
    // The period to compute: the quarter of the entity's exercise, or the two
    // dates. Throws AppError on a date that is not a date.
    PeriodoQuadro periodo(fb::Connection& conexao) const;
    // "1" to "4" when a quarter was chosen, else "".
    std::string mesRef() const;
};

// Declares --motor (memoria or sql, memoria when not given) on `comando`.
void AdicionaOpcaoMotor(CLI::App& comando, std::string& motor);

}  // namespace vestrana::cli
