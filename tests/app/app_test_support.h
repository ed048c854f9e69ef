#pragma once
// The start-up's surroundings for tests: the cipher settings, a private
// runtime folder and tavo-host listening in one of its modes.
//
//   test::CipherSettings cifra;            // key and authentication text for this test
//   test::HostProcess host("silencioso");  // tavo-host listening, no module launched
#include <QProcess>
#include <QString>

#include <functional>
#include <string>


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
// Handles the interface thread's events until `feito` holds: a window's work
// on a worker and what it chains after it. Fails the test after a minute.
void EsperaAte(const std::function<bool()>& feito);

class HostProcess {
public:
    explicit HostProcess(const std::string& modo, const QStringList& opcoes = {});
    ~HostProcess();

private:
    QProcess processo_;
};

}  // namespace vestrana::test
