#pragma once
// Helpers for driving the module's windows offscreen.
//
//   test::CipherSettings cifra;            // key and authentication text for this test
//   test::HostProcess host("silencioso");  // tavo-host listening, no module launched
//   test::WhenModal("FrmQuadroGeral", [](QWidget* w) { ...; w->close(); });  // runs once a modal window is up
#include <QProcess>
#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace vestrana::test {

// The cipher settings and a private runtime folder (the handshake socket's
// home) set in the environment for the test's lifetime, for this process
// and the processes it starts.
class CipherSettings {
public:
    CipherSettings();
    ~CipherSettings();
    const std::string& runtimeFolder() const { return runtime_; }

private:
    std::string runtime_;
};

// tavo-host --sem-modulo in a mode, with extra options; stopped with the object.
class HostProcess {
public:
    explicit HostProcess(const std::string& modo, const QStringList& opcoes = {});
    ~HostProcess();

private:
    QProcess processo_;
};

// Runs `acao` once with the first modal window named `nome` (any modal window
// when empty) that is up, polled from the event loop the modal window runs.
void WhenModal(const QString& nome, std::function<void(QWidget*)> acao);

}  // namespace vestrana::test
