#pragma once
// One computation: the prints of a period that share one reading of the
// journal. It answers the generators' journal statements through its engine
// and keeps the base quadros (1, 2, 2 block 3, 3) it has computed, so the
// derived generators (5, 5.1, 6, 7, 8, the consolidation) reuse them. Both
// live as long as the computation and go with it. The run parameters come
// with every call and the generators hand their intermediate amounts on as
// return values: nothing is kept in globals, so separate computations (each
// on its own connection) run on any threads at once. One computation is
// used by one thread at a time.
//
// Two engines give the same figures (fonte_diario.h):
// - memoria (the default): the journal is read once into a snapshot and
//   every statement is evaluated on it;
// - sql: every statement runs as designed in the database, nothing cached.
//
// A Calculo is a handle: copies share the same computation. Making one
// from a connection is explicit: each is a reading of the journal of its
// own, so callers that print several quadros make one and pass it on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/dates.h"
#include "data/firebird/connection.h"
#include "dataset/dataset.h"
#include "quadros/consulta_diario.h"
#include "quadros/run_parameters.h"

namespace vestrana {

enum class Motor { Memoria, Sql };

// "memoria" or "sql"; anything else fails with a Portuguese message.
Motor MotorDoTexto(const std::string& texto);
std::string TextoDoMotor(Motor motor);
// The engine the settings name (VESTRANA_MOTOR_CALCULO, else "motor" under
// [calculo] of vestrana.conf); memoria when none does.
Motor MotorConfigurado();

class Calculo {
public:
    explicit Calculo(fb::Connection& conexao, Motor motor = Motor::Memoria);

    fb::Connection& conexao() const;

    // The end dates of the run parameters the computation will use, so that
    // one reading of the journal serves every statement (the end date and
    // 31 January of the exercise year).
    void preveParametros(const RunParameters& parametros) const;

    // The rows of a journal statement, their texts without trailing blanks
    // as the report connection reads them (CHAR codes compare in the
    // quadros' filters as their values, not their padding).
    fb::ResultSet consulta(const ConsultaDiario& consulta) const;
    // NOMRE of the RECTAB row whose digit code is `codigo` (null when none).
    Variant nomeReceita(const std::string& codigo) const;

    // The base quadro `qual` for `parametros`: computed by `gera` into a new
    // dataset the first time, a copy of that result afterwards (memoria);
    // computed every time (sql).
    std::unique_ptr<DataSet> quadroBase(const std::string& qual, const RunParameters& parametros,
                                        const std::function<void(DataSet&)>& gera) const;

    // The date of the last posting of the journal, read once.
    Variant ultimaDataDoDiario() const;
    // The date of the last posting dated within the exercise `ano` (null
    // when none is): a posting dated in another year says nothing of how
    // far the exercise's journal is posted.
    Variant ultimaDataDoExercicio(int ano) const;
    // What the database's column types would make the statements miss
    // (ColunasQueOsComandosNaoEncontram), read once.
    const std::vector<std::string>& avisosDasColunas() const;

    // Statements the snapshot ran on its own connection (for measurements:
    // the caller's connection counts the rest).
    long long comandosDoRetrato() const;

private:
    struct Estado;
    std::shared_ptr<Estado> estado_;
};

}  // namespace vestrana
