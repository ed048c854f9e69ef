#pragma once
// Where a computation's journal statements are answered: the two engines
// are two implementations of this one narrow interface.
// - FonteSql: every statement runs as designed in the database;
// - FonteRetrato: the journal is read once into a snapshot
//   (retrato_diario.h) and every statement is evaluated on it.
#include <memory>
#include <string>
#include <vector>

#include "base/dates.h"
#include "base/variant.h"
#include "data/firebird/connection.h"
#include "quadros/consulta_diario.h"

namespace vestrana {

class FonteDiario {
public:
    virtual ~FonteDiario() = default;

    // The end dates the statements will cut at, told beforehand so that
    // one reading serves them all.
    virtual void preveCortes(const std::vector<Date>& cortes) = 0;
    // The rows of a journal statement, as the database gives them.
    virtual fb::ResultSet consulta(const ConsultaDiario& consulta) = 0;
    // NOMRE of the RECTAB row whose CODRENUMERO is `codigo` (null when none).
    virtual Variant nomeReceita(const std::string& codigo) = 0;
    // MAX(DATAE) of the journal.
    virtual Variant ultimaDataDoDiario() = 0;
    // Whether a quadro computed once may serve the computation's later
    // requests for it (the designed path computes it every time).
    virtual bool reaproveitaQuadros() const = 0;
    // Statements run on connections of the source's own.
    virtual long long comandosProprios() const = 0;
};

// The lookups both sources make in the database.
Variant NomeReceitaNoBanco(fb::Connection& conexao, const std::string& codigo);
Variant UltimaDataNoBanco(fb::Connection& conexao);
// MAX(DATAE) of the postings dated within the year `ano`.
Variant UltimaDataNoExercicio(fb::Connection& conexao, int ano);

std::unique_ptr<FonteDiario> NovaFonteSql(fb::Connection& conexao);
std::unique_ptr<FonteDiario> NovaFonteRetrato(fb::Connection& conexao);

}  // namespace vestrana
