#pragma once
// The windows' tests' surroundings: a database with an entity of exercise
// 2026 and a posted first quarter, the executable in a folder of its own
// (where TAVO.INI is looked for), and the data module and the windows'
// context on it, opened when first asked for.
#include <gtest/gtest.h>

#include <memory>

#include "app/contexto_janelas.h"
#include "base/environment.h"
#include "data/BaseDados.h"
#include "quadros/motor/calculo.h"
#include "support/journal_fixture.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana::test {

class JanelasTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EntidadeComQuadro1NoPrimeiroTrimestre(db);
        db.connection().close();
        ambiente.exePath = instalacao.file("vestrana");
        Environment::install(&ambiente);
    }
    void TearDown() override {
        contexto_.reset();
        dm.reset();
        Environment::install(nullptr);
    }

    Tdm& abreTdm() {
        if (!dm) dm = std::make_unique<Tdm>(db.params(), db.folder() + "/", ui);
        return *dm;
    }
    ContextoJanelas& contexto() {
        if (!contexto_) contexto_ = std::make_unique<ContextoJanelas>(abreTdm(), Motor::Memoria);
        return *contexto_;
    }

    test::TestDatabase db;
    test::TemporaryFolder instalacao;
    FakeEnvironment ambiente;
    test::ScriptedUi ui;
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<ContextoJanelas> contexto_;
};

}  // namespace vestrana::test
