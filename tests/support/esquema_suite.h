#pragma once
// The project's schema as the suite's own database may declare it: the
// tables the quadros read keep their columns, but their short codes are
// CHAR(n), blank-padded by the engine ("01 " in a CHAR(3)), and every
// column outside the primary key may be null (the posting's date, account,
// kind and amounts included). The revenue-code columns stay VARCHAR: the
// designed revenue join appends digits to the posting's code.
//
// A test process runs on it when VESTRANA_TEST_ESQUEMA is "suite"
// (TestDatabase reads it); CTest runs the quadro tests on both schemas.
#include <string>
#include <string_view>

namespace vestrana::test {

std::string EsquemaDaSuite(std::string_view esquema);

// Whether this test process runs on the suite-shaped schema.
bool NoEsquemaDaSuite();

}  // namespace vestrana::test
