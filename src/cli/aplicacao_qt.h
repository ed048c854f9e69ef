#pragma once
// Painting reports needs a Qt application object for as long as a command
// paints; without a display the command line draws offscreen. It is the
// widgets' application, which the charts need.
#include <memory>

class QGuiApplication;

namespace vestrana::cli {

class PastaRuntime;

class AplicacaoQt {
public:
    AplicacaoQt();
    ~AplicacaoQt();
    AplicacaoQt(const AplicacaoQt&) = delete;
    AplicacaoQt& operator=(const AplicacaoQt&) = delete;

private:
    std::unique_ptr<PastaRuntime> pastaRuntime_;  // outlives the application
    std::unique_ptr<QGuiApplication> aplicacao_;
};

}  // namespace vestrana::cli
