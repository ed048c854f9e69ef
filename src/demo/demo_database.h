#pragma once
// The demo database: a new database file with the project's schema, the
// registers of one fictitious municipality and a journal of one exercise
// whose postings reach every line of every quadro (and some the quadros must
// leave out). The same request always gives the same database.
#include <cstdint>
#include <functional>
#include <string>

#include "data/firebird/connection.h"

namespace vestrana::demo {

struct DemoRequest {
    std::string arquivo;           // the database file to create; must not exist
    int exercicio = 2026;
    long long lancamentos = 200000;  // postings wanted; at least one per movement is written
    std::uint64_t semente = 1;
    std::string chaveCifra = {};      // the cipher key of SENHA; "" writes no users
};

// Progress texts for the user (Portuguese).
using DemoProgress = std::function<void(const std::string&)>;

// Creates the database and returns the number of postings written. Bad
// requests raise AppError before anything is created. The file appears at
// its name only when complete, and only where no file is: a failure halfway
// leaves nothing behind, and a file that appeared meanwhile is kept.
long long CreateDemoDatabase(const DemoRequest& request, const DemoProgress& progress);

// Writes the demo municipality into `connection`, an open database with the
// project's schema (or one shaped like it) and no rows; `request.arquivo`
// names that database. Returns the number of postings written.
long long FillDemoDatabase(fb::Connection& connection, const DemoRequest& request, const DemoProgress& progress);

// "2000000" -> "2.000.000".
std::string FormatCount(long long value);

}  // namespace vestrana::demo
