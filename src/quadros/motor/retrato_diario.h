#pragma once
// The journal of a computation as the generators' statements see it: the
// postings up to the last end date the computation cuts at, joined with the
// tables the generators join, and reduced to the distinct combinations of
// every value a clause tests or a statement lists, with their debit and
// credit sums. The statements are then evaluated on these rows instead of
// on the journal.
//
// The snapshot keeps a connection of its own with one read-only snapshot
// transaction, so every part of a computation sees the journal as it stood
// when the snapshot began, whatever other workstations post meanwhile (a
// caller in the middle of a transaction of its own is read in that one, as
// its statements would be). It is read in slices, by the account prefixes
// the generators select from (FatiasDoDiario), each slice at most once,
// when a statement first needs it: a quadro that reads few accounts reads
// few postings (one read of the whole journal in its natural order costs
// more than the slices even for Quadro 8, which reads eight of them:
// bench/motores.sh). A statement that does not require accounts of the
// slices has the rest of the journal read.
//
// Fetching the postings costs the engine far more than scanning them, so
// each reading is split over several connections, each a thread fetching
// the postings of one range of keys, reduced apart and merged. They
// see one state of the journal: their snapshots begin while another
// connection holds a protected-read reservation of CONDIA_TCE, which no
// writer can commit to meanwhile (it waits the milliseconds the snapshots
// take to begin), and which waits for a writer with postings not yet
// committed. The other tables are read in the snapshot's own connection
// only. When the reservation is not granted in a few seconds, one
// connection reads it all.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/dates.h"
#include "base/variant.h"
#include "data/config/configuracao_implantacao.h"
#include "data/firebird/connection.h"
#include "quadros/campos_diario.h"
#include "quadros/condicao_sql.h"

namespace vestrana {

class CadastrosDiario;

// The account prefixes the journal is read in, none the start of another.
const std::vector<std::string>& FatiasDoDiario();

// The connections the journal is read over: the setting "leitores" under
// [calculo] (VESTRANA_LEITORES_DIARIO), else the cores the process may run
// on, up to a cap (4).
int LeitoresDoDiario();
// Where that setting is read.
extern const ChaveImplantacao kChaveLeitoresDiario;

// The debit and credit sums of postings, in cents, and whether any posting
// had a debit or a credit (a null one counts in no sum, as SUM skips it).
struct Somas {
    std::int64_t debitos = 0;
    std::int64_t creditos = 0;
    bool comDebito = false;
    bool comCredito = false;

    void acrescentaDebito(std::int64_t centavos) {
        debitos += centavos;
        comDebito = true;
    }
    void acrescentaCredito(std::int64_t centavos) {
        creditos += centavos;
        comCredito = true;
    }
    void acrescenta(const Somas& outras) {
        debitos += outras.debitos;
        creditos += outras.creditos;
        comDebito = comDebito || outras.comDebito;
        comCredito = comCredito || outras.comCredito;
    }
};

// The sums of postings of one cut: dated within it and after the cut
// before it; whether there is any.
struct SomasDoCorte {
    Somas somas;
    bool comLancamentos = false;

    void acrescenta(const SomasDoCorte& outras) {
        somas.acrescenta(outras.somas);
        comLancamentos = comLancamentos || outras.comLancamentos;
    }
};

// One combination of the values the statements read, with its postings'
// sums by cut: the clauses, which test no date, are evaluated once for the
// postings of every cut.
struct LinhaRetrato {
    std::array<Variant, kTotalCamposDiario> campos;
    // R.NOMRE of each RECTAB row the revenue code joins (empty: none).
    std::vector<Variant> nomesReceita;
    // By the snapshot's cuts, ascending.
    std::vector<SomasDoCorte> porCorte;

    const Variant& operator[](CampoDiario campo) const { return campos[static_cast<std::size_t>(campo)]; }
    // The first cut the row has postings in.
    int primeiroCorte() const;
};

class RetratoDiario {
public:
    // Opens a connection to the database of `modelo`, starts the snapshot
    // transaction and reads the joined tables. `ultimoLancamento`, the
    // journal's last date when the caller knows it, spares the readings their
    // date comparison when no posting is after the last cut.
    RetratoDiario(fb::Connection& modelo, std::vector<Date> cortes,
                  std::optional<Date> ultimoLancamento = std::nullopt);
    ~RetratoDiario();
    RetratoDiario(const RetratoDiario&) = delete;
    RetratoDiario& operator=(const RetratoDiario&) = delete;

    // Whether every date `where` cuts at is a cut of the snapshot.
    bool temCortes(const CondicaoSql& where) const;
    // Reads, unless already read, every posting `where` can select.
    void garante(const CondicaoSql& where);

    const std::vector<LinhaRetrato>& linhas() const { return linhas_; }
    // P.DATAE <= `data` for the postings of cut `corte`; `data` must be a cut.
    bool dentroDoCorte(int corte, const Date& data) const;
    // The index of `data` among the cuts (of LinhaRetrato::porCorte); it must be one.
    int indiceDoCorte(const Date& data) const;
    int totalDeCortes() const { return static_cast<int>(cortes_.size()); }
    // NOMRE of the first RECTAB row whose CODRENUMERO is `codigo`; null when none.
    Variant nomeReceita(const std::string& codigo) const;
    // Statements run on the snapshot's own connections.
    long long comandos() const;

private:
    // Reads the postings of the slices `fatias`, or with none, those of no
    // slice read so far.
    void le(const std::vector<std::string>& fatias);
    // Begins the snapshots of `leitores` connections (the own one and
    // further readers) on one state of the journal; false, with none begun,
    // when the reservation was not granted.
    bool comecaLeitores(int leitores);

    fb::Connection propria_;
    fb::Connection* conexao_;
    // Further readers of the journal, in snapshots of the own one's state.
    std::vector<std::unique_ptr<fb::Connection>> leitores_;
    long long comandosDosLeitores_ = 0;  // of the readers closed
    std::vector<Date> cortes_;
    bool comparaDatas_;
    std::unique_ptr<CadastrosDiario> cadastros_;
    std::set<std::string> fatiasLidas_;
    bool inteiro_ = false;
    // The keys the readers' ranges start at, found at the first reading.
    std::vector<std::int64_t> limites_;
    std::vector<LinhaRetrato> linhas_;
};

}  // namespace vestrana
