#pragma once
// The page-view client of the analytics collection service (GA4 web
// collection protocol). One client per process holds the identifiers, the
// location, the hit counter and the last hit time; each hit is sent by a
// short-lived background thread, so the user interface never waits for the
// network and a failed hit is dropped silently.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "analytics/GA.Core.AppInfo.h"
#include "analytics/configuracao_analytics.h"

namespace vestrana {

// Hit parameters in order; setting a name again replaces its value.
class ParametrosHit {
public:
    void define(const std::string& nome, std::string valor);
    const std::vector<std::pair<std::string, std::string>>& itens() const { return itens_; }
    std::string valor(const std::string& nome) const;

private:
    std::vector<std::pair<std::string, std::string>> itens_;
};

// What the client is told of the machine, the place and the clock.
struct AmbienteAnalytics {
    std::string arquivoIni;          // the suite's "Tavo.ini"
    std::string cidade, estado;      // of the client record, written when the file has none
    std::string plataforma, versaoPlataforma;  // operating system name and build
    std::string resolucao = "0x0";   // screen width x height
    std::string profundidadeCor = "24-bits";
    std::function<std::int64_t()> agora;  // local wall-clock time read as UTC, in seconds
    std::function<bool()> online;         // whether the machine has a network connection

    // The running machine: operating system, clock, network interfaces.
    static AmbienteAnalytics Sistema(std::string arquivoIni, std::string cidade, std::string estado);
};

class TGoogleAnalytics {
public:
    TGoogleAnalytics(ConfiguracaoAnalytics configuracao, std::string propertyId, std::string userId,
                     AmbienteAnalytics ambiente);
    // Waits for the hits still being sent.
    ~TGoogleAnalytics();
    TGoogleAnalytics(const TGoogleAnalytics&) = delete;
    TGoogleAnalytics& operator=(const TGoogleAnalytics&) = delete;

    // The process's client, made on the first call; later calls set the
    // property and user identifiers of the existing one.
    static TGoogleAnalytics& New(const std::string& propertyId, const std::string& userId,
                                 const std::function<AmbienteAnalytics()>& ambiente);

    TGoogleAppInfo& AppInfo() { return appInfo_; }
    TGoogleAnalytics& UserID(std::string valor);
    const std::string& UserID() const { return userId_; }
    TGoogleAnalytics& GooglePropertyID(std::string valor);
    const std::string& GooglePropertyID() const { return propertyId_; }
    TGoogleAnalytics& ClienteID(std::string valor);
    const std::string& ClienteID() const { return clienteId_; }
    TGoogleAnalytics& URL(std::string valor);
    const std::string& URL() const { return url_; }
    const std::string& Geoid() const { return geoid_; }

    // Sends one "page_view" hit on a background thread and returns at once.
    // Throws AppError when the property identifier is empty.
    TGoogleAnalytics& PageView(const std::string& page, const std::string& title);

    // The common parameters of a hit; counts the hit.
    void PrepareParams(ParametrosHit& params);
    // Sends a hit, unless the machine is offline or the user is empty or the
    // reserved one; `body` items go as "ep." parameters. Errors are swallowed.
    void SendRequest(ParametrosHit params, const ParametrosHit* body = nullptr) const;

    // Blocks until no hit is being sent (tests, and the end of the process).
    void AguardaEnvios();

private:
    friend class TGoogleAnalyticsPageView;
    void iniciaEnvio();
    void terminaEnvio();

    ConfiguracaoAnalytics configuracao_;
    AmbienteAnalytics ambiente_;
    TGoogleAppInfo appInfo_;
    std::string propertyId_, userId_, clienteId_, url_, geoid_;
    std::int64_t sessao_ = 0;
    std::atomic<std::uint64_t> hits_{0};
    std::atomic<std::int64_t> ultimoHit_{0};
    std::mutex mutex_;
    std::condition_variable semEnvios_;
    int emEnvio_ = 0;
};

// The form-show hook's report: the process's client names the application
// "Zivezu" with `versao`, takes the session login as its user and reports a
// view of `formulario`. Never throws: a client without a property identifier
// logs the reason on standard error.
void RegistraVisualizacao(const std::string& formulario, const std::string& login, const std::string& versao,
                          const std::function<AmbienteAnalytics()>& ambiente);

}  // namespace vestrana
