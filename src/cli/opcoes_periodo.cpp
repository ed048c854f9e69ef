/*
 * Declares the options the commands share and turns their parsed values into a period and an open
 * connection. The declaring methods bind options to the fields of OpcoesPeriodo by reference, so
 * the object must outlive the parse. Validators stop malformed numbers while parsing; what they do
 * not judge, such as a date's validity or a missing period, is checked later by periodo.
 */
#include "cli/opcoes_periodo.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "base/errors.h"
#include "base/texto_utf8.h"
#include "data/acerta_contas_bancaria.h"
#include "data/classe.cadcli.h"
#include "data/config/conta_banco.h"
#include "data/config/retorna_caminho.h"
#include "errors/falha_abertura.h"
#include "quadros/unidade.h"

namespace vestrana::cli {

namespace {

void AdicionaBanco(CLI::App& comando, std::string& db) {
    comando.add_option("--db", db, "Arquivo do banco de dados (padrão: o do TAVO.INI)");
}

// Returns the option so that callers can add their own rule: required() for a quarter-only
// command, excludes() where other forms of period exist.
CLI::Option* AdicionaTrimestre(CLI::App& comando, int& trimestre) {
    return comando.add_option("--trimestre", trimestre, "Trimestre do exercício (1 a 4)")
        ->check(SoAlgarismos())
        ->check(CLI::Range(1, 4));
}

void AdicionaUnidade(CLI::App& comando, int& unidade) {
    comando.add_option("--unidade", unidade, TextoOpcaoUnidade())
        ->check(SoAlgarismos())
        ->check(CLI::IsMember({1, 1000}));
}

void AdicionaSemAcerto(CLI::App& comando, bool& semAcerto) {
    comando.add_flag("--sem-acerto", semAcerto,
                     "Não preenche antes a conta bancária dos lançamentos que só trazem a conta do XML");
}

}  // namespace

CLI::Validator SoAlgarismos() {
    // The parser would also take "0x1" or "+1" as a number.
    return CLI::Validator(
        [](const std::string& texto) {
            const bool algarismos = !texto.empty() && texto.find_first_not_of("0123456789") == std::string::npos;
            return algarismos ? std::string() : std::string("não é um número decimal");
        },
        "");
}

// A validator reports success with an empty string, so the text returned here is the error itself.
CLI::Validator NaoVazio() {
    return CLI::Validator([](const std::string& texto) { return texto.empty() ? std::string("vazio") : std::string(); },
                          "");
}

void OpcoesPeriodo::adicionaDatas(CLI::App& comando) {
    auto* ini = comando.add_option("--inicio", inicio, "Data inicial (dd/mm/aaaa)");
    auto* fimOpcao = comando.add_option("--fim", fim, "Data final (dd/mm/aaaa)");
    auto* tri = AdicionaTrimestre(comando, trimestre);
    auto* mesOpcao =
        comando.add_option("--mes", mes, "Mês do exercício (1 a 12), do dia 1 ao último dia do mês; nunca publicado")
            ->check(SoAlgarismos())
            ->check(CLI::Range(1, 12));
    // needs() works one way only, so both calls are necessary to make each date require the other.
    ini->needs(fimOpcao);
    fimOpcao->needs(ini);
    // Quarter, month and dates shut each other out. Giving none of them passes the parser and is
    // refused in periodo.
    tri->excludes(ini)->excludes(fimOpcao)->excludes(mesOpcao);
    mesOpcao->excludes(ini)->excludes(fimOpcao);
}

void OpcoesPeriodo::adiciona(CLI::App& comando, bool comUnidade) {
    AdicionaBanco(comando, db);
    adicionaDatas(comando);
    // Without the unit the command also gets no --sem-acerto; both fields then keep their
    // defaults, 1 and false.
    if (!comUnidade) return;
    AdicionaUnidade(comando, unidade);
    AdicionaSemAcerto(comando, semAcerto);
}

void OpcoesPeriodo::adicionaSemBanco(CLI::App& comando) {
    adicionaDatas(comando);
    AdicionaUnidade(comando, unidade);
    AdicionaSemAcerto(comando, semAcerto);
}

void OpcoesPeriodo::adicionaSoTrimestre(CLI::App& comando) {
    AdicionaBanco(comando, db);
    // Being required and at least 1, the quarter makes periodo take its first branch.
    AdicionaTrimestre(comando, trimestre)->required();
    AdicionaUnidade(comando, unidade);
    AdicionaSemAcerto(comando, semAcerto);
}

void OpcoesPeriodo::acertaContas(fb::Connection& conexao, Ui& ui) const {
    if (!semAcerto) {
        const ResultadoAcertoContas r = AcertaContasBancarias(conexao, ui);
        // Says nothing when no line was filled; the notice goes to standard error so that it does
        // not mix with results on standard output.
        if (r.linhasAcertadas > 0)
            std::cerr << "Lançamentos que receberam a conta bancária antes do cálculo: " << r.linhasAcertadas << "\n";
        return;
    }
    // Only counts the lines; the filling is left undone on this path.
    const long long pendentes = LancamentosAAcertar(conexao);
    if (pendentes > 0)
        std::cerr << "Aviso: " << pendentes
                  << " lançamento(s) de bancos ainda sem a conta bancária que o módulo preencheria (--sem-acerto); "
                     "os valores podem diferir dos do módulo.\n";
}

std::unique_ptr<fb::Connection> OpcoesPeriodo::abreBanco() const {
    std::string database = db;
    if (database.empty()) {
        const ConexaoConfigurada configurada = ConfiguraConexao();
        if (!configurada.alcancavel) {
            // Why it could not be opened (no file, the account, the server), and where the name came from.
            try {
                // Tries the unreachable database anyway, since the attempt yields the specific
                // error. If it does open this time, that connection is used.
                return AbreBanco(ParametrosConexao(configurada.database, CarregaContaBanco()));
            } catch (const AppError& erro) {
                std::string texto = erro.what();
                // The note goes at the end of the message's first line, "A\nB" becoming "A
                // (...)\nB"; without a line break, find gives npos and min turns it into the end
                // of the text.
                texto.insert(std::min(texto.find('\n'), texto.size()),
                             " (o banco que o TAVO.INI indica: " + configurada.database + ")");
                throw AppError(texto);
            }
        }
        database = configurada.database;
    } else if (!std::filesystem::exists(database) && database.find(':') == std::string::npos) {
        // Only a name without ":" is checked on the local disk. One such as
        // "servidor:/dados/SANTOS.FDB" may be on a server, so its check is left to the opening.
        throw AppError(kMensagemBaseNaoEncontrada + std::string(" (") + database + ")");
    }
    return AbreBanco(ParametrosConexao(database, CarregaContaBanco()));
}

Date DataInformada(const std::string& texto) {
    const auto data = Date::parse(texto);
    if (!data) throw AppError("Data inválida: \"" + TextoParaMensagem(texto) + "\". Informe a data como dd/mm/aaaa.");
    return *data;
}

PeriodoQuadro OpcoesPeriodo::periodo(fb::Connection& conexao) const {
    // The exercise is read from the database even when two dates are given, so a connection is
    // needed for every form of period.
    const std::string exercicio = TCadCli(conexao, -1).Exercicio();
    const int grUnidIndex = Unidade::DoDivisor(unidade).indice();
    // 0 means not given, which is unambiguous because the validators accept quarters and months
    // from 1 up.
    if (trimestre > 0) return PeriodoQuadro::DoTrimestre(exercicio, Trimestre(trimestre), grUnidIndex);
    if (mes > 0) return PeriodoQuadro::DaEscolha(exercicio, PeriodoEscolhido::DoMes(mes), grUnidIndex);
    PeriodoQuadro periodo;
    periodo.anoExercicio = exercicio;
    periodo.grUnidIndex = grUnidIndex;
    // Testing the first date is enough, as the parser accepts neither without the other.
    if (!inicio.empty()) {
        periodo.inicio = DataInformada(inicio);
        periodo.fim = DataInformada(fim);
        // Equal dates pass and give a period of one day.
        if (periodo.fim < periodo.inicio) throw AppError("A data final é anterior à data inicial.");
    } else {
        throw AppError("Informe o período: --trimestre N, --mes N ou --inicio dd/mm/aaaa --fim dd/mm/aaaa.");
    }
    return periodo;
}

std::string TextoOpcaoUnidade() {
    std::string texto = "Unidade dos valores:";
    // The index picks the joiner: 0 gets a blank and any other " ou ", so the text reads well as
    // long as the unit of index 0 comes first.
    for (const Unidade& unidade : kUnidades)
        texto += (unidade.indice() ? " ou " : " ") + std::to_string(unidade.divisor()) + " (" + unidade.texto() + ")";
    return texto;
}

// The parser leaves `motor` untouched when the option is absent, so the caller's initial value is
// the default. The accepted words come from TextoDoMotor, which keeps them equal to the engine's
// own names.
void AdicionaOpcaoMotor(CLI::App& comando, std::string& motor) {
    comando
        .add_option("--motor", motor,
                    "memoria ou sql")
        ->check(CLI::IsMember({TextoDoMotor(Motor::Memoria), TextoDoMotor(Motor::Sql)}));
}

}  // namespace vestrana::cli
