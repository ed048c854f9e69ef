// The translation of errors into the user's messages, byte for byte: every
// engine code of the table, every step of the database and general chains.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "errors/traduz_excecao.h"

namespace vestrana {
namespace {

using Icone = IconeMensagem;

// Feeds described errors to the translation and compares the resulting messages, titles, icons and
// follow-up action with the expected ones. Erro packs class, message and optional codes; tests add
// connection parameters, a path or the debugger flag where the case needs them. TrataErroInterBase
// is checked directly on its table of engine codes, the rest through TraduzExcecao, which picks
// its route by class, codes and text. Expected texts are compared whole almost everywhere, so a
// changed space, accent or \r fails a test.
ErroDescrito Erro(ClasseErro classe, std::string mensagem, std::vector<std::intptr_t> codigos = {}) {
    ErroDescrito erro;
    erro.classe = classe;
    erro.mensagem = std::move(mensagem);
    erro.codigos = std::move(codigos);
    return erro;
}

// Sample connection parameters for the failures that show them or need the account's name. The
// password is a distinctive string so that a test can search the messages for it.
const std::vector<std::pair<std::string, std::string>> kParametros = {
    {"DriverID", "FB"}, {"Database", "srv:/dados/TAVO.FDB"}, {"User_Name", "PPPXFUP6"}, {"Password", "s3gr3d0"}};
// Name=value pairs in their given order, parted by \r with none at the end. Account and password
// differ in length, 8 and 7 characters, yet get the same row of asterisks, so the mask does not
// tell the length. Driver and database stay readable.
const std::string kParametrosMascarados =
    "DriverID=FB\rDatabase=srv:/dados/TAVO.FDB\rUser_Name=***********\rPassword=***********";

// The part of the advice that the missing-field and missing-table messages have in common; the
// type-change message words its own.
const std::string kComo = "Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!";

// One engine code and the complete text it must produce, for the table test.
struct CasoCodigo {
    std::intptr_t codigo;
    std::string texto;
};

TEST(TrataErroInterBase, EveryCodeOfTheTableByteForByte) {
    // A recognisable stand for the engine's message: it shows in the expected text for codes that
    // pass the message on and is absent for those that replace it.
    const std::string m = "engine text";
    // Some entries end in the engine's text, with or without a space before it: 335544324 joins it
    // straight to the last word, 335544706 after a blank. 335544402 and 335544415 give the same
    // text. When adding a code, copy such joins exactly, because the comparison is byte for byte.
    const CasoCodigo casos[] = {
        {335544321, "Expressão numérica inválida ou string truncada. Contate Suporte"},
        {335544324, "Endereço inválido para o Banco de dados. Conexão não está Ativaengine text"},
        {335544346, "Tabelas de Sistema Corrompidas"},
        {335544363, "Operação inválida. Transação inválida ou Nula. Reinicie o Computador "},
        {335544375, "O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase Server não foi "
                    "instalado\r(*) O Interbase Server foi desinstalado do Servidor\r(*) O Serviço do Interbase Server "
                    "não está sendo ativado na inicalização do Windows\rdigite CTRL+ALT+DEL Verifique se o serviço "
                    "INTERBASE SERVER está ativo"},
        {335544402, "Internal ERROR. engine text"},
        {335544415, "Internal ERROR. engine text"},
        {335544404, "Foi detecado corrupção no Banco de Dados.\rAnote o módulo que você está operando e entre em "
                    "contato com o suporte: Central 0800"},
        {335544451, "A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo atualizado "
                    "por outro Usuário"},
        {335544466, "Este registro não pode ser excluído porque\rExistem outros que dependem dele e que não foram "
                    "excluídos"},
        {335544472, "Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administradorengine text"},
        {335544517, "Exceção encontrata no banco de dados. engine text"},
        {335544531, "Voce não pode entrar com um Registro NULO."},
        {335544665, "Chave Primária já existente. Regitro não pode ser duplicado"},
        {335544676, "Falta de Memória no Servidor Interbase"},
        {335544706, "O Nome do Servidor não foi Encontrado engine text"},
        {335544721, "O servidor de rede selecionado no SetupServer não foi encontrado engine text"},
        {335544722, "Erro na Conexão de Rede Local engine text"},
        {335544726, "Erro Lendo dados da Conexão. Contate o Adminstrador da Rede"},
        {335544741, "Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede na "
                    "\rlocalidade selecionada ou tente mais tarde."},
        {335544751, "O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido"},
        {335544753, "Usuário Já Existente no Interbase"},
        {335544754, "Erro Adicionando Usuário"},
        {335544755, "Erro Modificando dados do Usuário"},
        {335544756, "Erro deletando Usuário do Servidor Interbase"},
    };
    for (const auto& caso : casos) {
        // The third argument is the support contact; of all these entries just 335544404 prints
        // it.
        const Traducao t = TrataErroInterBase(caso.codigo, m, "Central 0800");
        ASSERT_EQ(t.mensagens.size(), 1u) << caso.codigo;
        // Title and icon do not vary with the code: each entry is shown as information under the
        // same heading.
        EXPECT_EQ(t.mensagens[0], (MensagemErro{caso.texto, "Atenção", Icone::Informacao})) << caso.codigo;
        EXPECT_EQ(t.acao, AcaoErro::Nenhuma);
        // The lookup must agree with the table, here for listed codes and below for one that is
        // not.
        EXPECT_TRUE(CodigoInterBaseConhecido(caso.codigo));
    }
    EXPECT_TRUE(TrataErroInterBase(335544569, m, "").mensagens.empty()) << "an unlisted code shows nothing";
    EXPECT_FALSE(CodigoInterBaseConhecido(335544569));
}

// An expected message given as text alone takes MensagemErro's default title and icon, so these
// cases check the defaults too.
struct CasoCadeia {
    std::string mensagem;
    MensagemErro esperada;
};

// The D9 cases count characters from 1. In "Field value required. Field: NOME_FANTASIA" the marker
// "Field:" starts at 23, so the name is read from 23 + 7 = 30. Without the marker the position is
// 0 and reading starts at 7, which in "Field value required" gives "value required".
TEST(TraduzExcecao, DatabaseChainStepByStep) {
    // Opening shared by the structure messages; the endings differ from case to case and are
    // written out with them.
    const std::string kCaso = "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"";
    // Near twins show how tight each step is. "Key violation" alone gets the short warning, while
    // "Key violation on PK_CADCLI" gets the primary key message with the original text after it.
    // In the range cases the percent sign goes on the value and the upper limit but not on the
    // lower one: 150 with range 0 to 100 becomes <150%>, <0> and <100%>. A message that no step
    // knows comes back unchanged.
    const CasoCadeia casos[] = {
        // D1: the table before the colon, the field between quotes.
        {"cdsCliente: Field 'CLNT9' not found",
         {"O Campo \"CLNT9\" não foi encontrado na tabela cdsCliente!! \rAtualize a estrutura dos arquivos!!!\r" +
              kComo + "\r\r" + kCaso + "-\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site.",
          "ERRO DE ESTRUTURA", Icone::Informacao}},
        // D1 in any letter case of "not found"; a field name without its closing quote ends at the end.
        {"qr: Field 'MEXER Not Found",
         {"O Campo \"MEXER Not Found\" não foi encontrado na tabela qr!! \rAtualize a estrutura dos arquivos!!!\r" +
              kComo + "\r\r" + kCaso + "-\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site.",
          "ERRO DE ESTRUTURA", Icone::Informacao}},
        // D2
        {"cdsQ1: Field 'SEQ' is not of the expected type",
         {"O Tipo do Campo \"SEQ\" foi modificado !!  \rAtualize a estrutura dos arquivos!!!\rEntre no \"Módulo "
          "Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - \"Correção da Estrutura\"!!!\r\r" +
              kCaso + " pela internet no site.",
          "ERRO DE ESTRUTURA", Icone::Informacao}},
        {"Key violation", {"Não foi possível inserir este Registro. Violação de Chave!!", "Atenção", Icone::Aviso}},
        {"Master has detail records. Cannot delete or modify.",
         {"Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s).\r\rVerifique e tente "
          "novamente..."}},
        {"'31/02/2026' is not a valid date", {"Data inválida, favor redigitá-la."}},
        {"Field 'NOME' must have a value", {"O Campo 'NOME' deve ser preenchido!!"}},
        {"Record locked by another user.",
         {"Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\rVerifique, ou tente mais tarde."}},
        {"Record/Key deleted", {"Este registro foi excluído por outro usuário!!"}},
        // D9: from "Field:" + 7 (0 when absent), at most p + 27 characters.
        {"Field value required. Field: NOME_FANTASIA", {"O Campo NOME_FANTASIA deve ser preenchido!!"}},
        {"Field value required", {"O Campo value required deve ser preenchido!!"}},
        {"Cannot perform this operation on a closed dataset", {"Um Arquivo utilizado por esta janela não está Aberto!!"}},
        {"There is no default printer currently selected",
         {"ATENÇÃO! Não existe impressora instala ou definida como padrão."}},
        {"Table does not exist. File: LOGO.DB", {"O Arquivo não existe. -> LOGO.DB"}},
        {"Dataset not in edit or insert mode", {"O Arquivo não está em modo edição ou inserção!!"}},
        {"Cannot focus a disabled or invisible window", {"Não é possível focar uma janela invisível ou inexistente!!"}},
        {"Cannot perform this operation on an empty dataset", {"Operação inválida em uma tabela vazia!!"}},
        {"Circular datalinks are not allowed", {"Ocorreu um Circular Datalink!!"}},
        {"'1,2,3' is not a valid floating point value", {"Número inválido favor redigitá-lo!"}},
        {"Key violation on PK_CADCLI",
         {"Violação de chave primária! Código já existe! Verifique! \rKey violation on PK_CADCLI"}},
        {"Invalid input value.  Use escape key to abandon changes",
         {"Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o conteúdo anterior"}},
        // D20 with the two renamed fields.
        {"150 is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100",
         {"O Valor Informado de: <150%> é Inválido!!  O Valor do Campo  <Percentual de Consumo>  deve estar entre  "
          "<0>  e  <100%>"}},
        {"-1 is not a valid value for field 'PercPerda'. The allowed range is 0 to 50",
         {"O Valor Informado de: <-1%> é Inválido!!  O Valor do Campo  <Percentual da Perda>  deve estar entre  <0>  "
          "e  <50%>"}},
        {"Erro do banco", {"Erro do banco"}},  // D22
    };
    for (const auto& caso : casos) {
        // Without engine codes both classes must give the same result for all these messages; the
        // tests further down cover where they part.
        for (const ClasseErro classe : {ClasseErro::AcessoBanco, ClasseErro::BancoDados}) {
            const Traducao t = TraduzExcecao(Erro(classe, caso.mensagem));
            ASSERT_EQ(t.mensagens.size(), 1u) << caso.mensagem;
            EXPECT_EQ(t.mensagens[0], caso.esperada) << caso.mensagem;
            EXPECT_EQ(t.acao, AcaoErro::Nenhuma);
        }
    }
    // The general chain differs here: for the class Outra an empty message still produces a box.
    EXPECT_TRUE(TraduzExcecao(Erro(ClasseErro::BancoDados, "")).mensagens.empty()) << "empty message: nothing";
}

// 335544569 is the code that the table test shows to be unlisted, so the translation can only fall
// back on a general sentence. The engine's text follows in full after a \r, its own line breaks
// kept, for the user to pass on to support.
TEST(TraduzExcecao, AnUnrecognisedEngineErrorGetsAPortugueseFirstLine) {
    const std::string m = "Dynamic SQL Error\nSQL error code = -104\nToken unknown";
    EXPECT_EQ(TraduzExcecao(Erro(ClasseErro::AcessoBanco, m, {335544569})).mensagens.at(0).texto,
              "O banco de dados recusou a operação. Anote a mensagem abaixo e contate o suporte.\r" + m);
    // Without the engine's codes the message stands alone, as the chain says.
    EXPECT_EQ(TraduzExcecao(Erro(ClasseErro::AcessoBanco, m)).mensagens.at(0).texto, m);
}

// The input has both the I/O code 335544344 and the system's "No space left on device" as its last
// line. The advice comes first and the complete engine text stays below it.
TEST(TraduzExcecao, AFullDiskIsToldAsSuch) {
    const std::string m = "I/O error during \"write\" operation for file \"/srv/X.FDB\"\n-Error while trying to "
                          "write to file\n-No space left on device";
    EXPECT_EQ(TraduzExcecao(Erro(ClasseErro::AcessoBanco, m, {335544344})).mensagens.at(0).texto,
              "O disco do banco de dados está cheio: a gravação não foi feita. Libere espaço no disco do servidor e "
              "tente de novo.\r" + m);
}

// These causes get a sentence of their own in place of the general "recusou a operação" line, and
// the engine's text still follows.
TEST(TraduzExcecao, RefusalsWithAPlainCauseSayItFirst) {
    const struct {
        std::intptr_t codigo;
        std::string primeiraLinha;
    } casos[] = {
        {335544352, "A conta do banco de dados \"PPPXFUP6\" não tem permissão para esta operação. Peça ao "
                    "administrador do banco que conceda a essa conta os direitos sobre as tabelas do sistema."},
        {335544765, "O banco de dados está em modo somente leitura e não aceita gravações. Peça ao administrador que "
                    "o coloque em modo de leitura e gravação."},
        {335544794, "A operação foi cancelada antes de terminar; nada dela foi gravado."},
    };
    for (const auto& caso : casos) {
        // The unlisted 335544569 travels along as a second code, and the specific cause must win
        // over the general sentence it would bring.
        ErroDescrito erro = Erro(ClasseErro::AcessoBanco, "engine text", {caso.codigo, 335544569});
        // The first case takes the account name from User_Name and shows it in clear, unlike the
        // parameter list of a connection failure, where it is masked.
        erro.parametros = kParametros;
        const Traducao t = TraduzExcecao(erro);
        ASSERT_EQ(t.mensagens.size(), 1u) << caso.codigo;
        EXPECT_EQ(t.mensagens[0].texto, caso.primeiraLinha + "\rengine text");
        EXPECT_EQ(t.acao, AcaoErro::Nenhuma);
    }
}

// The step for a missing field accepts "not found" in any letter case but needs "Field" with its
// capital. In lower case the message passes through all steps and comes back as it is.
TEST(TraduzExcecao, LowerCaseFieldIsNoStructureError) {
    const Traducao t = TraduzExcecao(Erro(ClasseErro::BancoDados, "field 'X' not found"));
    ASSERT_EQ(t.mensagens.size(), 1u);
    EXPECT_EQ(t.mensagens[0].texto, "field 'X' not found");
}

// The same text is sent under two classes, which shows that the class and not the wording alone
// decides whether the library advice appears.
TEST(TraduzExcecao, WrongClientLibraryOnlyFromTheAccessLayer) {
    const std::string m = "Cannot load vendor library [fbclient.dll]. Wrong ARCHITECTURE";
    const Traducao acesso = TraduzExcecao(Erro(ClasseErro::AcessoBanco, m));
    ASSERT_EQ(acesso.mensagens.size(), 1u);
    // Two \r part the advice from the original message, and the icon is the error one, not the
    // information icon of the structure messages.
    EXPECT_EQ(acesso.mensagens[0],
              (MensagemErro{"DLL de conexão “FBCLIENT.DLL” do Firebird instalado no servidor deve ser de mesma versão "
                            "e 32 bits (x86).\r\r" + m,
                            "Atenção", Icone::Erro}));
    const Traducao outro = TraduzExcecao(Erro(ClasseErro::BancoDados, m));
    ASSERT_EQ(outro.mensagens.size(), 1u);
    EXPECT_EQ(outro.mensagens[0].texto, m) << "falls through to the message itself";
}

// One error is sent three times with only its class changed. The action is to reconnect each time,
// but the parameters are shown as a second message only for BancoDados and Outra.
TEST(TraduzExcecao, ConnectionFailureShowsMaskedParametersOutsideTheAccessLayer) {
    ErroDescrito erro = Erro(ClasseErro::BancoDados, "Unable to complete network request to host \"srv\"");
    erro.parametros = kParametros;
    const Traducao fora = TraduzExcecao(erro);
    ASSERT_EQ(fora.mensagens.size(), 2u);
    // Recognised by its text, a failure follows the heading with no break; one recognised by its
    // code gets a \r between them, as the next test expects.
    EXPECT_EQ(fora.mensagens[0].texto, "FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete network request to host \"srv\"");
    EXPECT_EQ(fora.mensagens[1].texto, kParametrosMascarados);
    EXPECT_EQ(fora.acao, AcaoErro::Reconecta);

    // Only the class changes; the parameters are still set, so their absence below is a choice
    // made for the access layer.
    erro.classe = ClasseErro::AcessoBanco;
    const Traducao acesso = TraduzExcecao(erro);
    ASSERT_EQ(acesso.mensagens.size(), 1u) << "the access layer shows only the failure";
    EXPECT_EQ(acesso.acao, AcaoErro::Reconecta);

    // From here the error takes the general chain, which has a connection step of its own with the
    // same two messages.
    erro.classe = ClasseErro::Outra;  // G3
    const Traducao geral = TraduzExcecao(erro);
    ASSERT_EQ(geral.mensagens.size(), 2u);
    EXPECT_EQ(geral.mensagens[1].texto, kParametrosMascarados);
    EXPECT_EQ(geral.acao, AcaoErro::Reconecta);
}

// 335544726 and 335544741 are also in the engine table, where they give one message and no action.
// In this class the lost connection comes first: taking the table's text instead would leave the
// user without the reconnection.
TEST(TraduzExcecao, LostAttachmentReconnectsWhateverItsCode) {
    for (const std::intptr_t codigo : {335544856, 335544726, 335544727, 335544741, 335544648}) {
        ErroDescrito erro = Erro(ClasseErro::AcessoBanco, "connection shutdown", {codigo});
        erro.parametros = kParametros;
        const Traducao t = TraduzExcecao(erro);
        // Two messages although the class is AcessoBanco: with one of these codes the masked
        // parameters are shown, unlike the failure known by its text alone in the test above.
        ASSERT_EQ(t.mensagens.size(), 2u) << codigo;
        EXPECT_EQ(t.mensagens[0].texto, "FALHA DE CONEXÃO. TENTE NOVAMENTE!!\rconnection shutdown");
        EXPECT_EQ(t.mensagens[1].texto, kParametrosMascarados);
        EXPECT_EQ(t.acao, AcaoErro::Reconecta) << codigo;
    }
}

TEST(TraduzExcecao, PasswordNeverShownEvenInsideTheEnginesText) {
    // The password stands in the text twice, once after a slash and once in brackets, so replacing
    // just the first one would fail. The account name stays readable inside the engine's text.
    ErroDescrito erro = Erro(ClasseErro::Outra, "Unable to complete: login PPPXFUP6/s3gr3d0 refused (s3gr3d0)");
    erro.parametros = kParametros;
    const Traducao t = TraduzExcecao(erro);
    ASSERT_EQ(t.mensagens.size(), 2u);
    EXPECT_EQ(t.mensagens[0].texto,
              "FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete: login PPPXFUP6/*********** refused (***********)");
    // Covers the parameter list as well as the engine's text, independently of the exact wording
    // expected above.
    for (const auto& m : t.mensagens) EXPECT_EQ(m.texto.find("s3gr3d0"), std::string::npos);
}

// Errors of class Outra: the name of a missing table or column is pulled out of the engine's text,
// and whatever is not recognised is shown behind a fixed heading.
TEST(TraduzExcecao, GeneralChain) {
    const std::string kCaso = "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"";
    const CasoCadeia casos[] = {
        {"Table unknown\nLOGOS\nAt line 1",
         {"A Tabela \"LOGOS\" não foi encontrada no banco de dados !! \rAtualize a estrutura dos "
          "arquivos!!!\r" + kComo + "\r\r" + kCaso +
              "-\"TABDEF\" pelo atualizador automático ou pela internet no site. ",
          "ERRO DE ESTRUTURA", Icone::Informacao}},
        {"Column unknown\nCLNT9\nAt line 1",
         {"O Campo \"CLNT9\" não foi encontrado na tabela !! \rAtualize a estrutura dos arquivos!!!\r" + kComo +
              "\r\r" + kCaso + "-\"TABDEF\" através do módulo \"atualizador automático via internet\" ou pelo site.",
          "ERRO DE ESTRUTURA", Icone::Informacao}},
        {"column unknown X", {"O Campo \"X\" não foi encontrado na tabela !! \rAtualize a estrutura dos arquivos!!!\r" +
                                   kComo + "\r\r" + kCaso +
                                   "-\"TABDEF\" através do módulo \"atualizador automático via internet\" ou pelo site.",
                               "ERRO DE ESTRUTURA", Icone::Informacao}},
        {"something odd", {"O seguinte erro ocorreu...\rErro:something odd"}},
        {"", {"O seguinte erro ocorreu...\rErro:"}},
    };
    for (const auto& caso : casos) {
        const Traducao t = TraduzExcecao(Erro(ClasseErro::Outra, caso.mensagem));
        ASSERT_EQ(t.mensagens.size(), 1u) << caso.mensagem;
        EXPECT_EQ(t.mensagens[0], caso.esperada) << caso.mensagem;
    }
}

// These classes are settled before the text is looked at by either chain. The engine case proves
// it with the message "Key violation", which the database chain would turn into a different text;
// the code 335544665 has to win.
TEST(TraduzExcecao, ClassesBeforeTheChains) {
    // at(0) throws if no message came back, so an empty result fails the test instead of reading
    // past the end; elsewhere an ASSERT on the size does this before [0].
    EXPECT_EQ(TraduzExcecao(Erro(ClasseErro::Conversao, "'abc' is not a valid integer value")).mensagens.at(0).texto,
              "Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa permitida! O seguinte "
              "Erro Ocorreu:'abc' is not a valid integer value");
    // The same error is translated twice, first with the debugger flag at its default and then
    // with it set.
    ErroDescrito violacao = Erro(ClasseErro::ViolacaoAcesso, "Access violation at address 0");
    EXPECT_TRUE(TraduzExcecao(violacao).mensagens.empty()) << "outside a debugger nothing is shown";
    violacao.depurador = true;
    EXPECT_EQ(TraduzExcecao(violacao).mensagens.at(0).texto,
              "Erro de violação de compartilhamento de Memória.\rErro interno da aplicação.Anote o módulo que você "
              "está operando\r e contate seu representante...\r\rAccess violation at address 0");
    // An engine code of the table goes to the table, not to the chain.
    EXPECT_EQ(TraduzExcecao(Erro(ClasseErro::InterBase, "Key violation", {335544665})).mensagens.at(0).texto,
              "Chave Primária já existente. Regitro não pode ser duplicado");
    // The module's own messages stand as written.
    EXPECT_EQ(TraduzExcecao(Erro(ClasseErro::AvisoUsuario, "Quadro inexistente: 9")).mensagens.at(0),
              (MensagemErro{"Quadro inexistente: 9", "Erro", Icone::Erro}));
    // Only the opening is fixed here, so the rest of the wording may change without touching this
    // test.
    EXPECT_THAT(TraduzExcecao(Erro(ClasseErro::Memoria, "std::bad_alloc")).mensagens.at(0).texto,
                ::testing::StartsWith("Memória insuficiente"));
}

// For the class Arquivo the code is an errno value, not an engine code. The sentence is chosen
// from it and the path is put between quotes.
TEST(TraduzExcecao, FileSystemFailuresSayWhatToDo) {
    const std::pair<int, std::string> casos[] = {
        {ENOENT, "A pasta ou o arquivo \"/x/y.pdf\" não existe. Crie a pasta ou informe outro caminho."},
        {EACCES, "Sem permissão para gravar ou ler \"/x/y.pdf\". Escolha uma pasta em que você possa gravar."},
        {EISDIR, "\"/x/y.pdf\" é uma pasta, não um arquivo. Informe o nome de um arquivo."},
        {ENOTDIR, "\"/x/y.pdf\" não é uma pasta. Informe uma pasta, não um arquivo."},
        {ENAMETOOLONG, "O nome \"/x/y.pdf\" é longo demais. Informe um caminho mais curto."},
    };
    for (const auto& [codigo, texto] : casos) {
        // The message is left empty, so the text can come only from the code and the path.
        ErroDescrito erro = Erro(ClasseErro::Arquivo, "", {codigo});
        erro.caminho = "/x/y.pdf";
        EXPECT_EQ(TraduzExcecao(erro).mensagens.at(0).texto, texto) << codigo;
    }
}

}  // namespace
}  // namespace vestrana
