// The designed path: every statement runs in the database, nothing kept.
#include "quadros/motor/fonte_diario.h"

namespace vestrana {

namespace {

// Sends each statement's own SQL to the caller's connection and keeps no rows, so a repeated
// request is a new query and sees what that connection's transaction sees.
class FonteSql : public FonteDiario {
public:
    explicit FonteSql(fb::Connection& conexao) : conexao_(conexao) {}

    // Nothing to prepare: there is no shared reading for the cuts to bound.
    void preveCortes(const std::vector<Date>&) override {}
    fb::ResultSet consulta(const ConsultaDiario& consulta) override { return conexao_.query(consulta.sql()); }
    Variant nomeReceita(const std::string& codigo) override { return NomeReceitaNoBanco(conexao_, codigo); }
    Variant ultimaDataDoDiario() override { return UltimaDataNoBanco(conexao_); }
    bool reaproveitaQuadros() const override { return false; }
    long long comandosProprios() const override { return 0; }

private:
    fb::Connection& conexao_;
};

}  // namespace

std::unique_ptr<FonteDiario> NovaFonteSql(fb::Connection& conexao) { return std::make_unique<FonteSql>(conexao); }

}  // namespace vestrana
