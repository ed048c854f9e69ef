/*
 * Chooses between the INI file in the executable's folder and a per-user copy, which it creates on
 * first use. The shared file is read first because its TERMINAL_SERVICES key selects the mode.
 * Without APPDATA, or when the copy cannot be made, the executable's folder is used.
 * AbreArquivoTavoIni opens the file in whichever folder was chosen.
 */
#include "data/config/localiza_arquivo_ini.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/funcoes.h"
#include "data/config/arquivo_ini.h"

namespace vestrana {

namespace fs = std::filesystem;

namespace {

std::string apara(std::string texto) {
    const auto inicio = texto.find_first_not_of(" \t\r\n");
    if (inicio == std::string::npos) return {};
    const auto fim = texto.find_last_not_of(" \t\r\n");
    return texto.substr(inicio, fim - inicio + 1);
}

// The folder that contains the executable's folder, blanks made "_"; empty
// when the path is too short.
std::string pastaDaCidade(const std::string& pastaExecutavel) {
    std::string caminho = pastaExecutavel;
    std::replace(caminho.begin(), caminho.end(), ' ', '_');
    caminho = apara(caminho);
    std::vector<std::string> partes;
    std::string parte;
    for (char c : caminho) {
        if (c == '/' || c == '\\') {
            partes.push_back(parte);
            parte.clear();
        } else {
            parte += c;
        }
    }
    // With a path that ends in a separator this last part is empty, which is why the third from
    // the end is wanted: "/srv/Campo Belo/Exes/" splits into "", "srv", "Campo_Belo", "Exes", ""
    // and gives "Campo_Belo". Without the final separator the result would be "srv".
    partes.push_back(parte);
    if (partes.size() <= 2) return {};
    return apara(partes[partes.size() - 3]);
}

std::string pastaPorUsuario(const std::string& appData, const std::string& pastaExecutavel, bool comCidade) {
    // The separator follows the style of APPDATA, so that the path does not mix both kinds.
    const std::string sep = appData.find('/') != std::string::npos ? "/" : "\\";
    std::string pasta = appData + sep + "Vorantis" + sep;
    if (comCidade) {
        const std::string cidade = pastaDaCidade(pastaExecutavel);
        if (!cidade.empty()) pasta += cidade + sep;
    }
    return pasta + "TAVO_8" + sep;
}

}  // namespace

std::string LocalizaArquivoIni(const std::string& nomeArquivo, const Environment& ambiente) {
    const std::string pastaExecutavel = ambiente.executableFolder();
    const ArquivoIni ini(ArquivoSemCaixa(pastaExecutavel, nomeArquivo));
    // The default "N" means that a missing file or key selects the shared folder.
    const bool terminalServices = apara(ini.le("TAVO", "TERMINAL_SERVICES", "N")) == "S";
    if (!terminalServices) return pastaExecutavel;

    const bool chaveCidade = apara(ini.le("TAVO", "TERMINAL_SERVICES_INSTALL_VORANTIS_CIDADE_TAVO_EXES", "N")) == "S";
    const std::string appData = apara(ambiente.variable("APPDATA").value_or(""));
    if (appData.empty()) return pastaExecutavel;
    const bool dominioCidade = Maiusculas(apara(ambiente.variable("USERDOMAIN").value_or(""))) == "VUZEVAZUDI";
    // Either condition adds the city level: APPDATA "/home/u/cfg" gives
    // "/home/u/cfg/Vorantis/Campo_Belo/TAVO_8/", and without it "/home/u/cfg/Vorantis/TAVO_8/".
    const std::string candidata = pastaPorUsuario(appData, pastaExecutavel, dominioCidade || chaveCidade);

    std::error_code ec;
    const std::string copia = ArquivoSemCaixa(candidata, nomeArquivo);
    // An existing copy is never overwritten, so the user's settings survive, and later changes to
    // the shared file do not reach it.
    if (!fs::exists(copia, ec)) {
        // A failure to create the folder or to copy leaves the shared file in use.
        fs::create_directories(candidata, ec);
        if (!ec) fs::copy_file(ArquivoSemCaixa(pastaExecutavel, nomeArquivo), candidata + nomeArquivo,
                               fs::copy_options::skip_existing, ec);
    }
    // Looking at the disk again, not at ec, covers an earlier copy, a new one and a failed one
    // with the same test.
    return fs::exists(ArquivoSemCaixa(candidata, nomeArquivo), ec) ? candidata : pastaExecutavel;
}

ArquivoIni AbreArquivoTavoIni(const Environment& ambiente) {
    // The two spellings name the same file because ArquivoSemCaixa ignores case; "Tavo.ini" is
    // used literally only when the folder has no match.
    return ArquivoIni(ArquivoSemCaixa(LocalizaArquivoIni("TAVO.INI", ambiente), "Tavo.ini"));
}

}  // namespace vestrana
