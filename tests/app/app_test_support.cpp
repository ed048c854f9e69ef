/*
 * Surrounds a start-up test with an environment and a live tavo-host. CipherSettings must be
 * constructed before HostProcess, because the child takes the runtime folder and the cipher
 * variables from the environment at launch. EsperaAte then handles this thread's events until a
 * condition holds.
 */
#include "app/app_test_support.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "handshake/canal_handshake.h"

namespace vestrana::test {

void EsperaAte(const std::function<bool()>& feito) {
    const QDeadlineTimer limite(60000);
    while (!feito() && !limite.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(feito()) << "a tarefa não terminou em um minuto";
}

CipherSettings::CipherSettings() {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    runtime_ = (std::filesystem::temp_directory_path() / ("vestrana-app-test-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(runtime_);
    ::chmod(runtime_.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    setenv("VESTRANA_CIFRA_CHAVE", "t3St", 1);
    setenv("VESTRANA_CIFRA_AUTENTICACAO", "autenticacao-teste", 1);
}

CipherSettings::~CipherSettings() {
    unsetenv("VESTRANA_CIFRA_CHAVE");
    unsetenv("VESTRANA_CIFRA_AUTENTICACAO");
    std::error_code ec;
    std::filesystem::remove_all(runtime_, ec);
}

HostProcess::HostProcess(const std::string& modo, const QStringList& opcoes) {
    processo_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processo_.start(VESTRANA_TAVO_HOST_PATH, QStringList{"--sem-modulo", "--modo", QString::fromStdString(modo)} + opcoes);
    EXPECT_TRUE(processo_.waitForStarted(5000));
    // This mode is not waited for. In the others the socket's file is polled for up to 100 times
    // 50 ms, 5 seconds.
    if (modo == "sem-janela") return;
    const QString canal = QString::fromStdString(CaminhoCanalHandshake());
    for (int i = 0; i < 100 && !QFileInfo::exists(canal); ++i) QThread::msleep(50);
    EXPECT_TRUE(QFileInfo::exists(canal)) << canal.toStdString();
}

HostProcess::~HostProcess() {
    processo_.kill();
    processo_.waitForFinished(5000);
    // A killed host cannot remove its socket file, and a leftover one would end the next
    // constructor's wait at once.
    QFile::remove(QString::fromStdString(CaminhoCanalHandshake()));
}

}  // namespace vestrana::test
