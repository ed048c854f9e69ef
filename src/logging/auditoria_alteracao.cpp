/*
 * Turns one change to a table row into a readable audit text and stores it, unless the database
 * logs by triggers. CamposDaAlteracao pairs the old and new value of each column,
 * MontaTextoAuditoria builds the key lines, the heading and the field lines, and GravaLogAlteracao
 * runs the steps in the order they depend on each other. Throughout, a `novo` without a value
 * means the column was not changed, while a `novo` holding a null Variant means it was cleared.
 */
#include "logging/auditoria_alteracao.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "base/funcoes.h"
#include "dataset/field_value.h"
#include "logging/Dados_Log.h"

namespace vestrana {

namespace {

constexpr const char* kQuebraLinha = "\r\n";
constexpr int kLarguraUsuario = 255;

// False both for a column the change left alone and for one set to NULL; code that must tell these
// apart tests the optional itself.
bool Atribuido(const std::optional<Variant>& valor) { return valor && !valor->isNull(); }

// Empty text counts as not filled, the same as NULL.
bool Preenchido(const std::optional<Variant>& valor) { return Atribuido(valor) && !valor->asString().empty(); }

// Byte blobs are arrays to the suite's datasets and stay out of the text.
bool EhVetor(const CampoAlteracao& campo) {
    // The column kind alone is not enough: a value holding Bytes is left out under any kind. The
    // new value is examined when there is one, else the old.
    return campo.tipo == fb::ColumnKind::Blob || std::holds_alternative<Bytes>(campo.novo.value_or(campo.antigo).storage());
}

// Compares without regard to case and returns the first match. The pointer leads into `campos`, so
// it is valid only while that vector is unchanged.
const CampoAlteracao* BuscaCampo(const std::vector<CampoAlteracao>& campos, const std::string& nome) {
    for (const CampoAlteracao& campo : campos)
        if (Maiusculas(campo.nome) == Maiusculas(nome)) return &campo;
    return nullptr;
}

std::string Dois(int n) { return fmt::format("{:02d}", n); }

std::string TextoData(const Date& d) { return Dois(d.day) + "/" + Dois(d.month) + "/" + fmt::format("{:04d}", d.year); }

std::string TextoHora(const DateTime& t) { return Dois(t.hour) + ":" + Dois(t.minute) + ":" + Dois(t.second); }

// " COL=valor" for each key column, or " COL=-1" when the change lacks it.
std::string ValoresChave(const std::vector<std::string>& chave, const std::vector<CampoAlteracao>& campos, bool novos) {
    std::string texto;
    for (const std::string& coluna : chave) {
        const CampoAlteracao* campo = BuscaCampo(campos, coluna);
        if (!campo) {
            texto += " " + coluna + "=-1";
            continue;
        }
        texto += " " + coluna + "=" +
                 FormataValorLog(campo->tipo, novos ? campo->novo : std::optional<Variant>(campo->antigo));
    }
    return texto;
}

void LinhasCampos(std::vector<std::string>& linhas, TipoAtualizacao tipo, const std::vector<CampoAlteracao>& campos) {
    for (const CampoAlteracao& campo : campos) {
        if (EhVetor(campo)) continue;
        const std::optional<Variant> antigo(campo.antigo);
        switch (tipo) {
            case TipoAtualizacao::Inclusao:
                // An inserted row lists only its filled columns; a deleted one does the same below
                // with its old values.
                if (Preenchido(campo.novo)) linhas.push_back(campo.nome + "=" + FormataValorLog(campo.tipo, campo.novo));
                break;
            case TipoAtualizacao::Exclusao:
                if (Preenchido(antigo)) linhas.push_back(campo.nome + "=" + FormataValorLog(campo.tipo, antigo));
                break;
            case TipoAtualizacao::Alteracao:
                // No new value means the column was not changed, so it gets no line.
                if (!campo.novo) break;
                // Gives "NOME -> Old=ANA -> New=EVA". A column set to NULL or to empty text ends
                // in "New=Apagou", and one that was blank before shows "Old=Em branco".
                linhas.push_back(campo.nome + " -> Old=" + FormataValorLog(campo.tipo, antigo) + " -> New=" +
                                 (Preenchido(campo.novo) ? FormataValorLog(campo.tipo, campo.novo) : "Apagou"));
                break;
            // MontaTextoAuditoria returns before this function for an execution; the case keeps
            // the switch complete.
            case TipoAtualizacao::Execucao:
                break;
        }
    }
}

}  // namespace

std::string FormataValorLog(fb::ColumnKind tipo, const std::optional<Variant>& valor) {
    // Tested before the switch so that no conversion below meets a null or empty value.
    if (!Atribuido(valor) || valor->asString().empty()) return "Em branco";
    switch (tipo) {
        case fb::ColumnKind::Text:
        case fb::ColumnKind::TextBlob:
        case fb::ColumnKind::Blob:
            return valor->asString();
        case fb::ColumnKind::SmallInt:
        case fb::ColumnKind::Integer:
        case fb::ColumnKind::BigInt:
            return std::to_string(valor->asInt64());
        case fb::ColumnKind::Boolean:
            return valor->asBool() ? "True" : "False";
        case fb::ColumnKind::Numeric:
        case fb::ColumnKind::Double:
            // Rounded to two places whatever the column's scale, with a point and no thousands
            // separator: 1234.5 gives "1234.50".
            return fmt::format("{:.2f}", Arredonda(2, valor->asDouble()));
        case fb::ColumnKind::Date:
            return TextoData(valor->asDate());
        case fb::ColumnKind::Time:
            return TextoHora(valor->asDateTime());
        case fb::ColumnKind::Timestamp: {
            const DateTime momento = valor->asDateTime();
            return TextoData(momento.date) + " " + TextoHora(momento);
        }
    }
    return {};
}

// A change of the key from 7 to 8 gives "Old PK: ID=7 -> New PK: ID=8". A deletion has only the
// Old part and an insertion only the New part, which then opens with " -> ".
std::string ChaveLog(const std::vector<std::string>& colunasChave, const std::string& rotulo, TipoAtualizacao t,
                     const std::vector<CampoAlteracao>& campos) {
    std::string texto;
    if (t == TipoAtualizacao::Alteracao || t == TipoAtualizacao::Exclusao)
        texto = "Old " + rotulo + ":" + ValoresChave(colunasChave, campos, false);
    if ((t == TipoAtualizacao::Alteracao || t == TipoAtualizacao::Inclusao) && !colunasChave.empty()) {
        // The first key column decides for the whole New part. When it is absent from the change,
        // every column is written as -1; when it is there without a new value, as in an update
        // that leaves the key alone, the New part is dropped.
        const CampoAlteracao* primeira = BuscaCampo(campos, colunasChave.front());
        if (!primeira) {
            texto += " -> New " + rotulo + ":";
            for (const std::string& coluna : colunasChave) texto += " " + coluna + "=-1";
        } else if (Atribuido(primeira->novo)) {
            texto += " -> New " + rotulo + ":" + ValoresChave(colunasChave, campos, true);
        }
    }
    return texto;
}

TextoAuditoria MontaTextoAuditoria(TdmLog& log, const std::string& tabela, TipoAtualizacao tipo,
                                   const std::vector<CampoAlteracao>& campos) {
    // The action word and the heading of each kind, in the enum's order.
    static constexpr std::array<std::pair<const char*, const char*>, 4> kTipos{{
        {"ALTEROU", "---[ Campo(s) Alterado(s) ]---"},
        {"INCLUIU", "---[ Registro Incluído ]---"},
        {"EXCLUIU", "---[ Registro Excluído ]---"},
        {"EXECUTOU", nullptr},
    }};
    // The enum's value is the index; at() throws std::out_of_range for a value beyond the four
    // rows.
    const auto [acao, titulo] = kTipos.at(static_cast<std::size_t>(tipo));
    TextoAuditoria texto{acao, {}};
    // An execution carries its action word and an empty text, and needs no key queries.
    if (!titulo) return texto;
    std::vector<std::string> linhas;
    const auto pk = log.qrPK(tabela);
    // A table without primary key columns gets this message in place of the key line, and the
    // field lines still follow.
    linhas.push_back(pk.empty() ? "Tabela não existe... Erro no processo de LOG" : ChaveLog(pk, "PK", tipo, campos));
    const auto unicas = log.qrUnqIXU(tabela);
    if (!unicas.empty()) linhas.push_back(ChaveLog(unicas, "UNQ_IXU", tipo, campos));
    linhas.insert(linhas.end(), {"", titulo, ""});
    LinhasCampos(linhas, tipo, campos);
    // Each line ends with the break, the last one included.
    for (const std::string& linha : linhas) texto.log += linha + kQuebraLinha;
    return texto;
}

std::vector<CampoAlteracao> CamposDaAlteracao(const fb::ResultSet& tabela, const std::vector<Variant>* antigo,
                                              const std::map<std::string, Variant>& novos) {
    std::vector<CampoAlteracao> campos;
    for (std::size_t i = 0; i < tabela.columns.size(); ++i) {
        // Old values are matched by position, so `antigo` needs one per column in the order of
        // `tabela.columns`. A null pointer means there was no row before, and the old values stay
        // null.
        CampoAlteracao campo{tabela.columns[i].name, tabela.columns[i].kind, antigo ? (*antigo)[i] : Variant(), {}};
        const auto novo = novos.find(campo.nome);
        // With an old row, a value equal to it is no change: old 5 and new 5 leave `novo` empty.
        // Without one, every value supplied counts. Names in `novos` must match the column name
        // exactly, letter case included.
        if (novo != novos.end() && (!antigo || !(novo->second == campo.antigo))) campo.novo = novo->second;
        campos.push_back(std::move(campo));
    }
    return campos;
}

void GravaLogAlteracao(TdmLog* log, fb::Connection& conexao, const std::string& usuario, const std::string& cpf,
                       const std::string& tabela, TipoAtualizacao tipo, const std::vector<CampoAlteracao>& campos) {
    const std::string nomeTabela = Maiusculas(tabela);
    // Without a log module nothing is recorded. The logPorTriggers call also hands over the
    // session context, so it has to run before the change even when no row is written here.
    if (!log || log->logPorTriggers()) return;
    // Comes before the CPF look-up and the insert, since both depend on the entity mode it sets.
    log->logEstruturaDB();
    // The CPF look-up needs the log connection; opened here so that the
    // first row of a session carries the CPF as the later ones do.
    log->ConectaBDLog();
    const TextoAuditoria texto = MontaTextoAuditoria(*log, nomeTabela, tipo, campos);
    // Cut to USUARIO's width by characters, not bytes (a cut through a letter
    // would not convert); the CPF look-up gets the same name.
    const std::string nome = Apara(CutToWidth(Apara(usuario), kLarguraUsuario));
    log->GravaLog(conexao, {nome, log->getUsuarioCPF(nome, cpf), texto.acao, nomeTabela, texto.log});
}

}  // namespace vestrana
