/*
 * Passes journal statements to the chosen source and keeps finished base quadros for reuse. All of
 * it lives in one shared Estado, which is why const methods can fill caches and copies of a
 * Calculo see each other's results. preveParametros should run before the first consulta: with the
 * snapshot source, a statement cutting at a date not foreseen has the journal read again.
 */
#include "quadros/motor/calculo.h"

#include <map>
#include <optional>

#include "base/errors.h"
#include "base/funcoes.h"
#include "data/config/configuracao_implantacao.h"
#include "quadros/colunas_do_diario.h"
#include "quadros/motor/fonte_diario.h"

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

// Whatever parameter changes a base quadro must be part of this key, or a later request would get
// the result of another value.
std::string chaveDosParametros(const std::string& qual, const RunParameters& p) {
    return qual + '\x1f' + p.AnoExercicio + '\x1f' + p.DataIni.toIso() + '\x1f' + p.DataFim.toIso() + '\x1f' +
           std::to_string(p.DivisorUnidade);
}

// The text without its trailing blanks.
void aparaFinal(Variant& valor) {
    // Other kinds and nulls pass untouched, and a text is rebuilt only when it ends in a blank.
    const auto* texto = std::get_if<std::string>(&valor.storage());
    if (texto && texto->ends_with(' ')) valor = Variant(std::string(SemBrancosFinais(*texto)));
}

}  // namespace

// The connection is held by reference, so it must outlive every copy of the Calculo.
struct Calculo::Estado {
    fb::Connection& conexao;
    std::unique_ptr<FonteDiario> fonte;
    std::map<std::string, std::unique_ptr<DataSet>> quadros;
    // Empty until first asked for, which tells columns not yet checked from a check that found
    // nothing.
    std::optional<std::vector<std::string>> avisosDasColunas;
};

Motor MotorDoTexto(const std::string& texto) {
    if (texto == "memoria") return Motor::Memoria;
    if (texto == "sql") return Motor::Sql;
    throw AppError("Motor de cálculo desconhecido: \"" + texto + "\" (use memoria ou sql)");
}

std::string TextoDoMotor(Motor motor) { return motor == Motor::Memoria ? "memoria" : "sql"; }

// A setting with an unknown name throws; only an absent one falls back to memoria.
Motor MotorConfigurado() {
    const auto texto = LeConfiguracaoImplantacao({"VESTRANA_MOTOR_CALCULO", "calculo", "motor"});
    return texto ? MotorDoTexto(*texto) : Motor::Memoria;
}

Calculo::Calculo(fb::Connection& conexao, Motor motor)
    : estado_(std::make_shared<Estado>(
          Estado{conexao, motor == Motor::Memoria ? NovaFonteRetrato(conexao) : NovaFonteSql(conexao), {}})) {}

fb::Connection& Calculo::conexao() const { return estado_->conexao; }

void Calculo::preveParametros(const RunParameters& parametros) const {
    std::vector<Date> cortes{parametros.DataFim};
    // Quadro 5.1's opening balance is cut at 31 January of the exercise.
    if (const std::optional<int> ano = parametros.ano()) cortes.push_back({*ano, 1, 31});
    estado_->fonte->preveCortes(cortes);
}

fb::ResultSet Calculo::consulta(const ConsultaDiario& consulta) const {
    fb::ResultSet linhas = estado_->fonte->consulta(consulta);
    for (auto& linha : linhas.rows)
        for (Variant& valor : linha) aparaFinal(valor);
    return linhas;
}

Variant Calculo::nomeReceita(const std::string& codigo) const {
    Variant nome = estado_->fonte->nomeReceita(codigo);
    aparaFinal(nome);
    return nome;
}

std::unique_ptr<DataSet> Calculo::quadroBase(const std::string& qual, const RunParameters& parametros,
                                             const std::function<void(DataSet&)>& gera) const {
    auto novo = std::make_unique<DataSet>();
    if (!estado_->fonte->reaproveitaQuadros()) {
        gera(*novo);
        return novo;
    }
    // The entry is created before gera runs. If gera throws, it stays null and the next request
    // computes again.
    auto& guardado = estado_->quadros[chaveDosParametros(qual, parametros)];
    if (!guardado) {
        gera(*novo);
        guardado = std::move(novo);
    }
    // The first caller gets a copy too, so changes made to a returned dataset do not reach the
    // stored one.
    return copia(*guardado);
}

long long Calculo::comandosDoRetrato() const { return estado_->fonte->comandosProprios(); }

Variant Calculo::ultimaDataDoDiario() const { return estado_->fonte->ultimaDataDoDiario(); }

const std::vector<std::string>& Calculo::avisosDasColunas() const {
    if (!estado_->avisosDasColunas) estado_->avisosDasColunas = ColunasQueOsComandosNaoEncontram(estado_->conexao);
    return *estado_->avisosDasColunas;
}

Variant Calculo::ultimaDataDoExercicio(int ano) const {
    // The journal's last posting is the exercise's own unless it is of a
    // later year; only then is the exercise asked for.
    const Variant ultima = ultimaDataDoDiario();
    if (ultima.isNull()) return ultima;
    const int anoDaUltima = ultima.asDate().year;
    if (anoDaUltima == ano) return ultima;
    // With the last posting in 2023, exercise 2024 has none, 2023 has its answer already, and 2022
    // needs the query below.
    if (anoDaUltima < ano) return Variant();
    return UltimaDataNoExercicio(estado_->conexao, ano);
}

}  // namespace vestrana
