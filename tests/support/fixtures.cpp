/*
 * Resolves fixture names under the folder set by the VESTRANA_FIXTURES_DIR macro and reads files
 * whole, in binary mode so no byte is translated. ReadFixture goes through FixturePath, so a
 * missing name throws before any read, while Conteudo takes any path.
 */
#include "support/fixtures.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vestrana::test {

std::filesystem::path FixturePath(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(VESTRANA_FIXTURES_DIR) / name;
    if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("Fixture missing: " + path.string());
    return path;
}

std::string ReadFixture(const std::string& name) {
    const std::filesystem::path path = FixturePath(name);
    std::ifstream file(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Buffer iterators leave the stream's flags alone, so this catches a failed open.
    if (!file && !file.eof()) throw std::runtime_error("Fixture unreadable: " + path.string());
    return bytes;
}

std::string Conteudo(const std::filesystem::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), {}};
}

}  // namespace vestrana::test
