/*
 * Creates a new database file and fills it with reference records and generated journal postings.
 * CreateDemoDatabase validates the request, creates the schema and lets Fill write all the data
 * through one connection, reporting progress on the way. The result is all or nothing: an
 * exception during creation or filling removes the file and reaches the caller.
 */
#include "data/demo/demo_database.h"

#include <filesystem>

#include "base/errors.h"
#include "data/demo/demo_signatures.h"
#include "data/demo/demo_usuarios.h"
#include "data/demo/journal_lines.h"
#include "data/demo/journal_writer.h"
#include "data/demo/reference_writer.h"
#include "data/demo/suspended_indexes.h"
#include "data/firebird/connection.h"
#include "data/schema/database_creator.h"

namespace vestrana::demo {

namespace {

constexpr int kPrimeiroExercicio = 2000;
constexpr int kUltimoExercicio = 2099;

void Validate(const DemoRequest& request) {
    if (request.arquivo.empty()) throw AppError("Informe o arquivo do banco de dados a criar.");
    if (std::filesystem::exists(request.arquivo))
        throw AppError("O arquivo " + request.arquivo + " já existe. Informe um arquivo novo.");
    if (request.exercicio < kPrimeiroExercicio || request.exercicio > kUltimoExercicio)
        throw AppError("Exercício inválido: " + std::to_string(request.exercicio) + ". Informe um ano entre " +
                       std::to_string(kPrimeiroExercicio) + " e " + std::to_string(kUltimoExercicio) + ".");
    if (request.lancamentos < 1) throw AppError("O número de lançamentos deve ser maior que zero.");
}

fb::ConnectionParams OwnerParams(const std::string& arquivo) {
    fb::ConnectionParams params;
    params.database = arquivo;
    params.user = "SYSDBA";  // owner of the objects; the module's account gets its rights from the schema
    // Page flushing is left to the operating system, which speeds up the bulk load; a file spoiled
    // by a crash can simply be generated again.
    params.forcedWrites = false;
    return params;
}

void Fill(fb::Connection& connection, const DemoRequest& request, const DemoProgress& progress,
          long long& written) {
    progress("Gravando os cadastros da entidade...");
    WriteEntity(connection, request.exercicio);
    // A bare file name has an empty parent path, so it is made absolute first, which yields the
    // working directory.
    WriteSignatures(connection, std::filesystem::absolute(request.arquivo).parent_path().string());
    WriteUsers(connection, request.chaveCifra);
    WriteClassifiers(connection);
    WriteBudget(connection);

    const std::vector<JournalLine> lines = DemoJournalLines();
    JournalRequest journal{request.exercicio, request.lancamentos, request.semente};
    // Must come before the journal is written, with restore() after it, so that the many inserts
    // need not maintain these indexes row by row.
    SuspendedIndexes indexes(connection, "CONDIA_TCE");
    written = WriteJournal(connection, lines, journal, [&](long long done, long long total) {
        progress("Lançamentos gravados: " + FormatCount(done) + " de " + FormatCount(total));
    });
    progress("Criando os índices do diário...");
    indexes.restore();
}

}  // namespace

std::string FormatCount(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right so earlier insertions do not shift later positions: 1234567 gets dots
    // at 4 and then 1, giving "1.234.567"; 123 starts at 0 and gets none.
    for (int pos = static_cast<int>(digits.size()) - 3; pos > 0; pos -= 3) digits.insert(pos, ".");
    return value < 0 ? "-" + digits : digits;
}

long long CreateDemoDatabase(const DemoRequest& request, const DemoProgress& progress) {
    // Runs outside the try, so a request refused because the file exists does not delete that
    // file.
    Validate(request);
    progress("Criando o banco de dados " + request.arquivo + "...");
    long long written = 0;
    try {
        fb::Connection connection;
        CreateDatabaseWithBuiltInSchema(connection, OwnerParams(request.arquivo));
        Fill(connection, request, progress, written);
        // Closed explicitly because the destructor swallows errors; here a failure still reaches
        // the handler below.
        connection.close();
    } catch (...) {
        // The error code keeps a failed removal from throwing and hiding the original exception.
        std::error_code ignored;
        std::filesystem::remove(request.arquivo, ignored);
        throw;
    }
    return written;
}

}  // namespace vestrana::demo
