/*
 * Caches one CADCLI row in typed members and builds the SQL condition that restricts a query to
 * the session's database number. Construction goes through refreshConnection, which opens the
 * connection if needed, sets the session context and loads the row. FiltraDB relies on DB, and DB
 * on the structure version EstruturaDB has cached, so a database with the older structure gets
 * queries without a condition.
 */
#include "data/classe.cadcli.h"

#include <strings.h>

#include <set>
#include <utility>

namespace vestrana {

namespace {

// Columns the suite expects and older databases may lack.
struct ColunaEsperada {
    const char* tabela;
    const char* coluna;
    const char* tipo;
};

// Table and column names must be in upper case. They are compared with catalogue names made upper
// case, so a lower-case entry would never be found and its ALTER TABLE would be tried at each
// load.
const ColunaEsperada kColunasEsperadas[] = {
    {"CADCLI", "EST", "VARCHAR(2)"},        {"CADCLI", "MEXER", "VARCHAR(4)"},
    {"CADCLI", "CGC", "VARCHAR(18)"},       {"CADCLI", "CLNT1", "VARCHAR(80)"},
    {"CADCLI", "CONTROLE_RESERVA", "VARCHAR(1)"}, {"CADCLI", "CID", "VARCHAR(30)"},
    {"CADCLI", "SEMXML", "VARCHAR(1)"},     {"CADCLI", "CICLO_PPA", "INTEGER"},
    {"CADCLI", "PCASP", "VARCHAR(1)"},      {"CADCLI", "CIDADE_IBGE", "VARCHAR(7)"},
    {"CADCLI", "CARREGA_XML", "VARCHAR(1)"}, {"CADCLI", "EMPRESA", "INTEGER"},
    {"TABEMPRESA", "TIPO", "INTEGER"},
};

// The cast to unsigned char is needed because toupper is undefined for the negative values an
// accented byte can have as a plain char.
std::string maiusculas(std::string texto) {
    for (auto& c : texto) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return texto;
}

// Only an exact upper-case "S" is true; "s" or "S " gives false.
bool flag(const Variant& valor) { return valor.asString() == "S"; }

}  // namespace

TCadCli::TCadCli(fb::Connection& conexao, int db) : conexao_(conexao) {
    // With the number set beforehand, refreshConnection sees no change, but carregado_ starts
    // false and the row is still loaded.
    FDB_ = db;
    refreshConnection(db);
}

void TCadCli::refreshConnection(int db) {
    // The cached row is dropped only when the number changes; a refresh with the same number keeps
    // it.
    if (db != FDB_) carregado_ = false;
    FDB_ = db;
    if (db < 0) {
        // The value -1 means "not read yet" and makes EstruturaDB query VERSAO again.
        vNROSCRIPT_ = -1;
    } else if (!conexao_.isOpen() && !conexao_.params().database.empty()) {
        conexao_.open(conexao_.params());
    }
    if (!conexao_.isOpen()) return;
    setContextoDB(conexao_);
    carrega();
}

void TCadCli::setContextoDB(fb::Connection& conexao) {
    if (!conexao.isOpen()) return;
    try {
        conexao.execute("EXECUTE PROCEDURE SET_CONTEXTO('_DB', '" + std::to_string(FDB_) + "');");
    } catch (const std::exception&) {
        // The session context is a convenience of the database's own logging.
    }
}

void TCadCli::acrescentaColunas() {
    try {
        // One catalogue query asks for all expected columns, and those that do not come back are
        // missing. TRIM is needed because the catalogue pads its names with blanks, which would
        // defeat the lookup in existentes.
        std::string sql =
            "SELECT TRIM(RF.RDB$RELATION_NAME) AS TBL, TRIM(RF.RDB$FIELD_NAME) AS CLMN "
            "  FROM RDB$RELATION_FIELDS RF WHERE ";
        bool primeira = true;
        for (const auto& c : kColunasEsperadas) {
            sql += std::string(primeira ? "" : " OR ") + "(RF.RDB$RELATION_NAME = '" + c.tabela +
                   "' AND RF.RDB$FIELD_NAME = '" + c.coluna + "')";
            primeira = false;
        }
        std::set<std::pair<std::string, std::string>> existentes;
        for (const auto& linha : conexao_.query(sql).rows)
            existentes.emplace(maiusculas(linha[0].asString()), maiusculas(linha[1].asString()));
        // The try block encloses the whole loop, so the first ALTER TABLE that fails also ends the
        // attempts for the columns after it.
        for (const auto& c : kColunasEsperadas)
            if (!existentes.count({c.tabela, c.coluna}))
                conexao_.execute(std::string("ALTER TABLE ") + c.tabela + " ADD " + c.coluna + " " + c.tipo);
    } catch (const std::exception&) {
        // Without the right to alter the tables the module still works with
        // the columns there are.
    }
}

void TCadCli::carrega() {
    if (carregado_ || !conexao_.isOpen()) return;
    // This has to run before the SELECT, which names these columns and would fail on a database
    // that lacks them.
    acrescentaColunas();
    // The columns are read by position below, so a change to this list means renumbering the
    // indexes. Positions 8 (the second CGC) and 13 (EMPRESA) are not read.
    const fb::ResultSet rs = conexao_.query(
        "SELECT CC.EST, CC.MEXER, CC.CGC, CC.SEMXML, CC.CLNT1, CC.CICLO_PPA, CC.CONTROLE_RESERVA, CC.CID, "
        "       CC.CGC, CC.ENDERE, CC.PCASP, CC.CIDADE_IBGE, CC.CARREGA_XML, CC.EMPRESA, CC.ORDCRE "
        "  FROM CADCLI CC " +
        FiltraDB("CC", "WHERE"));
    // Set even when no row matches, so an empty result is not queried again until the number
    // changes. If the query throws, the flag stays false and the next call tries again.
    carregado_ = true;
    if (rs.rows.empty()) return;
    const auto& r = rs.rows.front();
    estado_ = r[0].asString();
    exercicio_ = r[1].asString();
    cnpj_ = r[2].asString();
    semXml_ = flag(r[3]);
    clnt1_ = r[4].asString();
    cicloPpa_ = r[5].asInt();
    controleReserva_ = flag(r[6]);
    cidade_ = r[7].asString();
    endereco_ = r[9].asString();
    pcasp_ = flag(r[10]);
    cidadeIbge_ = r[11].asString();
    carregaXml_ = flag(r[12]);
    ordemCredito_ = flag(r[14]);
}

bool TCadCli::EstruturaDB() {
    // While the connection is closed the last known answer is returned, false at first. An empty
    // VERSAO gives 0, which counts as read and is not asked for again.
    if (conexao_.isOpen() && vNROSCRIPT_ == -1) {
        const fb::ResultSet rs = conexao_.query("SELECT NROSCRIPT FROM VERSAO");
        vNROSCRIPT_ = rs.rows.empty() ? 0 : rs.rows[0][0].asInt();
        FEstruturaDB_ = vNROSCRIPT_ > 15343;
    }
    return FEstruturaDB_;
}

int TCadCli::DB() { return EstruturaDB() ? FDB_ : -1; }

std::string TCadCli::FiltraDB(const std::string& alias, const std::string& tipoFiltro) {
    const int db = DB();
    // Zero is a valid database number; only a negative one means no filter. The caller's SQL must
    // therefore also be valid with nothing appended.
    if (db < 0) return {};
    const auto apara = [](const std::string& t) {
        const auto i = t.find_first_not_of(' ');
        return i == std::string::npos ? std::string() : t.substr(i, t.find_last_not_of(' ') - i + 1);
    };
    // For database 5, alias "CC" and "WHERE" give "  WHERE CC.DB = 5 ", while blank arguments give
    // " DB = 5 ". The surrounding blanks let the fragment be joined directly to other SQL.
    std::string filtro = " ";
    if (!apara(tipoFiltro).empty()) filtro += " " + tipoFiltro + " ";
    if (!apara(alias).empty()) filtro += alias + ".";
    return filtro + "DB = " + std::to_string(db) + " ";
}

std::string TCadCli::Empresa() {
    if (!conexao_.isOpen()) return {};
    // Queried on each call, not taken from the row carrega cached.
    const fb::ResultSet rs = conexao_.query("select empresa from cadcli " + FiltraDB("CADCLI", "WHERE"));
    return rs.rows.empty() ? std::string() : rs.rows[0][0].asString();
}

}  // namespace vestrana
