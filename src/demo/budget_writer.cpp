/*
 * Turns the expense lines into budget rows first and commitment rows second, each set through its
 * own BatchInsert. A line and its generated keys are matched by index, so the spread must follow
 * the order of ExpenseLines. How a line names its keys decides which columns of a commitment are
 * filled.
 */
#include "demo/budget_writer.h"

#include <string>

#include "demo/batch_insert.h"
#include "demo/journal_lines.h"

namespace vestrana::demo {

namespace {

const char* const kInsertBudgetLine =
    "INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE) VALUES (?, ?, ?, ?, ?)";
const char* const kInsertCommitment =
    "INSERT INTO DESPES (PKEMP, FICHA, CATEC, CATEC_ANT, CFPRO_ANT) VALUES (?, ?, ?, ?, ?)";

}  // namespace

void WriteBudget(fb::Connection& connection, const ExpenseSpread& spread) {
    BatchInsert budgetLines(connection, kInsertBudgetLine, kBatch);
    const auto expenses = ExpenseLines();
    for (std::size_t i = 0; i < expenses.size(); ++i) {
        const ExpenseLine& line = expenses[i];
        for (int ficha : spread.of(i).fichas)
            budgetLines.insert({ficha, line.funcao, line.subfuncao, line.catec, ModalityOf(line.catec)});
    }
    // Must come before the next BatchInsert, whose constructor starts a transaction on this same
    // connection.
    budgetLines.finish();

    BatchInsert commitments(connection, kInsertCommitment, kBatch);
    for (std::size_t i = 0; i < expenses.size(); ++i) {
        const ExpenseLine& line = expenses[i];
        const LineKeys& keys = spread.of(i);
        for (std::size_t k = 0; k < keys.empenhos.size(); ++k) {
            if (line.chaves == ExpenseKeys::ViaOldCommitment) {
                // Carried over from an earlier exercise: no budget line of
                // this one, the keys of the old layout.
                const std::string programa = std::string(line.funcao) + "." + line.subfuncao + ".0010.2001";
                commitments.insert({keys.empenhos[k], Variant(), Variant(), line.catec, programa});
            } else {
                const char* catec = line.catecEmpenho ? line.catecEmpenho : line.catec;
                commitments.insert({keys.empenhos[k], keys.fichaOf(k), catec, Variant(), Variant()});
            }
        }
    }
    commitments.finish();
}

}  // namespace vestrana::demo
