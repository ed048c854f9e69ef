#pragma once
// Options shared by the commands that compute a quadro: the database, the
// period (a quarter, a month or two dates), the unit and whether the bank-account fix
// runs first.
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "base/ui.h"
#include "data/firebird/connection.h"
#include "quadros/calcula_quadro.h"

namespace vestrana::cli {

struct OpcoesPeriodo {
    std::string db;
    std::string inicio;
    std::string fim;
    int trimestre = 0;
    int mes = 0;
    int unidade = 1;
    bool semAcerto = false;

    // Declares --db, --inicio, --fim, --trimestre, --mes and, unless told not to,
    // --unidade and --sem-acerto on `comando`.
    void adiciona(CLI::App& comando, bool comUnidade = true);
    // Declares --db, --trimestre (required), --unidade and --sem-acerto: for
    // a command that works on a quarter only (publication).
    void adicionaSoTrimestre(CLI::App& comando);
    // Declares all of adiciona's but --db: for a command that names its
    // databases otherwise (the batch's list).
    void adicionaSemBanco(CLI::App& comando);
    // Opens the database named by --db, or the one the configuration file
    // names. Throws AppError with the module's message when it is not there.
    std::unique_ptr<fb::Connection> abreBanco() const;
    // The period to compute: the quarter or the month of the entity's
    // exercise, or the two dates. Throws AppError on a date that is not a
    // date. Only a quarter's period may be published.
    PeriodoQuadro periodo(fb::Connection& conexao) const;
    // The step the module runs before its catalogue opens, so that the
    // figures are the module's: the journal lines that carry only the XML
    // bank account get their account. With --sem-acerto nothing is written
    // and a one-line warning on standard error tells how many lines the fix
    // would fill.
    void acertaContas(fb::Connection& conexao, Ui& ui) const;

private:
    void adicionaDatas(CLI::App& comando);
};

// Checks of an option's text before the parser converts it: only decimal
// digits; not empty.
CLI::Validator SoAlgarismos();
CLI::Validator NaoVazio();

// A date typed as dd/mm/aaaa; AppError when it is not a date.
Date DataInformada(const std::string& texto);

// The help of --unidade: "Unidade dos valores: 1 (R$ 1) ou 1000 (R$ 1000)".
std::string TextoOpcaoUnidade();

// Declares --motor (memoria or sql, memoria when not given) on `comando`.
void AdicionaOpcaoMotor(CLI::App& comando, std::string& motor);

}  // namespace vestrana::cli
