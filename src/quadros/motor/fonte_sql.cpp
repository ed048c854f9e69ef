// The designed path: every statement runs in the database, nothing kept.
// The statements of a computation run in one read-only snapshot transaction
// of a connection of their own, begun at the first of them (after the
// print's own writes), so that they see one state of the journal: in a
// read-committed transaction a statement reading while a writer commits may
// see part of its transaction. A caller in a transaction of its own is read
// in that one.
#include "quadros/motor/fonte_diario.h"

namespace vestrana {

namespace {

class FonteSql : public FonteDiario {
public:
    explicit FonteSql(fb::Connection& conexao) : conexao_(conexao) {}

    ~FonteSql() override {
        try {
            propria_.close();  // commits the read-only transaction
        } catch (...) {
            // Nothing was written; a failure to end the reading loses nothing.
        }
    }

    void preveCortes(const std::vector<Date>&) override {}
    fb::ResultSet consulta(const ConsultaDiario& consulta) override { return leitura().query(consulta.sql()); }
    Variant nomeReceita(const std::string& codigo) override { return NomeReceitaNoBanco(leitura(), codigo); }
    Variant ultimaDataDoDiario() override { return UltimaDataNoBanco(conexao_); }
    bool reaproveitaQuadros() const override { return false; }
    long long comandosProprios() const override { return propria_.statementCount(); }

private:
    fb::Connection& leitura() {
        if (propria_.isOpen()) return propria_;
        if (conexao_.inTransaction()) return conexao_;
        propria_.open(conexao_.params());
        propria_.startReadOnlySnapshot();
        return propria_;
    }

    fb::Connection& conexao_;
    fb::Connection propria_;
};

}  // namespace

std::unique_ptr<FonteDiario> NovaFonteSql(fb::Connection& conexao) { return std::make_unique<FonteSql>(conexao); }

}  // namespace vestrana
