// tavo-host: a stand-in for the suite's main program. It listens for the
// module's start-up handshake, launches `vestrana ok <código> <nome>` on the
// database given to it and answers as its options say; with --sem-modulo it
// only listens (for tests that start the module themselves).
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <iostream>

#include "base/errors.h"
#include "data/config/chaves_cifra.h"
#include "handshake/traducao_qt.h"
#include "tavo_host/servidor_handshake.h"

using namespace vestrana;
using namespace vestrana::host;

namespace {

struct Opcao {
    const char* nome;
    const char* descricao;
    const char* padrao;
};

// main registers each entry as an option that takes a value and later reads it by the same name,
// so a renamed entry must be renamed there too. The third text is what the parser returns when the
// option is not given.
const Opcao kOpcoes[] = {
    {"banco", "Banco de dados que o módulo abre (em vez do TAVO.INI).", ""},
    {"modo", "normal, sem-janela, silencioso, eco-errado, nao-logado ou sem-permissao.", "normal"},
    {"login", "Login do usuário.", "SUPERVISOR"},
    {"usuario", "Nome do usuário.", "Supervisor do Sistema"},
    {"codigo", "Código do usuário.", "SUPERVISOR"},
    {"logado", "Indicador de usuário logado (T ou F).", "T"},
    {"permissao", "Permissão de abrir o módulo (T concede).", "T"},
    {"banco-numero", "Número do banco num arquivo com vários bancos.", ""},
    {"programa", "Executável do módulo.", ""},
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    InstalaTraducaoQt();
    QCommandLineParser parser;
    parser.setApplicationDescription("Substituto do Módulo Principal: abre o módulo Vestrana e responde ao handshake.");
    parser.addHelpOption();
    for (const Opcao& opcao : kOpcoes)
        parser.addOption({opcao.nome, QString::fromUtf8(opcao.descricao), "valor", QString::fromUtf8(opcao.padrao)});
    parser.addOption({"sem-modulo", "Só escuta; não abre o módulo."});
    parser.addPositionalArgument("argumentos", "Argumentos a mais para o módulo, depois de --.");
    // Ends the program by itself on --help or an unknown option, so the code below sees a command
    // line that parsed.
    parser.process(app);
    const auto valor = [&](const char* nome) { return parser.value(nome).toStdString(); };

    try {
        RespostaHandshake resposta;
        resposta.login = valor("login");
        resposta.usuario = valor("usuario");
        resposta.codigo = valor("codigo");
        resposta.logado = valor("logado");
        resposta.permissao = valor("permissao");
        resposta.numeroBanco = valor("banco-numero");
        // An unknown mode name throws here and ends in the catch below, with exit code 1 and no
        // module started.
        ServidorHandshake servidor(ModoPorNome(valor("modo")), resposta, CarregaChavesCifra().chave);
        // Must come before the module starts, since the module looks for its host during start-up.
        servidor.escuta();
        if (parser.isSet("sem-modulo")) return app.exec();

        QString programa = parser.value("programa");
        if (programa.isEmpty()) programa = QCoreApplication::applicationDirPath() + "/vestrana";
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // Without --banco, a VESTRANA_BANCO already in the environment passes through unchanged. A
        // relative path is resolved against this process's folder: "demo.db" given in /tmp becomes
        // /tmp/demo.db.
        if (parser.isSet("banco")) ambiente.insert("VESTRANA_BANCO", QDir(parser.value("banco")).absolutePath());
        QProcess modulo;
        modulo.setProcessEnvironment(ambiente);
        modulo.setProcessChannelMode(QProcess::ForwardedChannels);
        // Spaces in the code become %20, so "ANA 1" goes as "ANA%201". The name keeps its spaces
        // and still arrives as one argument, because QProcess passes the list without a shell.
        QStringList argumentos{"ok", QString::fromStdString(resposta.codigo).replace(" ", "%20"),
                               QString::fromStdString(resposta.usuario)};
        argumentos += parser.positionalArguments();
        // The module's exit code becomes the host's own, so a caller can test it. Both handlers
        // are connected before start so that no signal is missed.
        QObject::connect(&modulo, &QProcess::finished, &app, [&](int codigo) { app.exit(codigo); });
        // A program that fails to start never emits finished; without this handler the event loop
        // would run on forever.
        QObject::connect(&modulo, &QProcess::errorOccurred, &app, [&](QProcess::ProcessError) {
            std::cerr << "Não foi possível abrir " << programa.toStdString() << ": "
                      << modulo.errorString().toStdString() << "\n";
            app.exit(1);
        });
        modulo.start(programa, argumentos);
        return app.exec();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
