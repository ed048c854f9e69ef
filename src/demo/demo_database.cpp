/*
 * Builds the demo database in one fixed sequence: check the request, create the schema in a
 * staging file, write registers, budget and journal over one connection, then publish the file.
 * CreateDemoDatabase handles the file and leaves the rows to FillDemoDatabase, which also works on
 * a database that is already open. A single JournalPlan feeds both the budget and the journal, so
 * both work from the same commitments and budget lines.
 */
#include "demo/demo_database.h"

#include <filesystem>

#include "base/atomic_file.h"
#include "base/errors.h"
#include "demo/budget_writer.h"
#include "demo/demo_signatures.h"
#include "demo/demo_usuarios.h"
#include "demo/journal_lines.h"
#include "demo/journal_writer.h"
#include "demo/reference_writer.h"
#include "demo/suspended_indexes.h"
#include "data/firebird/connection.h"
#include "data/schema/database_creator.h"

namespace vestrana::demo {

namespace {

constexpr int kPrimeiroExercicio = 2000;
constexpr int kUltimoExercicio = 2099;

// Kept apart from the file checks because FillDemoDatabase runs on a database that already exists,
// which Validate would refuse.
void ValidateContents(const DemoRequest& request) {
    if (request.exercicio < kPrimeiroExercicio || request.exercicio > kUltimoExercicio)
        throw AppError("Exercício inválido: " + std::to_string(request.exercicio) + ". Informe um ano entre " +
                       std::to_string(kPrimeiroExercicio) + " e " + std::to_string(kUltimoExercicio) + ".");
    if (request.lancamentos < 1) throw AppError("O número de lançamentos deve ser maior que zero.");
}

void Validate(const DemoRequest& request) {
    if (request.arquivo.empty()) throw AppError("Informe o arquivo do banco de dados a criar.");
    if (std::filesystem::exists(request.arquivo))
        throw AppError("O arquivo " + request.arquivo + " já existe. Informe um arquivo novo.");
    ValidateContents(request);
}

fb::ConnectionParams OwnerParams(const std::string& arquivo) {
    fb::ConnectionParams params;
    params.database = arquivo;
    params.user = "SYSDBA";  // owner of the objects; the module's account gets its rights from the schema
    // Without forced writes Firebird leaves page writes to the system's cache, which speeds up a
    // bulk load.
    params.forcedWrites = false;
    return params;
}

}  // namespace

long long FillDemoDatabase(fb::Connection& connection, const DemoRequest& request, const DemoProgress& progress) {
    ValidateContents(request);
    progress("Gravando os cadastros da entidade...");
    WriteEntity(connection, request.exercicio);
    // Made absolute first because a bare name such as demo.fdb has an empty parent path. The
    // folder is that of the requested file, not of the staging one.
    WriteSignatures(connection, std::filesystem::absolute(request.arquivo).parent_path().string());
    WriteUsers(connection, request.chaveCifra);
    WriteClassifiers(connection);

    const JournalPlan plan(DemoJournalLines(), {request.exercicio, request.lancamentos, request.semente});
    progress("Gravando as fichas e os empenhos...");
    WriteBudget(connection, plan.spread);
    SuspendedIndexes indexes(connection, "CONDIA_TCE");
    const long long written = WriteJournal(connection, plan, PostingsToReview(), [&](long long done, long long total) {
        progress("Lançamentos gravados: " + FormatCount(done) + " de " + FormatCount(total));
    });
    progress("Criando os índices do diário...");
    indexes.restore();
    return written;
}

std::string FormatCount(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right, so an insertion never shifts the positions still to come: 1234567 gets
    // a dot at 4, then at 1, giving 1.234.567. Stopping at 0 keeps 123 free of a leading dot.
    for (int pos = static_cast<int>(digits.size()) - 3; pos > 0; pos -= 3) digits.insert(pos, ".");
    return value < 0 ? "-" + digits : digits;
}

long long CreateDemoDatabase(const DemoRequest& request, const DemoProgress& progress) {
    Validate(request);
    progress("Criando o banco de dados " + request.arquivo + "...");
    // Built under a private folder and published whole at the end: another
    // run onto the same name, or a killed one, never sees or removes it.
    StagingFolder staging(request.arquivo);
    long long written = 0;
    {
        // This scope ends the connection before publish() takes the file; an exception inside it
        // skips publish() altogether.
        fb::Connection connection;
        CreateDatabaseWithBuiltInSchema(connection, OwnerParams(staging.file()));
        written = FillDemoDatabase(connection, request, progress);
        connection.close();
    }
    staging.publish();
    return written;
}

}  // namespace vestrana::demo
