/*
 * Turns the text of a batch list into entries and finds, from the text alone, which of them cannot
 * be a database location. LeListaLote reads the file and hands its text to InterpretaListaLote,
 * which splits the lines and stores the verdict of defeitoDoLocal in each entry. A bad line does
 * not stop the read; an unreadable file or a list without entries does.
 */
#include "cli/lote/lista_lote.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "base/errors.h"
#include "base/funcoes.h"
#include "base/texto_decimal.h"

namespace vestrana::cli {

namespace {

// "inet://host[:port]/path": Firebird's URL form of a server database.
const std::regex kUrl(R"(^(inet|inet4|inet6)://([^/:]+|\[[^\]]+\])(:([0-9]{1,5}))?/(.+)$)",
                      std::regex::icase);
// Tried after kUrl has failed, to tell a malformed or foreign URL from a "host:path", which has no
// "//" right after its colon in the usual forms.
const std::regex kUrlQualquer(R"(^[A-Za-z][A-Za-z0-9]*://)");

std::string defeitoDoLocal(const std::string& local) {
    if (local.empty()) return "falta o banco de dados antes do \";\"";
    for (unsigned char c : local)
        if (c < ' ') return "o banco de dados tem um caractere de controle";
    std::smatch partes;
    if (std::regex_match(local, partes, kUrl)) {
        const long long porta = partes[4].matched ? LeInteiro(partes[4].str()).value_or(0) : 3050;
        if (porta < 1 || porta > 65535)
            return "a porta de \"" + local + "\" não é uma porta (1 a 65535)";
        return {};
    }
    if (std::regex_search(local, kUrlQualquer))
        return "\"" + local + "\" não é um endereço de banco: use inet://servidor[:porta]/caminho";
    // Only a colon that ends the text is a defect: "servidor:" lacks its path, while "/dados/a:"
    // starts with "/" and is taken as a file.
    const auto doisPontos = local.find(':');
    // "host:path" (a server); "C:\..." would be a drive, which has no place here.
    if (doisPontos != std::string::npos && local[0] != '/' && doisPontos + 1 == local.size())
        return "falta o caminho do banco depois de \"" + local + "\"";
    return {};
}

}  // namespace

std::vector<BancoDoLote> InterpretaListaLote(const std::string& texto) {
    std::vector<BancoDoLote> bancos;
    std::istringstream linhas(texto);
    std::string linha;
    // Skipped lines are counted too, so the number is the one a text editor shows.
    for (int numero = 1; std::getline(linhas, linha); ++numero) {
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        const std::string aparada = Apara(linha);
        if (aparada.empty() || aparada.front() == '#') continue;
        BancoDoLote banco;
        banco.linha = numero;
        const auto separador = aparada.find(';');
        banco.local = Apara(aparada.substr(0, separador));
        // The first ";" splits the line: "a;b;c" gives the location "a" and the label "b;c".
        if (separador != std::string::npos) banco.rotulo = Apara(aparada.substr(separador + 1));
        banco.defeito = defeitoDoLocal(banco.local);
        bancos.push_back(std::move(banco));
    }
    return bancos;
}

std::vector<BancoDoLote> LeListaLote(const std::string& arquivo) {
    std::error_code erro;
    if (!std::filesystem::is_regular_file(arquivo, erro))
        throw AppError("A lista de bancos " + arquivo + " não é um arquivo que se possa ler. Confira o caminho.");
    // Binary mode leaves the bytes as they are; the CR of a CRLF line is dropped later by
    // InterpretaListaLote.
    std::ifstream entrada(arquivo, std::ios::binary);
    std::ostringstream texto;
    texto << entrada.rdbuf();
    if (!entrada || entrada.bad())
        throw AppError("Não foi possível ler a lista de bancos " + arquivo + ". Confira o caminho do arquivo.");
    const std::vector<BancoDoLote> bancos = InterpretaListaLote(texto.str());
    if (bancos.empty())
        throw AppError("A lista de bancos " + arquivo +
                       " não tem nenhum banco: escreva um banco de dados por linha (linhas com # são comentários).");
    return bancos;
}

}  // namespace vestrana::cli
