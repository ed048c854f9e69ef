// Cancelling one task's database work: the statement its connection runs
// stops, its next ones are refused and its transaction rolls back, while the
// other connections of the process go on.
#include <gtest/gtest.h>

#include <ibase.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "data/firebird/cancellation.h"
#include "data/firebird/canceller.h"
#include "data/firebird/connection.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

// What the update on `conexao` under `cancelador` ended with: "" when it
// ran, "cancelada", or the error's text.
std::string Atualiza(fb::Connection& conexao, std::shared_ptr<fb::Canceller> cancelador, const char* nome) {
    const fb::CancellationScope escopo(std::move(cancelador));
    try {
        conexao.execute("UPDATE RECTAB SET NOMRE = ?", {Variant(nome)});
        return "";
    } catch (const fb::Error& e) {
        return e.hasCode(isc_cancelled) ? "cancelada" : e.what();
    }
}

class CancellerTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (1, '1112.50.01.00', 'IPTU')");
        a.open(db.params());
        b.open(db.params());
    }

    std::string nome() { return db.connection().query("SELECT NOMRE FROM RECTAB").rows.at(0).at(0).asString(); }

    test::TestDatabase db;
    fb::Connection a;
    fb::Connection b;
};

TEST_F(CancellerTest, OnlyTheTasksWaitingStatementStopsAndItsConnectionServesTheNextTask) {
    db.connection().startTransaction();
    db.connection().execute("UPDATE RECTAB SET NOMRE = 'RETIDA'");
    auto cancelador = std::make_shared<fb::Canceller>();
    auto tarefaA = std::async(std::launch::async, [&] { return Atualiza(a, cancelador, "A"); });
    auto tarefaB = std::async(std::launch::async, [&] { return Atualiza(b, std::make_shared<fb::Canceller>(), "B"); });
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (test::ReescritasEmEspera(db.params()) < 2 && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(test::ReescritasEmEspera(db.params()), 2);

    cancelador->cancel();
    EXPECT_EQ(tarefaA.get(), "cancelada");
    EXPECT_EQ(tarefaB.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    EXPECT_FALSE(fb::operationsCancelled());
    db.connection().rollback();
    EXPECT_EQ(tarefaB.get(), "");
    EXPECT_EQ(nome(), "B");

    // The cancelled task's connection runs the next task's statements, and
    // those outside any task.
    EXPECT_EQ(Atualiza(a, std::make_shared<fb::Canceller>(), "A2"), "");
    EXPECT_EQ(a.query("SELECT NOMRE FROM RECTAB").rows.at(0).at(0).asString(), "A2");
}

TEST_F(CancellerTest, ACancelledTaskStartsNoStatementAndItsTransactionRollsBackOnClose) {
    auto cancelador = std::make_shared<fb::Canceller>();
    {
        const fb::CancellationScope escopo(cancelador);
        a.startTransaction();
        a.execute("UPDATE RECTAB SET NOMRE = 'PELA METADE'");
        cancelador->cancel();  // between two statements
        try {
            a.execute("UPDATE RECTAB SET CODRE = '9999.99.99.00'");
            ADD_FAILURE() << "a statement ran after the cancellation";
        } catch (const fb::Error& e) {
            EXPECT_TRUE(e.hasCode(isc_cancelled)) << e.what();
        }
    }
    a.close();
    EXPECT_EQ(nome(), "IPTU");
    // Its cancellation reaches no one else.
    b.execute("UPDATE RECTAB SET NOMRE = 'DEPOIS'");
    EXPECT_EQ(nome(), "DEPOIS");
}

TEST_F(CancellerTest, ACancelPressedAsTheTaskEndedReachesNothing) {
    auto cancelador = std::make_shared<fb::Canceller>();
    EXPECT_EQ(Atualiza(a, cancelador, "A"), "");
    cancelador->cancel();
    EXPECT_FALSE(cancelador->cancelled());
    // Nothing was left on the connection for its next statement.
    EXPECT_EQ(Atualiza(a, std::make_shared<fb::Canceller>(), "A2"), "");
    a.startTransaction();
    a.execute("UPDATE RECTAB SET NOMRE = 'A3'");
    a.close();
    EXPECT_EQ(nome(), "A3");
}

}  // namespace
}  // namespace vestrana
