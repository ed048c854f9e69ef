/*
 * Rewrites the text of a database schema line by line, loosening a fixed set of tables: short
 * VARCHAR columns become CHAR and columns outside the primary key lose NOT NULL. Other tables pass
 * through unchanged. A separate check of an environment variable tells callers whether this
 * variant is wanted; the rewriting itself never consults it.
 */
#include "support/esquema_suite.h"

#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>

namespace vestrana::test {

namespace {

const std::set<std::string> kTabelasLidas{"TABEMPRESA", "RECTAB",  "FONGRUPO", "VINCODIGO", "TABCATEC",
                                          "TABSUBFUNCAO", "DESCON", "DESDIS",  "DESPES",    "CONDIA_TCE"};
const std::set<std::string> kCodigosDeReceita{"BALCO", "CODRE", "CODRENUMERO"};
// Inclusive limit: VARCHAR(20) becomes CHAR(20), VARCHAR(21) stays as it is.
constexpr int kMaiorCodigo = 20;

// The columns of the primary key named in a table's block.
std::set<std::string> chavePrimaria(const std::string& bloco) {
    // Stays empty when the block has no PRIMARY KEY clause, and then every column of the table
    // becomes nullable.
    std::set<std::string> colunas;
    std::smatch m;
    if (std::regex_search(bloco, m, std::regex(R"(PRIMARY KEY \(([^)]*)\))"))) {
        std::stringstream lista(m[1].str());
        for (std::string coluna; std::getline(lista, coluna, ',');) {
            coluna.erase(0, coluna.find_first_not_of(' '));
            coluna.erase(coluna.find_last_not_of(' ') + 1);
            colunas.insert(coluna);
        }
    }
    return colunas;
}

// With UG outside the key, "  UG VARCHAR(4) NOT NULL," comes out as "  UG CHAR(4),".
std::string linhaDaSuite(const std::string& linha, const std::set<std::string>& chave) {
    static const std::regex coluna(R"(^(\s+)(\w+)(\s+)(\w+)(\((\d+)\))?(.*)$)");
    std::smatch m;
    // A CONSTRAINT line has the same shape as a column, so it is excluded by name.
    if (!std::regex_match(linha, m, coluna) || m[2] == "CONSTRAINT") return linha;
    const std::string nome = m[2];
    std::string tipo = m[4].str() + m[5].str();
    if (m[4] == "VARCHAR" && std::stoi(m[6]) <= kMaiorCodigo && !kCodigosDeReceita.contains(nome))
        tipo = "CHAR" + m[5].str();
    std::string resto = m[7];
    // Key columns keep NOT NULL because Firebird refuses a primary key on nullable columns.
    if (!chave.contains(nome))
        if (const auto pos = resto.find(" NOT NULL"); pos != std::string::npos) resto.erase(pos, 9);
    return m[1].str() + nome + m[3].str() + tipo + resto;
}

}  // namespace

std::string EsquemaDaSuite(std::string_view esquema) {
    std::stringstream entrada{std::string(esquema)};
    std::ostringstream saida;
    // The header must fill the whole line in exactly this form, or the table is copied as it
    // stands.
    static const std::regex inicio(R"(^CREATE TABLE (\w+) \($)");
    std::string linha;
    while (std::getline(entrada, linha)) {
        std::smatch m;
        if (!std::regex_match(linha, m, inicio) || !kTabelasLidas.contains(m[1])) {
            saida << linha << '\n';
            continue;
        }
        // The whole block first: the primary key comes after the columns.
        std::vector<std::string> bloco{linha};
        while (bloco.back().rfind(");", 0) != 0 && std::getline(entrada, linha)) bloco.push_back(linha);
        std::string texto;
        for (const auto& l : bloco) texto += l + '\n';
        const std::set<std::string> chave = chavePrimaria(texto);
        for (const auto& l : bloco) saida << linhaDaSuite(l, chave) << '\n';
    }
    return saida.str();
}

// False when the variable is unset or holds anything but "suite" in lower case.
bool NoEsquemaDaSuite() {
    const char* esquema = std::getenv("VESTRANA_TEST_ESQUEMA");
    return esquema && std::string(esquema) == "suite";
}

}  // namespace vestrana::test
