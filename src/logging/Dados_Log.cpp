/*
 * Audits changes in LOG_DB: a database with its own logging triggers gets the session context, any
 * other gets rows written from here. logPorTriggers tells the two apart, logEstruturaDB fixes the
 * text of the insert and GravaLog binds one row's values to it. The flag multiEntidade_ links
 * these steps: it is set while the insert is built, and later decides how many values are bound
 * and whether the CPF look-up is filtered by entity. BDLog is a second connection used for that
 * look-up; key columns are read on the main connection and rows go to the connection the caller
 * passes.
 */
#include "logging/Dados_Log.h"

#include <filesystem>

#include <fmt/format.h>

#include "base/funcoes.h"
#include "base/literal_texto.h"
#include "data/BaseDados.h"
#include "dataset/field_value.h"
#include "logging/LogDB.Classe.h"

namespace vestrana {

namespace {

// Columns of a table's key constraints, one row per column.
const char* const kSelectChave =
    "SELECT C.RDB$RELATION_NAME AS TABELA, I.RDB$FIELD_NAME AS CAMPO, I.RDB$FIELD_POSITION AS POSICAO, "
    "F.RDB$FIELD_TYPE AS TIPO, T.RDB$TYPE_NAME AS TIPO_NOME, F.RDB$FIELD_LENGTH AS TAMANHO "
    "FROM RDB$INDEX_SEGMENTS I "
    "INNER JOIN RDB$RELATION_CONSTRAINTS C ON C.RDB$INDEX_NAME=I.RDB$INDEX_NAME AND ";
// The caller's condition goes between the two texts: kSelectChave ends inside an open ON clause
// with "AND ", and this one starts with a space to follow it. The joins are LEFT so that a key
// column stays listed even when its type is not found.
const char* const kJuncoesChave =
    " LEFT JOIN RDB$RELATION_FIELDS R ON R.RDB$RELATION_NAME=C.RDB$RELATION_NAME AND R.RDB$FIELD_NAME=I.RDB$FIELD_NAME "
    "LEFT JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME=R.RDB$FIELD_SOURCE "
    "LEFT JOIN RDB$TYPES T ON T.RDB$TYPE=F.RDB$FIELD_TYPE AND T.RDB$FIELD_NAME='RDB$FIELD_TYPE'";

// Six parameters in the order USUARIO, CPF, ACAO, TABELA, LOG, SQL. The casts give the first two a
// type wide enough to be trimmed before they are cut. The text ends with a comma because the
// process literals follow it.
const char* const kValoresLog =
    "TRIM(SUBSTRING(TRIM(CAST(? AS VARCHAR(8191))) FROM 1 FOR 255)), "
    "TRIM(SUBSTRING(TRIM(CAST(? AS VARCHAR(8191))) FROM 1 FOR 18)), ?, ?, ?, ?, ";

// Widths of LOG_DB's text columns.
constexpr int kLarguraCaminho = 255;
constexpr int kLarguraNome = 100;
constexpr int kLarguraVersao = 30;

// True when only dots, dashes and blanks are left, so an empty input mask such as "   .   .   -  "
// counts as no CPF. Letters count as content, as digits do.
bool SemDigitosDeCpf(const std::string& cpf) {
    std::string resto;
    for (char c : cpf)
        if (c != '.' && c != '-') resto += c;
    return Apara(resto).empty();
}

}  // namespace

// Both arguments are kept as references and must outlive this object.
TdmLog::TdmLog(Tdm& dm, const Environment& ambiente) : dm_(dm), ambiente_(ambiente) {
    logEstruturaDB();
    // Dropped with the main connection: the next ConectaBDLog opens it again
    // and hands it the entity context.
    dm_.AoReconectar(this, [this] { BDLog.drop(); });
}

// The callback captures this object, so it is removed before anything else is torn down. An
// exception leaving a destructor would end the program, hence the catch.
TdmLog::~TdmLog() {
    dm_.DeixaDeReconectar(this);
    try {
        BDLog.close();
    } catch (const std::exception&) {
        // Nothing is left to tell at exit.
    }
}

void TdmLog::logEstruturaDB() {
    // Cut to the widths of CAMINHOARQ, NOMEARQ and VERSAOARQ: a program kept
    // in a deep folder still leaves its audit row.
    const std::string caminho = Apara(ambiente_.executablePath());
    // The three process values are part of the statement text, and the closing parenthesis ends
    // the VALUES list of both inserts below.
    const std::string processo =
        LiteralTexto(CutToWidth(caminho, kLarguraCaminho)) + ", " +
        LiteralTexto(CutToWidth(Apara(std::filesystem::path(caminho).filename().string()), kLarguraNome)) + ", " +
        LiteralTexto(CutToWidth(Apara(VersaoArquivo()), kLarguraVersao)) + ")";
    // True only with a client accessor present, which is what lets GravaLog use dm_.CADCLI. Build
    // the insert again after the accessor changes.
    multiEntidade_ = dm_.CADCLI && dm_.CADCLI->EstruturaDB();
    if (multiEntidade_) {
        // Eleven columns: two entity parameters, the six of kValoresLog and three literals.
        // GravaLog must bind in this same order.
        sqlLog_ =
            "INSERT INTO LOG_DB (PK_LOG_DB, DB, USUARIO, CPF, ACAO, TABELA, LOG, SQL, CAMINHOARQ, NOMEARQ, VERSAOARQ) "
            "VALUES (?, ?, " + std::string(kValoresLog) + processo;
    } else {
        sqlLog_ =
            "INSERT INTO LOG_DB (USUARIO, CPF, ACAO, TABELA, LOG, SQL, CAMINHOARQ, NOMEARQ, VERSAOARQ) "
            "VALUES (" + std::string(kValoresLog) + processo;
    }
}

void TdmLog::GravaLog(fb::Connection& conexao, const ValoresLog& valores) {
    std::vector<Variant> parametros;
    if (multiEntidade_) {
        parametros.emplace_back(-1);
        parametros.emplace_back(dm_.CADCLI->DB());
    }
    parametros.emplace_back(valores.usuario);
    // A missing CPF is still bound, as NULL, so that the later values keep their positions.
    parametros.push_back(valores.cpf ? Variant(*valores.cpf) : Variant());
    parametros.emplace_back(valores.acao);
    parametros.emplace_back(valores.tabela);
    parametros.emplace_back(valores.log);
    parametros.emplace_back(Variant());
    conexao.execute(sqlLog_, parametros);
}

bool TdmLog::logPorTriggers() {
    if (!dm_.Conexao.isOpen()) return false;
    const std::string database = Apara(dm_.Conexao.params().database);
    // The trigger query runs again only when the path differs from the one last tested.
    if (database != vCamCnxDataBase) {
        vCamCnxDataBase = database;
        vLogPorTriggers = !dm_.Conexao
                               .query("SELECT FIRST 1 RDB$TRIGGER_NAME AS TRIGGER_NAME FROM RDB$TRIGGERS "
                                      "WHERE RDB$TRIGGER_NAME = 'TLOG_CADCLI'")
                               .empty();
    }
    // Done on every call, not just after a new test, so that the session carries the user who is
    // current now.
    if (vLogPorTriggers) {
        TLogDB::GetInstance(&dm_.Conexao, ambiente_)->iniciaLog().logNomeUsuarioTAVO(dm_.getTAVO_Usuario());
        BDLog.close();
    }
    return vLogPorTriggers;
}

std::optional<std::string> TdmLog::getUsuarioCPF(const std::string& usuario, const std::string& cpf) {
    // A CPF that is passed in is also remembered: after "Maria" came with one, a call for "MARIA"
    // with a blank CPF returns it without a query.
    if (!SemDigitosDeCpf(cpf)) {
        vUsuarioAtivo = Apara(usuario);
        vUsuarioCPF = Apara(cpf);
        return vUsuarioCPF;
    }
    if (Maiusculas(Apara(usuario)) != Maiusculas(vUsuarioAtivo)) {
        // A user not looked up yet: without the log connection there is no
        // answer, and never the previous user's CPF.
        if (!BDLog.isOpen()) return std::nullopt;
        vUsuarioAtivo = Apara(usuario);
        // Name and cleared CPF are stored before the query, so a user without a CPF is remembered
        // too and is not looked up again on the next call.
        vUsuarioCPF.clear();
        // Equality, not LIKE: a name with "%" or "_" must not match others.
        const std::string sql = "SELECT FIRST 1 CPF FROM SENHA WHERE (TRIM(UPPER(NOME)) = UPPER(CAST(? AS VARCHAR(255)))) " +
                                (multiEntidade_ ? FiltraDB("", "AND") + " " : std::string()) + "ORDER BY CPF DESC";
        // Descending order puts a filled CPF ahead of an empty one when several rows share the
        // name.
        const fb::ResultSet linhas = BDLog.query(sql, {Maiusculas(vUsuarioAtivo)});
        if (!linhas.empty() && !SemDigitosDeCpf(linhas.rows[0][0].asString())) {
            vUsuarioCPF = Apara(linhas.rows[0][0].asString());
            return vUsuarioCPF;
        }
        return std::nullopt;
    }
    // Same user as last time: an empty CPF means the look-up found none, or that the name is blank
    // and nobody was looked up yet.
    if (vUsuarioCPF.empty()) return std::nullopt;
    return vUsuarioCPF;
}

std::string TdmLog::FiltraDB(const std::string& alias, const std::string& tipoFiltro) {
    return dm_.CADCLI ? dm_.CADCLI->FiltraDB(alias, tipoFiltro) : std::string();
}

namespace {

std::vector<std::string> Campos(fb::Connection& conexao, const std::string& sql, const std::string& tabela) {
    std::vector<std::string> campos;
    // Index 1 is CAMPO in kSelectChave, so the two must change together. System tables hold names
    // padded and, unless quoted at creation, in upper case; hence the trimming and Maiusculas.
    for (const auto& linha : conexao.query(sql, {Maiusculas(Apara(tabela))}).rows) campos.push_back(Apara(linha[1].asString()));
    return campos;
}

}  // namespace

std::vector<std::string> TdmLog::qrPK(const std::string& tabela) {
    return Campos(dm_.Conexao,
                  fmt::format("{}C.RDB$RELATION_NAME= CAST(? AS VARCHAR(63)) AND C.RDB$CONSTRAINT_TYPE='PRIMARY KEY'{}",
                              kSelectChave, kJuncoesChave),
                  tabela);
}

// The columns of several IXU_ constraints come back as one list, with no mark where one ends and
// the next begins.
std::vector<std::string> TdmLog::qrUnqIXU(const std::string& tabela) {
    return Campos(dm_.Conexao,
                  fmt::format("{}C.RDB$RELATION_NAME = CAST(? AS VARCHAR(63)) AND C.RDB$CONSTRAINT_TYPE = 'UNIQUE' "
                              "AND C.RDB$CONSTRAINT_NAME LIKE 'IXU_%'{} ORDER BY I.RDB$INDEX_NAME, I.RDB$FIELD_POSITION",
                              kSelectChave, kJuncoesChave),
                  tabela);
}

void TdmLog::ConectaBDLog() {
    if (BDLog.isOpen()) return;
    BDLog.open(dm_.Conexao.params());
    if (dm_.CADCLI) dm_.CADCLI->setContextoDB(BDLog);
}

}  // namespace vestrana
