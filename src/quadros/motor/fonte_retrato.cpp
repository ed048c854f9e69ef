// The quick path: the journal read once per computation into a snapshot,
// every statement evaluated on it.
#include <optional>

#include "quadros/motor/avalia_consulta.h"
#include "quadros/motor/fonte_diario.h"
#include "quadros/motor/retrato_diario.h"

namespace vestrana {

namespace {

class FonteRetrato : public FonteDiario {
public:
    explicit FonteRetrato(fb::Connection& conexao) : conexao_(conexao) {}

    void preveCortes(const std::vector<Date>& cortes) override {
        cortes_.insert(cortes_.end(), cortes.begin(), cortes.end());
    }

    fb::ResultSet consulta(const ConsultaDiario& consulta) override {
        RetratoDiario& retrato = retratoPara(consulta.where);
        if (!consultas_) consultas_ = std::make_unique<AvaliaConsultas>(retrato);
        return consultas_->avalia(consulta);
    }

    Variant nomeReceita(const std::string& codigo) override {
        return retrato_ ? retrato_->nomeReceita(codigo) : NomeReceitaNoBanco(conexao_, codigo);
    }

    Variant ultimaDataDoDiario() override {
        if (!ultimaData_) ultimaData_ = UltimaDataNoBanco(conexao_);
        return *ultimaData_;
    }

    bool reaproveitaQuadros() const override { return true; }

    long long comandosProprios() const override {
        return comandosRetratosAnteriores_ + (retrato_ ? retrato_->comandos() : 0);
    }

private:
    // The snapshot holding every posting `where` can select; a statement
    // cutting at a date the snapshot lacks has a new one begun with the cuts
    // of both.
    RetratoDiario& retratoPara(const CondicaoSql& where) {
        if (!retrato_ || !retrato_->temCortes(where)) {
            where.acrescentaCortes(cortes_);
            std::optional<Date> ultimo;
            if (ultimaData_ && !ultimaData_->isNull()) ultimo = ultimaData_->asDate();
            if (retrato_) comandosRetratosAnteriores_ += retrato_->comandos();
            consultas_.reset();
            retrato_.reset();
            retrato_ = std::make_unique<RetratoDiario>(conexao_, cortes_, ultimo);
        }
        retrato_->garante(where);
        return *retrato_;
    }

    fb::Connection& conexao_;
    std::vector<Date> cortes_;
    std::unique_ptr<RetratoDiario> retrato_;
    std::unique_ptr<AvaliaConsultas> consultas_;  // of retrato_
    long long comandosRetratosAnteriores_ = 0;
    std::optional<Variant> ultimaData_;
};

}  // namespace

std::unique_ptr<FonteDiario> NovaFonteRetrato(fb::Connection& conexao) {
    return std::make_unique<FonteRetrato>(conexao);
}

}  // namespace vestrana
