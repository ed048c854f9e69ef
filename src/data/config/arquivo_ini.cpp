/*
 * Reads a configuration file into memory, serves and changes its values there, and writes it back
 * only when salva is called. The constructor does the checking: it refuses what is not a regular
 * text file, brings the content to UTF-8 and hands it to the INI parser. A missing file is no
 * error; le then gives the defaults.
 */
#include "data/config/arquivo_ini.h"

// Texts are UTF-8 throughout; no wide-character conversion is needed.
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <strings.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/errors.h"
#include "base/win1252.h"

namespace vestrana {

namespace fs = std::filesystem;

// Defined here so that the INI library stays out of the header.
struct ArquivoIni::Dados {
    CSimpleIniA ini{true, false, false};  // UTF-8, single keys, single-line values
};

namespace {

// Checks lead bytes and their continuation bytes. In WIN1252, "çã" is E7 E3: E7 announces two
// continuation bytes, E3 is not one, so the text is refused and gets converted. A sequence cut off
// by the end of the text is refused as well.
bool utf8Valido(const std::string& texto) {
    for (std::size_t i = 0; i < texto.size();) {
        const unsigned char c = texto[i];
        const int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || i + extra >= texto.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(texto[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// Runs on the raw bytes, before any conversion, and reports the line number of a bad section
// heading, which the parser's plain error code would not give.
void validaConteudo(const std::string& caminho, const std::string& conteudo) {
    if (conteudo.find('\0') != std::string::npos)
        throw AppError("Arquivo de configuração inválido: " + caminho + " não é um arquivo de texto.");
    std::istringstream linhas(conteudo);
    std::string linha;
    for (int numero = 1; std::getline(linhas, linha); ++numero) {
        // Carriage returns count as blanks, so files with CRLF line ends pass. Blank lines are
        // skipped here, which guarantees that the search for the last character below finds one.
        const auto inicio = linha.find_first_not_of(" \t\r");
        if (inicio == std::string::npos || linha[inicio] != '[') continue;
        const auto fim = linha.find_last_not_of(" \t\r");
        if (linha[fim] != ']')
            throw AppError("Arquivo de configuração inválido: " + caminho + ", linha " + std::to_string(numero) +
                           ": cabeçalho de seção sem \"]\".");
    }
}

}  // namespace

ArquivoIni::ArquivoIni(std::string caminho) : caminho_(std::move(caminho)), dados_(std::make_unique<Dados>()) {
    std::error_code ec;
    // The error_code overload gives false instead of throwing when the path cannot be examined.
    existe_ = fs::is_regular_file(caminho_, ec);
    // Something else of the name is no configuration to do without.
    if (!existe_ && fs::exists(caminho_, ec))
        throw AppError("O arquivo de configuração " + caminho_ + " não é um arquivo comum (é uma pasta ou um "
                       "dispositivo). Troque-o pelo arquivo de configuração da suíte.");
    if (!existe_) return;
    std::ifstream entrada(caminho_, std::ios::binary);
    if (!entrada) throw AppError("Não foi possível ler o arquivo de configuração " + caminho_ + ".");
    std::stringstream buffer;
    buffer << entrada.rdbuf();
    std::string conteudo = buffer.str();
    validaConteudo(caminho_, conteudo);
    // Files written on Windows workstations are in WIN1252.
    if (!utf8Valido(conteudo)) conteudo = Win1252ToUtf8(conteudo);
    if (dados_->ini.LoadData(conteudo) < 0)
        throw AppError("Arquivo de configuração inválido: " + caminho_ + ".");
}

// Must stay in this source file: destroying the unique_ptr needs the complete Dados type.
ArquivoIni::~ArquivoIni() = default;

std::string ArquivoIni::le(const std::string& secao, const std::string& chave, const std::string& padrao) const {
    // When the key is absent GetValue returns the default's own pointer; the returned string
    // copies it while padrao is still alive.
    return dados_->ini.GetValue(secao.c_str(), chave.c_str(), padrao.c_str());
}

void ArquivoIni::grava(const std::string& secao, const std::string& chave, const std::string& valor) {
    dados_->ini.SetValue(secao.c_str(), chave.c_str(), valor.c_str());
}

void ArquivoIni::salva() const {
    // Writes the UTF-8 text held in memory, so a file read as WIN1252 is saved as UTF-8.
    if (dados_->ini.SaveFile(caminho_.c_str()) < 0)
        throw AppError("Não foi possível gravar o arquivo de configuração " + caminho_ + ".");
}

std::string ArquivoSemCaixa(const std::string& pasta, const std::string& nome) {
    std::error_code ec;
    // An unreadable folder sets ec and gives an empty walk, so the function falls through to the
    // name as asked for.
    for (const auto& entrada : fs::directory_iterator(pasta.empty() ? "." : pasta, ec)) {
        const std::string arquivo = entrada.path().filename().string();
        // The folder and the name are joined as they are, so pasta must be empty or end with a
        // separator.
        if (strcasecmp(arquivo.c_str(), nome.c_str()) == 0) return pasta + arquivo;
    }
    return pasta + nome;
}

}  // namespace vestrana
