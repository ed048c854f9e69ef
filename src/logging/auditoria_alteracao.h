#pragma once
// The audit text of a stored change: who, what kind of change, the record's
// keys and each field with its old and new value, written as one LOG_DB row
// through the log module's insert. The text is the suite's, byte for byte:
// lines end with CR LF, as the suite's other modules write them.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/variant.h"
#include "data/firebird/result_set.h"

namespace vestrana {

class TdmLog;
namespace fb {
class Connection;
}

// The kind of an applied change, numbered as the suite numbers them; any
// other action (Execucao) is logged as EXECUTOU with no text.
enum class TipoAtualizacao { Alteracao = 0, Inclusao = 1, Exclusao = 2, Execucao = 3 };

// One field of the change: `novo` is empty when the change did not touch it.
struct CampoAlteracao {
    std::string nome;
    fb::ColumnKind tipo = fb::ColumnKind::Text;
    Variant antigo;
    std::optional<Variant> novo;
};

// A value as the audit text shows it: "Em branco" for an untouched, null or
// empty value; integers "0"; decimals "0.00" with "."; dates DD/MM/YYYY;
// times HH:MM:SS; Booleans "True"/"False"; texts as they are.
std::string FormataValorLog(fb::ColumnKind tipo, const std::optional<Variant>& valor);

// The key line ("Old PK: ..." and/or " -> New PK: ...") for the key columns,
// labelled "PK" or "UNQ_IXU".
std::string ChaveLog(const std::vector<std::string>& colunasChave, const std::string& rotulo, TipoAtualizacao tipo,
                     const std::vector<CampoAlteracao>& campos);

struct TextoAuditoria {
    std::string acao;  // INCLUIU, ALTEROU, EXCLUIU or EXECUTOU
    std::string log;
};
// The action word and the text of a change of `tabela` (key columns read
// through the log module's catalogue queries).
TextoAuditoria MontaTextoAuditoria(TdmLog& log, const std::string& tabela, TipoAtualizacao tipo,
                                   const std::vector<CampoAlteracao>& campos);

// The change of a row as the audit describes it: every column of `tabela`
// (a result set of the table), in its order, old values from `antigo` (none
// on an insert); on an update only the columns whose value changed count as
// touched.
std::vector<CampoAlteracao> CamposDaAlteracao(const fb::ResultSet& tabela, const std::vector<Variant>* antigo,
                                              const std::map<std::string, Variant>& novos);

// Writes the audit row of a change on `conexao`, in the transaction open
// there. Nothing is written without a log module or when the database logs
// by its own triggers.
void GravaLogAlteracao(TdmLog* log, fb::Connection& conexao, const std::string& usuario, const std::string& cpf,
                       const std::string& tabela, TipoAtualizacao tipo, const std::vector<CampoAlteracao>& campos);

}  // namespace vestrana
