#pragma once
// The documents the tests read, kept in tests/fixtures/ inside the
// repository. A missing fixture fails the test with its file name, instead of
// surfacing later as an unreadable document.
#include <filesystem>
#include <string>

namespace vestrana::test {

// The path of a fixture; throws std::runtime_error naming it when absent.
std::filesystem::path FixturePath(const std::string& name);
// The bytes of a fixture.
std::string ReadFixture(const std::string& name);
// The bytes of any file; empty when it cannot be read.
std::string Conteudo(const std::filesystem::path& arquivo);

}  // namespace vestrana::test
