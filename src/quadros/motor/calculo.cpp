#include "quadros/motor/calculo.h"

#include <algorithm>
#include <map>
#include <optional>

#include "base/errors.h"
#include "data/config/configuracao_implantacao.h"
#include "quadros/motor/avalia_consulta.h"
#include "quadros/motor/retrato_diario.h"

namespace vestrana {

namespace {

// A new dataset with the rows, definitions and order of `origem`.
std::unique_ptr<DataSet> copia(const DataSet& origem) {
    auto cds = std::make_unique<DataSet>();
    cds->copyFrom(origem);
    cds->setIndexFieldNames(origem.indexFieldNames());
    cds->first();
    return cds;
}

std::string chaveDosParametros(const std::string& qual, const RunParameters& p) {
    return qual + '\x1f' + p.AnoExercicio + '\x1f' + p.DataIniSQL + '\x1f' + p.DataFimSQL + '\x1f' +
           std::to_string(p.DivisorUnidade);
}

}  // namespace

struct Calculo::Estado {
    fb::Connection& conexao;
    Motor motor;
    std::vector<Date> cortes;
    std::unique_ptr<RetratoDiario> retrato;
    long long comandosRetratosAnteriores = 0;
    std::map<std::string, std::unique_ptr<DataSet>> quadros;
    std::optional<Variant> ultimaData;

    // The snapshot holding every posting `where` can select; a statement
    // cutting at a date the snapshot lacks has a new one begun with the cuts
    // of both.
    RetratoDiario& retratoPara(const CondicaoSql& where) {
        if (!retrato || !retrato->temCortes(where)) {
            where.acrescentaCortes(cortes);
            std::optional<Date> ultimo;
            if (ultimaData && !ultimaData->isNull()) ultimo = ultimaData->asDate();
            if (retrato) comandosRetratosAnteriores += retrato->comandos();
            retrato.reset();
            retrato = std::make_unique<RetratoDiario>(conexao, cortes, ultimo);
        }
        retrato->garante(where);
        return *retrato;
    }
};

Motor MotorDoTexto(const std::string& texto) {
    if (texto == "memoria") return Motor::Memoria;
    if (texto == "sql") return Motor::Sql;
    throw AppError("Motor de cálculo desconhecido: \"" + texto + "\" (use memoria ou sql)");
}

std::string TextoDoMotor(Motor motor) { return motor == Motor::Memoria ? "memoria" : "sql"; }

Motor MotorConfigurado() {
    const auto texto = LeConfiguracaoImplantacao({"VESTRANA_MOTOR_CALCULO", "calculo", "motor"});
    return texto ? MotorDoTexto(*texto) : Motor::Memoria;
}

Calculo::Calculo(fb::Connection& conexao, Motor motor)
    : estado_(std::make_shared<Estado>(Estado{conexao, motor, {}, {}, 0, {}, {}})) {}

fb::Connection& Calculo::conexao() const { return estado_->conexao; }

void Calculo::preveParametros(const RunParameters& parametros) const {
    std::vector<Date>& cortes = estado_->cortes;
    AteData(parametros.DataFimSQL).acrescentaCortes(cortes);
    const std::string& ano = parametros.AnoExercicio;
    if (ano.size() == 4 && std::all_of(ano.begin(), ano.end(), [](unsigned char c) { return std::isdigit(c); }))
        AteData("'31.01." + ano + "'").acrescentaCortes(cortes);
}

fb::ResultSet Calculo::consulta(const ConsultaDiario& consulta) const {
    if (estado_->motor == Motor::Sql) return estado_->conexao.query(consulta.sql());
    return AvaliaConsulta(consulta, estado_->retratoPara(consulta.where));
}

Variant Calculo::nomeReceita(const std::string& codigo) const {
    if (estado_->motor == Motor::Memoria && estado_->retrato) return estado_->retrato->nomeReceita(codigo);
    const fb::ResultSet busca =
        estado_->conexao.query("SELECT NOMRE FROM RECTAB WHERE CODRENUMERO = ?", {codigo});
    return busca.empty() ? Variant() : busca.rows[0][0];
}

std::unique_ptr<DataSet> Calculo::quadroBase(const std::string& qual, const RunParameters& parametros,
                                             const std::function<void(DataSet&)>& gera) const {
    auto novo = std::make_unique<DataSet>();
    if (estado_->motor == Motor::Sql) {
        gera(*novo);
        return novo;
    }
    auto& guardado = estado_->quadros[chaveDosParametros(qual, parametros)];
    if (!guardado) {
        gera(*novo);
        guardado = std::move(novo);
    }
    return copia(*guardado);
}

long long Calculo::comandosDoRetrato() const {
    const Estado& e = *estado_;
    return e.comandosRetratosAnteriores + (e.retrato ? e.retrato->comandos() : 0);
}

Variant Calculo::ultimaDataDoDiario() const {
    if (estado_->motor == Motor::Memoria && estado_->ultimaData) return *estado_->ultimaData;
    const fb::ResultSet rs = estado_->conexao.query("SELECT MAX(DATAE) AS \"DATA\" FROM CONDIA_TCE");
    Variant data = rs.rows.empty() ? Variant() : rs.rows[0][0];
    estado_->ultimaData = data;
    return data;
}

}  // namespace vestrana
