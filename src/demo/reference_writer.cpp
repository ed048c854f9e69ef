/*
 * Fills the register tables from the lists in the demo data. WriteEntity writes the records of the
 * entity itself and WriteClassifiers the code tables, mostly through InsertAll, which pairs a
 * statement with a function that turns an item into its values. Those values are bound by
 * position, so a lambda and its column list must change together.
 */
#include "demo/reference_writer.h"

#include <string>

#include "demo/demo_data.h"
#include "demo/logo_bitmap.h"

namespace vestrana::demo {

namespace {

// Optional texts are null pointers in the demo data and become empty Variants here.
Variant Text(const char* value) { return value ? Variant(value) : Variant(); }

// Inserts one row per item with a statement prepared once.
template <typename Items, typename Values>
void InsertAll(fb::Connection& connection, const std::string& sql, const Items& items, Values values) {
    auto statement = connection.prepare(sql);
    for (const auto& item : items) statement->execute(values(item));
}

// The first year of the four-year plan (PPA) that covers the exercise; plans
// start the year after a municipal election (2022, 2026, ...).
int PlanCycleStart(int exercicio) { return exercicio - ((exercicio - 2022) % 4 + 4) % 4; }

}  // namespace

// Needs at least six digits, as substr throws when it starts beyond the end; digits after the
// eighth are ignored.
std::string MaskedRevenueCode(const std::string& digits) {
    return digits.substr(0, 4) + "." + digits.substr(4, 2) + "." + digits.substr(6, 2) + ".00";
}

void WriteEntity(fb::Connection& connection, int exercicio) {
    const EntityRecord& e = Entity();
    // The eight parameters fill the question marks in order, between the literals. The exercise
    // goes in as text in MEXER, while CICLO_PPA gets a number: 2025 lies 3 years into its plan and
    // gives 2022. The extra + 4 in PlanCycleStart keeps the remainder positive for years before
    // 2022, so 2021 gives 2018.
    connection.execute(
        "INSERT INTO CADCLI (DB, EMPRESA, CLNT1, ENDERE, CGC, MEXER, EST, CID, CIDADE_IBGE, TRANSP_WEB, SEMXML, "
        "CARREGA_XML, CICLO_PPA, CONTROLE_RESERVA, PCASP, ORDCRE) "
        "VALUES (1, 1, ?, ?, ?, ?, ?, ?, ?, 'S', 'N', 'N', ?, 'N', 'S', 'N')",
        {e.nome, e.endereco, e.cnpj, std::to_string(exercicio), e.estado, e.cidade, e.cidadeIbge,
         PlanCycleStart(exercicio)});
    connection.execute("INSERT INTO LOGO (LOGO, MOSTRA) VALUES (?, 'S')", {Bytes{DemoLogoBitmap()}});
    // The literal 1 gives the units the same TIPO; the other four columns come from the list.
    InsertAll(connection, "INSERT INTO TABEMPRESA (EMPRESA, NOME, ADM, TIPO, INCORPORADO) VALUES (?, ?, ?, 1, ?)",
              ManagementUnits(), [](const ManagementUnit& u) -> std::vector<Variant> {
                  return {u.empresa, u.nome, u.adm, u.incorporado};
              });
}

void WriteClassifiers(fb::Connection& connection) {
    // Shared by the three tables that hold just a code and a name, in that order.
    auto named = [](const NamedCode& c) -> std::vector<Variant> { return {c.codigo, c.nome}; };
    InsertAll(connection, "INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES (?, ?)", SourceGroups(), named);
    InsertAll(connection, "INSERT INTO TABSUBFUNCAO (SUBFUNCAO, NOME) VALUES (?, ?)", Subfunctions(), named);
    InsertAll(connection, "INSERT INTO TABCATEC (CATEC, NOME) VALUES (?, ?)", Categories(), named);
    InsertAll(connection, "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES (?, ?, ?)", Bindings(),
              [](const Binding& b) -> std::vector<Variant> { return {b.vingrupo, b.vincodigo, b.nome}; });
    InsertAll(connection, "INSERT INTO RECTAB (CODRE, CODRENUMERO, NOMRE) VALUES (?, ?, ?)", RevenueNames(),
              [](const NamedCode& c) -> std::vector<Variant> {
                  // The two code columns hold the same ten digits, with and without dots:
                  // "11125001" gives "1112.50.01.00" and "1112500100".
                  return {MaskedRevenueCode(c.codigo), std::string(c.codigo) + "00", c.nome};
              });
    InsertAll(connection,
              "INSERT INTO DESCON (CONTA, BANCO, AGENCIA, RECUR, VINGRUPO, VINCODIGO, CONTA_XML, DV_CONTA_XML) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              BankAccounts(), [](const BankAccount& a) -> std::vector<Variant> {
                  // The binding and the XML account numbers may be missing, so they pass through
                  // Text; the first four fields are taken as they are.
                  return {a.conta, a.banco, a.agencia, a.recurso, Text(a.vingrupo), Text(a.vincodigo),
                          Text(a.contaXml), Text(a.dvContaXml)};
              });
}

}  // namespace vestrana::demo
