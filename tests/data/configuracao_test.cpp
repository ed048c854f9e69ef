/*
 * Checks how the program finds its INI file, turns the settings in it into a database path, and
 * loads the database account and the cipher settings. Each fixture test gets its own folder tree
 * and a FakeEnvironment holding the executable's path and the variables. The usual path is to
 * write TAVO.INI beside the pretended executable, then ask LocalizaArquivoIni for the folder, or
 * RetornaCaminho and ConfiguraConexao for what follows from its contents. Account and cipher
 * settings come instead from vestrana.conf under XDG_CONFIG_HOME, where a VESTRANA_ variable wins
 * over the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/environment.h"
#include "base/errors.h"
#include "data/config/arquivo_ini.h"
#include "data/config/chaves_cifra.h"
#include "data/config/conta_banco.h"
#include "data/config/localiza_arquivo_ini.h"
#include "data/config/retorna_caminho.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;

// An installation folder with an executable path and, optionally, TAVO.INI.
class ConfiguracaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        raiz = fs::temp_directory_path() / ("vestrana-config-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process that died before TearDown may have left a folder under the same id and name.
        fs::remove_all(raiz);
        // The closing slash is part of the value: file names are simply appended to it, and
        // LocalizaArquivoIni is expected to answer in the same form.
        instalacao = (raiz / "Apps" / "Rave Zori" / "TAVO8").string() + "/";
        fs::create_directories(instalacao);
        // No file is made at this path; it serves to tell the installation folder.
        ambiente.exePath = instalacao + "vestrana";
    }
    void TearDown() override { fs::remove_all(raiz); }

    // Replaces the whole file on each call. `nome` lets a test write the file under another
    // spelling.
    void escreveIni(const std::string& conteudo, const std::string& nome = "TAVO.INI") {
        std::ofstream(instalacao + nome) << conteudo;
    }

    fs::path raiz;
    std::string instalacao;
    FakeEnvironment ambiente;
};

TEST_F(ConfiguracaoTest, WithoutAnyFileTheDatabaseIsTheRelativeDefaultAndUnreachable) {
    const ConexaoConfigurada conexao = ConfiguraConexao(ambiente);
    EXPECT_EQ(conexao.database, "ARQ/TAVO2005.FDB");
    EXPECT_FALSE(conexao.alcancavel);
    // The executable's folder is the answer even though no TAVO.INI is there.
    EXPECT_EQ(LocalizaArquivoIni("TAVO.INI", ambiente), instalacao);
}

TEST_F(ConfiguracaoTest, PathKindsFollowServerYearAndSeparator) {
    struct Caso {
        const char* ini;
        const char* codigo;
        const char* esperado;
    };
    // With ano=2026, B gives ARQ2026, ba one year less, ARQ2025, and BA3 three less, ARQ2023. A
    // server puts "srv:" in front and ends the path with a backslash unless SO_Servidor is LINUX.
    // D gives a path without the server prefix, taken from Diretorio_Servidor when there is a
    // server. Section, key and code names are tried in either case.
    const Caso casos[] = {
        {"[TAVO]\nano=2026\nServidor=srv\nSO_Servidor=LINUX\nCaminho_Base_Dados=/dados/\n", "B", "srv:/dados/ARQ2026/"},
        {"[TAVO]\nano=2026\nServidor=srv\nCaminho_Base_Dados=D:\\TAVO_8\\\n", "B", "srv:D:\\TAVO_8\\ARQ2026\\"},
        {"[TAVO]\nano=2026\nServidor=srv\nCaminho_Base_Dados=D:\\TAVO_8\\\n", "ba", "srv:D:\\TAVO_8\\ARQ2025\\"},
        {"[TAVO]\nano=2026\nServidor=srv\nCaminho_Base_Dados=D:\\TAVO_8\\\n", "BA3", "srv:D:\\TAVO_8\\ARQ2023\\"},
        {"[tavo]\nANO=2026\nCaminho_Base_Dados=/srv/tavo/\n", "B", "/srv/tavo/ARQ2026/"},
        {"[TAVO]\nano=2026\nCaminho_Base_Dados=/srv/tavo/\n", "D", "/srv/tavo/ARQ2026/"},
        {"[TAVO]\nano=2026\nServidor=srv\nDiretorio_Servidor=/mnt/tavo/\n", "D", "/mnt/tavo/ARQ2026/"},
    };
    for (const auto& caso : casos) {
        escreveIni(caso.ini);
        EXPECT_EQ(RetornaCaminho(caso.codigo, ambiente), caso.esperado) << caso.ini << caso.codigo;
    }
}

TEST_F(ConfiguracaoTest, YearThatIsNotANumberIsReportedPlainly) {
    escreveIni("[TAVO]\nano=dois mil\n");
    // The code has to be one that needs the year; the second call goes through ConfiguraConexao to
    // check the text the user sees.
    EXPECT_THROW(RetornaCaminho("BA", ambiente), ConversionError);
    try {
        ConfiguraConexao(ambiente);
        FAIL() << "a year that is not a number must be reported";
    } catch (const ConversionError& e) {
        EXPECT_NE(std::string(e.what()).find("não é um ano válido"), std::string::npos) << e.what();
    }
}

TEST_F(ConfiguracaoTest, InvalidFileIsReportedAndLeftUntouched) {
    // The section's closing bracket is missing, so the file cannot be parsed.
    const std::string conteudo = "[TAVO\nano=2026\n";
    escreveIni(conteudo);
    EXPECT_THROW(ConfiguraConexao(ambiente), AppError);
    std::ifstream lido(instalacao + "TAVO.INI");
    // Byte for byte the same: the failed load must not write the file back in a repaired or
    // shortened form.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lido), {}), conteudo);

    // The length is given because the text holds a NUL: 8 characters of ano=2026 and 3 control
    // bytes make 11. Without it the string would end at the NUL and look like ordinary text.
    escreveIni(std::string("ano=2026\0\x01\x02", 11));
    EXPECT_THROW(ArquivoIni(instalacao + "TAVO.INI"), AppError);
}

TEST_F(ConfiguracaoTest, AConfigurationThatIsAFolderIsNamedNotTakenForAMissingFile) {
    // The name exists but cannot be read as a file. Treating that as "no configuration" would
    // quietly lead to the default database.
    std::filesystem::create_directories(instalacao + "TAVO.INI");
    try {
        ConfiguraConexao(ambiente);
        FAIL() << "a folder is no configuration";
    } catch (const AppError& erro) {
        EXPECT_EQ(std::string(erro.what()), "O arquivo de configuração " + instalacao +
                                                "TAVO.INI não é um arquivo comum (é uma pasta ou um dispositivo). "
                                                "Troque-o pelo arquivo de configuração da suíte.");
    }
}

TEST_F(ConfiguracaoTest, ExistingDatabaseIsReachable) {
    const std::string pasta = (raiz / "dados").string() + "/";
    fs::create_directories(pasta + "ARQ2026");
    // Written as Tavo.ini, while other tests use TAVO.INI: on a file system that tells case apart,
    // the search still has to find it.
    escreveIni("[TAVO]\nano=2026\nCaminho_Base_Dados=" + pasta + "\n", "Tavo.ini");
    fb::ConnectionParams params;
    // The year appears twice, in the folder and in the file name, and both must follow from
    // ano=2026.
    params.database = pasta + "ARQ2026/TAVO2026.FDB";
    params.user = "SYSDBA";
    fb::Connection::createDatabase(params);

    const ConexaoConfigurada conexao = ConfiguraConexao(ambiente);
    EXPECT_TRUE(conexao.alcancavel);
    EXPECT_EQ(conexao.database, params.database);
    // The folder exists but holds no database of 2025, so the answer is false and not an
    // exception.
    EXPECT_FALSE(TestaConexaoBase("TAVO2025.FDB", "D", ambiente));
}

TEST_F(ConfiguracaoTest, TerminalServicesUsesAPerUserCopy) {
    const std::string appData = (raiz / "perfil").string();
    ambiente.variables["APPDATA"] = appData;
    struct Caso {
        const char* chaveCidade;
        const char* dominio;
        std::string esperado;
    };
    // Either the S setting or the matching domain, here with a space after it, leads to the longer
    // folder with Rave_Zori; with neither, the shorter one is used.
    const Caso casos[] = {
        {"S", "", appData + "/Vorantis/Rave_Zori/TAVO_8/"},
        {"N", "vuzevazudi ", appData + "/Vorantis/Rave_Zori/TAVO_8/"},
        {"N", "OUTRO", appData + "/Vorantis/TAVO_8/"},
    };
    for (const auto& caso : casos) {
        // The first two cases share a folder. A copy left by the first would make the existence
        // check of the second pass without any copying.
        fs::remove_all(appData);
        // The spaces around S are deliberate: the value must count as S without them.
        escreveIni(std::string("[TAVO]\nTERMINAL_SERVICES= S \nTERMINAL_SERVICES_INSTALL_VORANTIS_CIDADE_TAVO_EXES=") +
                   caso.chaveCidade + "\nano=2026\n");
        ambiente.variables["USERDOMAIN"] = caso.dominio;
        EXPECT_EQ(LocalizaArquivoIni("TAVO.INI", ambiente), caso.esperado) << caso.dominio;
        EXPECT_TRUE(fs::exists(caso.esperado + "TAVO.INI"));
    }
}

TEST_F(ConfiguracaoTest, ExistingPerUserCopyIsUsedAndNotOverwritten) {
    const std::string appData = (raiz / "perfil").string();
    ambiente.variables["APPDATA"] = appData;
    escreveIni("[TAVO]\nTERMINAL_SERVICES=S\nano=2026\n");
    const std::string copia = appData + "/Vorantis/TAVO_8/";
    fs::create_directories(copia);
    // The year differs from the shared file's 2026, so it tells which of the two files was read,
    // and that the copy was not overwritten.
    std::ofstream(copia + "TAVO.INI") << "[TAVO]\nTERMINAL_SERVICES=S\nano=2031\n";

    EXPECT_EQ(LocalizaArquivoIni("TAVO.INI", ambiente), copia);
    EXPECT_EQ(ArquivoIni(copia + "TAVO.INI").le("TAVO", "ano"), "2031");
    // No base folder is set in the copy, so the path stays relative.
    EXPECT_EQ(RetornaCaminho("B", ambiente), "ARQ2031/");
}

TEST_F(ConfiguracaoTest, WithoutAppDataTheSharedFileIsUsed) {
    // The setting asks for a copy per user, but without APPDATA there is nowhere to put it, so the
    // installation folder is the answer.
    escreveIni("[TAVO]\nTERMINAL_SERVICES=S\n");
    EXPECT_EQ(LocalizaArquivoIni("TAVO.INI", ambiente), instalacao);
}

TEST_F(ConfiguracaoTest, SavingKeepsTheFileOtherLines) {
    escreveIni("; comentário do suporte\n[TAVO]\nano=2026\n[OUTRO]\nChave=valor\n");
    ArquivoIni ini(instalacao + "TAVO.INI");
    ini.grava("VESTRANA", "QUADRO2", "C");
    ini.salva();
    // A second object reads the file again, so the values come from the disk and not from the
    // memory of `ini`.
    const ArquivoIni relido(instalacao + "TAVO.INI");
    // Written in capitals and read in small letters: names are found whatever their case.
    EXPECT_EQ(relido.le("vestrana", "quadro2"), "C");
    EXPECT_EQ(relido.le("outro", "CHAVE"), "valor");
    std::ifstream lido(instalacao + "TAVO.INI");
    // Looked for in the raw text, since a comment cannot be asked for through ArquivoIni.
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(lido), {}).find("; comentário do suporte"), std::string::npos);
}

TEST_F(ConfiguracaoTest, AnExistingDatabaseFileIsMadeAbsoluteEvenWithAColonInItsName) {
    // The current folder belongs to the whole process, so it is kept here and set back at the end.
    const fs::path anterior = fs::current_path();
    fs::current_path(raiz);
    std::ofstream("REL.FDB") << "banco";
    std::ofstream("a:b.fdb") << "banco";
    EXPECT_EQ(CaminhoDoBanco("REL.FDB"), (raiz / "REL.FDB").string());
    EXPECT_EQ(CaminhoDoBanco("a:b.fdb"), (raiz / "a:b.fdb").string());
    // The leading ./ is gone from the result, so both spellings of the file give one path.
    EXPECT_EQ(ParametrosConexao("./a:b.fdb", {}).database, (raiz / "a:b.fdb").string());
    // A server's database and a file that is not here stay as given.
    EXPECT_EQ(CaminhoDoBanco("localhost:/srv/x.fdb"), "localhost:/srv/x.fdb");
    // Only an existing file is made absolute; this one is not in the folder, so its name comes
    // back unchanged.
    EXPECT_EQ(CaminhoDoBanco("FALTA.FDB"), "FALTA.FDB");
    // Must happen before TearDown deletes `raiz`. The checks above are EXPECTs because a failed
    // ASSERT would return and leave the process in that folder.
    fs::current_path(anterior);
}

TEST_F(ConfiguracaoTest, DatabaseAccountComesFromSettingsNeverFromCode) {
    ambiente.variables["XDG_CONFIG_HOME"] = (raiz / "xdg").string();
    fs::create_directories(raiz / "xdg" / "Vorantis");
    // The file sets password and role but no user, so the three checks below cover three sources:
    // a default, the file, and a variable that wins over the file.
    std::ofstream((raiz / "xdg" / "Vorantis" / "vestrana.conf").string()) << "[banco]\nsenha=arquivo\npapel=OUTRO\n";
    ambiente.variables["VESTRANA_DB_PAPEL"] = "AMBIENTE";
    const ContaBanco conta = CarregaContaBanco(ambiente);
    EXPECT_EQ(conta.usuario, "PPPXFUP6");
    EXPECT_EQ(conta.senha, "arquivo");
    EXPECT_EQ(conta.papel, "AMBIENTE");
}

TEST_F(ConfiguracaoTest, CipherSettingsComeFromTheSameFileAsTheAccount) {
    ambiente.variables["XDG_CONFIG_HOME"] = (raiz / "xdg").string();
    fs::create_directories(raiz / "xdg" / "Vorantis");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // settings are loaded.
    std::ofstream((raiz / "xdg" / "Vorantis" / "vestrana.conf").string())
        << "[cifra]\nchave=K9x2\nautenticacao=texto-de-18-chars!\n";
    ChavesCifra chaves = CarregaChavesCifra(ambiente);
    EXPECT_EQ(chaves.chave, "K9x2");
    EXPECT_EQ(chaves.textoAutenticacao, "texto-de-18-chars!");

    // The file still has its own key, so this shows the variable winning and not filling a gap.
    ambiente.variables["VESTRANA_CIFRA_CHAVE"] = "amb1";
    EXPECT_EQ(CarregaChavesCifra(ambiente).chave, "amb1");
}

TEST_F(ConfiguracaoTest, AnAccentedCipherKeyIsFourCharactersInAWin1252OrUtf8File) {
    ambiente.variables["XDG_CONFIG_HOME"] = (raiz / "xdg").string();
    fs::create_directories(raiz / "xdg" / "Vorantis");
    const std::string arquivo = (raiz / "xdg" / "Vorantis" / "vestrana.conf").string();
    // The same four characters in two encodings: 4 bytes in Windows-1252, where C7 and E3 are the
    // accented letters, and 6 in UTF-8, where each of those takes two. The key's length must
    // therefore be counted in characters, and both files must give the same UTF-8 text.
    for (const std::string& chave : {std::string("\xC7\xE3#1"), std::string("Çã#1")}) {
        std::ofstream(arquivo) << "[cifra]\nchave=" << chave << "\nautenticacao=texto-de-18-chars!\n";
        EXPECT_EQ(CarregaChavesCifra(ambiente).chave, "Çã#1");
    }
}

TEST_F(ConfiguracaoTest, MissingOrMisSizedCipherSettingsAreRefusedByName) {
    // Nothing creates this folder, so no vestrana.conf can supply a value and the variables alone
    // decide each case.
    ambiente.variables["XDG_CONFIG_HOME"] = (raiz / "xdg").string();
    // A null pointer means the variable is not set at all, which is a different case from a value
    // of the wrong length.
    struct Caso {
        const char* chave;
        const char* autenticacao;
        const char* citado;
    };
    // In each case one setting is good and the other is missing or wrong: "cinco" has 5 characters
    // and not 4, and "curto" is shorter than the 18 of the good text.
    for (const Caso& caso : {Caso{nullptr, "texto-de-18-chars!", "VESTRANA_CIFRA_CHAVE"},
                             Caso{"cinco", "texto-de-18-chars!", "VESTRANA_CIFRA_CHAVE"},
                             Caso{"K9x2", nullptr, "VESTRANA_CIFRA_AUTENTICACAO"},
                             Caso{"K9x2", "curto", "VESTRANA_CIFRA_AUTENTICACAO"}}) {
        // `ambiente` lives through the whole loop, so a value from the case before would hide a
        // missing one.
        ambiente.variables.erase("VESTRANA_CIFRA_CHAVE");
        ambiente.variables.erase("VESTRANA_CIFRA_AUTENTICACAO");
        if (caso.chave) ambiente.variables["VESTRANA_CIFRA_CHAVE"] = caso.chave;
        if (caso.autenticacao) ambiente.variables["VESTRANA_CIFRA_AUTENTICACAO"] = caso.autenticacao;
        try {
            CarregaChavesCifra(ambiente);
            ADD_FAILURE() << caso.citado;
        } catch (const AppError& e) {
            // The message must name the variable at fault, so that whoever reads it knows which of
            // the two to set.
            EXPECT_NE(std::string(e.what()).find(caso.citado), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace vestrana
