/*
 * Renders the datasets and single values of a quadro in three formats that share one set of type
 * tests. Each writer walks the datasets by name, then the rows through forEach, and turns a cell
 * into text or JSON according to its field type; the single values follow after the datasets. JSON
 * and CSV rows are converted as they are walked, while the text table is collected whole first,
 * because its column widths depend on every row.
 */
#include "cli/saida_quadro.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/celula_csv.h"
#include "base/display_mask.h"
#include "base/texto_utf8.h"

namespace vestrana::cli {

namespace {

// Decides right alignment in the text table and the numeric flag given to CelulaCsv. The types of
// inteiro are a subset of these, so a type added there belongs here too.
bool numerico(FieldType tipo) {
    return tipo == FieldType::Integer || tipo == FieldType::LargeInt || tipo == FieldType::Double ||
           tipo == FieldType::Currency;
}

bool inteiro(FieldType tipo) { return tipo == FieldType::Integer || tipo == FieldType::LargeInt; }

// The order of the tests matters: whole numbers also pass numerico, and through a double they
// would lose digits above 2^53. A null becomes JSON null, which keeps it apart from zero and from
// an empty text.
nlohmann::ordered_json valorJson(const FieldDef& campo, const Variant& valor) {
    if (valor.isNull()) return nullptr;
    if (inteiro(campo.type)) return valor.asInt64();
    if (numerico(campo.type)) return valor.asDouble();
    if (campo.type == FieldType::Boolean) return valor.asBool();
    return valor.asString();
}

// Nulls are left out so that a missing amount is not formatted as a number; the callers then take
// their asString branch. Whole numbers take it too and get no decimals.
bool valorDecimal(const FieldDef& campo, const Variant& valor) {
    return !valor.isNull() && numerico(campo.type) && !inteiro(campo.type);
}

// A cell of the text table: amounts as printed.
// Control characters from the database are shown, never sent to the terminal.
std::string valorTexto(const FieldDef& campo, const Variant& valor) {
    return valorDecimal(campo, valor) ? FormatFloat("#,0.00;-#,0.00", valor.asDouble())
                                      : ControlesVisiveis(valor.asString());
}

// Amounts go through ValorCsv rather than the display mask, so the CSV does not carry the grouping
// meant for readers.
std::string valorCsv(const FieldDef& campo, const Variant& valor) {
    return valorDecimal(campo, valor) ? ValorCsv(valor.asDouble()) : valor.asString();
}

// Display width of a UTF-8 text (code points).
std::size_t largura(const std::string& texto) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "ção" has 5 bytes but
    // counts 3. Padding by byte length would shift the columns after accented text.
    return static_cast<std::size_t>(
        std::count_if(texto.begin(), texto.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void EscreveJson(std::ostream& saida, const std::string& numero, DataSetsDoQuadro& dataSets) {
    nlohmann::ordered_json documento;
    documento["quadro"] = numero;
    // Created up front so that a quadro without datasets still gives an empty object; "valores"
    // below appears only when there is a value.
    documento["datasets"] = nlohmann::ordered_json::object();
    for (const auto& nome : dataSets.nomes()) {
        DataSet& ds = dataSets[nome];
        auto linhas = nlohmann::ordered_json::array();
        ds.forEach([&](DataSet& linha) {
            nlohmann::ordered_json objeto;
            // Fields keep their dataset order because the JSON type is the ordered one. Names act
            // as keys, so a repeated field name would leave one entry.
            for (const auto& campo : linha.fieldDefs()) objeto[campo.name] = valorJson(campo, linha.value(campo.name));
            linhas.push_back(std::move(objeto));
        });
        documento["datasets"][nome] = std::move(linhas);
    }
    if (!dataSets.valores().empty()) {
        documento["valores"] = nlohmann::ordered_json::object();
        for (const auto& [nome, valorDoQuadro] : dataSets.valores()) {
            const Variant& valor = valorDoQuadro->valor;
            documento["valores"][nome] = valor.isNumber() ? nlohmann::ordered_json(valor.asDouble())
                                                          : nlohmann::ordered_json(valor.asString());
        }
    }
    // dump builds the whole text before any of it is written, and throws on a string that is not
    // valid UTF-8; the stream then receives nothing.
    saida << documento.dump(2) << "\n";
}

void EscreveCsv(std::ostream& saida, DataSetsDoQuadro& dataSets) {
    for (const auto& nome : dataSets.nomes()) {
        DataSet& ds = dataSets[nome];
        // Every dataset brings its own heading row, since the columns differ from one to the next.
        // The first column holds the dataset name on the data rows.
        saida << "DATASET";
        for (const auto& campo : ds.fieldDefs()) saida << ";" << campo.name;
        saida << "\n";
        ds.forEach([&](DataSet& linha) {
            saida << nome;
            for (const auto& campo : linha.fieldDefs())
                saida << ";"
                      << CelulaCsv(valorCsv(campo, linha.value(campo.name)), numerico(campo.type));
            saida << "\n";
        });
    }
    // These rows have no heading: just the name and the value.
    for (const auto& [nome, valor] : dataSets.valores())
        saida << nome << ";" << CelulaCsv(valor->valor.asString(), valor->valor.isNumber()) << "\n";
}

void EscreveTexto(std::ostream& saida, DataSetsDoQuadro& dataSets) {
    for (const auto& nome : dataSets.nomes()) {
        DataSet& ds = dataSets[nome];
        const auto& campos = ds.fieldDefs();
        std::vector<std::vector<std::string>> tabela;
        ds.forEach([&](DataSet& linha) {
            std::vector<std::string> celulas;
            for (const auto& campo : campos) celulas.push_back(valorTexto(campo, linha.value(campo.name)));
            tabela.push_back(std::move(celulas));
        });
        std::vector<std::size_t> larguras;
        // Starting from the heading widths keeps a dataset without rows printable and makes each
        // width at least that of the heading.
        for (const auto& campo : campos) larguras.push_back(largura(campo.name));
        for (const auto& linha : tabela)
            for (std::size_t c = 0; c < linha.size(); ++c) larguras[c] = std::max(larguras[c], largura(linha[c]));

        const auto escreveLinha = [&](const std::vector<std::string>& celulas) {
            for (std::size_t c = 0; c < celulas.size(); ++c) {
                // The subtraction is unsigned and relies on larguras covering the heading and all
                // rows, measured with the same largura. In a column 8 wide, "10.00" gets 3 spaces.
                const std::string preenchimento(larguras[c] - largura(celulas[c]), ' ');
                // Headings pass through here too, so the title of a numeric column is aligned
                // right, above its amounts.
                const bool direita = numerico(campos[c].type);
                saida << (c ? "  " : "") << (direita ? preenchimento + celulas[c] : celulas[c] + preenchimento);
            }
            saida << "\n";
        };
        saida << nome << "\n";
        std::vector<std::string> cabecalho;
        for (const auto& campo : campos) cabecalho.push_back(campo.name);
        escreveLinha(cabecalho);
        for (const auto& linha : tabela) escreveLinha(linha);
        saida << "\n";
    }
    for (const auto& [nome, valorDoQuadro] : dataSets.valores()) {
        const Variant& valor = valorDoQuadro->valor;
        saida << nome << ": "
              << (valor.isNumber() ? FormatFloat("#,0.00", valor.asDouble()) : valor.asString()) << "\n";
    }
}

}  // namespace vestrana::cli
