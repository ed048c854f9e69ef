/*
 * Puts the parser's help and errors into Portuguese. For the help, one formatter with translated
 * labels is shared by the application and, recursively, its commands. For an error, the
 * exception's type chooses the sentence, the option's name is cut out of the English message, and
 * the option is then looked up in the command tree to quote its description. The patterns searched
 * for here therefore depend on the wording of CLI11's messages.
 */
#include "cli/erros_opcoes.h"

#include <fmt/ranges.h>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>

#include "base/texto_utf8.h"
#include "cli/codigos_saida.h"

namespace vestrana::cli {

namespace {

// Starts with a blank because it is appended directly after a sentence's full stop.
const char* const kVejaAjuda = " Veja as opções com --help.";

// Replaces whole words only. `de` is used as a regular expression and `para` as a replacement
// format, so neither may contain characters special to them, such as "(" or "$".
std::string Substitui(std::string texto, const std::string& de, const std::string& para) {
    return std::regex_replace(texto, std::regex("\\b" + de + "\\b"), para);
}

// "TEXT:{json,csv}" and "INT in [1 - 4]" as the help shows them.
std::string TipoEmPortugues(std::string tipo) {
    // Whole-word matching keeps these steps from disturbing one another: INT is not found inside
    // UINT or INTEIRO. "INT in [1 - 4]" becomes "INTEIRO em [1 - 4]".
    tipo = Substitui(tipo, "TEXT", "TEXTO");
    tipo = Substitui(tipo, "UINT", "INTEIRO");
    tipo = Substitui(tipo, "INT", "INTEIRO");
    tipo = Substitui(tipo, "FLOAT", "NÚMERO");
    return Substitui(tipo, "in", "em");
}

// The option column of the help with its value types in Portuguese.
class FormatadorPortugues : public CLI::Formatter {
public:
    std::string make_option_opts(const CLI::Option* opcao) const override {
        return TipoEmPortugues(CLI::Formatter::make_option_opts(opcao));
    }
};

void TraduzOpcoes(CLI::App& app, const std::shared_ptr<FormatadorPortugues>& formatador) {
    app.formatter(formatador);
    // Replaces the parser's own help flag, and comes before the loop so that the new flag is put
    // in the "Opções" group as well.
    app.set_help_flag("-h,--help", "Mostra esta ajuda e termina");
    for (CLI::Option* opcao : app.get_options()) opcao->group("Opções");
    // With an empty filter get_subcommands gives every registered command; without an argument it
    // gives only those found on the command line.
    for (CLI::App* comando : app.get_subcommands({})) {
        comando->group("Comandos");
        TraduzOpcoes(*comando, formatador);
    }
}

// The option a parser message starts with ("--db: ..."), or empty.
std::string OpcaoDaMensagem(const std::string& mensagem) {
    // "--db: ..." gives "--db" and "numero is required" gives "numero". A plain first word matches
    // too, so "A subcommand is required" gives "A", which callers must not take for an option.
    std::smatch m;
    if (std::regex_search(mensagem, m, std::regex("^(-{1,2}[\\w-]+|\\w+)\\b"))) return m[1];
    return {};
}

// Looks in the application's own options, then in the commands given, then in all registered ones,
// and gives the first match or null.
const CLI::Option* BuscaOpcao(const CLI::App& app, const std::string& nome) {
    if (const CLI::Option* opcao = app.get_option_no_throw(nome)) return opcao;
    // The command given first: commands share option names (--saida).
    for (const CLI::App* comando : app.get_subcommands())
        if (const CLI::Option* opcao = BuscaOpcao(*comando, nome)) return opcao;
    // Reached when no command given has the option.
    for (const CLI::App* comando : app.get_subcommands({}))
        if (const CLI::Option* opcao = BuscaOpcao(*comando, nome)) return opcao;
    return nullptr;
}

// What the option expects, from its help line.
std::string Esperado(const CLI::App& app, const std::string& nome) {
    // An unknown option or one without a description gives an empty text, so callers can append
    // the result without a test.
    const CLI::Option* opcao = BuscaOpcao(app, nome);
    if (!opcao || opcao->get_description().empty()) return {};
    return " Esperado: " + opcao->get_description() + ".";
}

// The text after the last blank of a message ("--a requires --b" gives "--b").
std::string UltimaPalavra(const std::string& mensagem) { return mensagem.substr(mensagem.find_last_of(' ') + 1); }

// The arguments the parser did not expect, in the order they were given
// (its message lists them last first).
std::string NaoEsperados(const std::string& mensagem) {
    // The list follows the first ": " of the message. Joining it from the end turns "...: b a"
    // into "a b".
    std::istringstream lista(mensagem.substr(mensagem.find(": ") + 2));
    std::vector<std::string> argumentos{std::istream_iterator<std::string>(lista), {}};
    return fmt::format("{}", fmt::join(argumentos.rbegin(), argumentos.rend(), " "));
}

}  // namespace

void AjudaEmPortugues(CLI::App& app) {
    auto formatador = std::make_shared<FormatadorPortugues>();
    const std::pair<const char*, const char*> rotulos[] = {
        {"Usage", "Uso"},           {"OPTIONS", "OPÇÕES"},      {"SUBCOMMAND", "COMANDO"},
        {"SUBCOMMANDS", "COMANDOS"}, {"Positionals", "Argumentos"}, {"REQUIRED", "OBRIGATÓRIO"},
        {"Needs", "Exige"},          {"Excludes", "Exclui"},     {"Env", "Variável"}};
    // The first of each pair is the key under which the formatter looks up its label, so it has to
    // match the library's spelling exactly.
    for (const auto& [de, para] : rotulos) formatador->label(de, para);
    TraduzOpcoes(app, formatador);
    // The same exit codes for every command.
    app.footer(kTextoCodigosSaida);
    for (CLI::App* comando : app.get_subcommands({})) comando->footer(kTextoCodigosSaida);
}

std::string TraduzErroOpcao(const CLI::App& app, const CLI::ParseError& erro) {
    const std::string mensagem = erro.what();
    const std::string opcao = OpcaoDaMensagem(mensagem);
    if (dynamic_cast<const CLI::ExtrasError*>(&erro))
        return "Opção ou argumento desconhecido: " + TextoParaMensagem(NaoEsperados(mensagem)) + "." + kVejaAjuda;
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&erro)) {
        // "--x: At Most 1 required but received 2": the option was given twice.
        if (mensagem.find("At Most") != std::string::npos)
            return "A opção " + opcao + " foi informada mais de uma vez: informe-a uma só vez." + kVejaAjuda;
        // Other mismatches are told as a missing value, as when --db ends the command line with
        // nothing after it.
        return "Falta o valor da opção " + opcao + "." + Esperado(app, opcao);
    }
    if (dynamic_cast<const CLI::ValidationError*>(&erro) || dynamic_cast<const CLI::ConversionError*>(&erro)) {
        std::smatch m;
        std::string nome = opcao;
        // The name is not always first: "Could not convert: --a = x" would give "Could". The first
        // dashed word anywhere is taken instead, and a message without one, about a positional
        // argument, keeps its leading word.
        if (std::regex_search(mensagem, m, std::regex("(-{1,2}[\\w-]+)"))) nome = m[1];
        return "Valor inválido para a opção " + nome + "." + Esperado(app, nome);
    }
    if (dynamic_cast<const CLI::RequiresError*>(&erro))
        return "A opção " + opcao + " exige também a opção " + UltimaPalavra(mensagem) + "." + kVejaAjuda;
    if (dynamic_cast<const CLI::ExcludesError*>(&erro))
        return "As opções " + opcao + " e " + UltimaPalavra(mensagem) +
               " não podem ser usadas juntas: informe só uma delas.";
    if (dynamic_cast<const CLI::RequiredError*>(&erro)) {
        // Tested before `opcao` is used, because for this message it holds only "A". The names
        // listed come from the registered commands, so a new command appears here by itself.
        if (mensagem.rfind("A subcommand", 0) == 0) {
            std::vector<std::string> comandos;
            for (const CLI::App* comando : app.get_subcommands({})) comandos.push_back(comando->get_name());
            return fmt::format("Informe um dos comandos: {}.{}", fmt::join(comandos, ", "), kVejaAjuda);
        }
        // A name without a leading dash is a positional argument, such as numero, and is called an
        // argument in the sentence.
        if (opcao.rfind('-', 0) != 0) return "Falta informar o argumento " + opcao + "." + Esperado(app, opcao) + kVejaAjuda;
        return "Falta informar a opção " + opcao + "." + Esperado(app, opcao) + kVejaAjuda;
    }
    // An error of another type keeps the parser's English message on a second line, so its detail
    // is not lost.
    return "Linha de comando inválida." + std::string(kVejaAjuda) + "\n" + mensagem;
}

}  // namespace vestrana::cli
