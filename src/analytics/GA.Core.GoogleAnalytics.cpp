/*
 * Builds page-view hits and sends each one to the collection service as an HTTP GET through
 * libcurl. PageView has a command collect the parameters on the caller's thread and hands it to an
 * invoker, whose detached thread then calls SendRequest. The hit counter, the last-hit time and
 * the count of sends in progress belong to the client, and the destructor waits for that count to
 * reach zero because running commands hold a reference to the client. RegistraVisualizacao is the
 * outer entry: it gets the process's client, sets name, version and user, and turns exceptions
 * into a log line.
 */
#include "analytics/GA.Core.GoogleAnalytics.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <iostream>
#include <random>

#include "analytics/GA.Core.PageView.h"
#include "base/errors.h"
#include "base/funcoes.h"
#include "data/config/arquivo_ini.h"

namespace vestrana {

namespace {

// Every byte but the unreserved ones as %XX, so that blanks, accents and
// the separators inside a value reach the service intact.
std::string Codifica(const std::string& texto) {
    // Shifting a byte right by four gives its first hex digit and masking with 15 the second: a
    // blank, 0x20, becomes "%20". The loop reads unsigned char because std::isalnum is undefined
    // for negative values, which accented bytes would be with a signed char.
    static const char* const hex = "0123456789ABCDEF";
    std::string saida;
    for (const unsigned char c : texto) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') saida += static_cast<char>(c);
        else saida += {'%', hex[c >> 4], hex[c & 15]};
    }
    return saida;
}

// Ten digits, the first from 1 to 7 and the others from 0 to 8.
std::string DigitosCliente() {
    // The generator is seeded afresh on each call, so two clients get unrelated digits.
    std::mt19937 gerador{std::random_device{}()};
    std::string digitos(1, static_cast<char>('0' + std::uniform_int_distribution<int>(1, 7)(gerador)));
    std::uniform_int_distribution<int> outro(0, 8);
    while (digitos.size() < 10) digitos += static_cast<char>('0' + outro(gerador));
    return digitos;
}

// "https://host:port/path" gives "host:port".
std::string HostDe(const std::string& endereco) {
    auto inicio = endereco.find("://");
    inicio = inicio == std::string::npos ? 0 : inicio + 3;
    return endereco.substr(inicio, endereco.find('/', inicio) - inicio);
}

// Without a write callback libcurl prints the answer on standard output. Returning the full byte
// count matters, since any other value makes libcurl abort the transfer.
std::size_t Descarta(char*, std::size_t tamanho, std::size_t quantos, void*) { return tamanho * quantos; }

// Looks for one interface that is up, running, not loopback and has an IPv4 or IPv6 address. This
// shows a connection to some network, not that the service can be reached; a failed listing counts
// as offline.
bool TemRede() {
    ifaddrs* lista = nullptr;
    if (getifaddrs(&lista) != 0) return false;
    bool online = false;
    for (ifaddrs* i = lista; i && !online; i = i->ifa_next) {
        const bool ativo = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
        // ifa_addr is null for an interface without an address, so it is tested before its family
        // is read.
        online = ativo && i->ifa_addr && (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
    }
    freeifaddrs(lista);
    return online;
}

// The local calendar time is converted as if it were UTC. Three hours behind UTC, 15:00 UTC reads
// 12:00 locally and the result is 10800 less than std::time.
std::int64_t AgoraLocalComoUtc() {
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    return static_cast<std::int64_t>(timegm(&local));
}

}  // namespace

void ParametrosHit::define(const std::string& nome, std::string valor) {
    // A replaced parameter keeps its place in the list, so the order in the URL is that of first
    // definition.
    for (auto& [n, v] : itens_)
        if (n == nome) {
            v = std::move(valor);
            return;
        }
    itens_.emplace_back(nome, std::move(valor));
}

// An absent name and a name with an empty value both give an empty string.
std::string ParametrosHit::valor(const std::string& nome) const {
    for (const auto& [n, v] : itens_)
        if (n == nome) return v;
    return {};
}

AmbienteAnalytics AmbienteAnalytics::Sistema(std::string arquivoIni, std::string cidade, std::string estado) {
    AmbienteAnalytics a;
    a.arquivoIni = std::move(arquivoIni);
    a.cidade = std::move(cidade);
    a.estado = std::move(estado);
    utsname sistema{};
    // If uname fails, both platform fields stay empty and are sent so.
    if (uname(&sistema) == 0) {
        a.plataforma = sistema.sysname;
        a.versaoPlataforma = sistema.release;
    }
    // The client calls both functions without testing them, so any environment built by hand must
    // set them too; an empty std::function throws when called.
    a.agora = AgoraLocalComoUtc;
    a.online = TemRede;
    return a;
}

TGoogleAnalytics::TGoogleAnalytics(ConfiguracaoAnalytics configuracao, std::string propertyId, std::string userId,
                                   AmbienteAnalytics ambiente)
    : configuracao_(std::move(configuracao)),
      ambiente_(std::move(ambiente)),
      propertyId_(std::move(propertyId)),
      userId_(std::move(userId)) {
    // Done here, before any sending thread exists, because curl_easy_init would otherwise
    // initialise the library itself, possibly from several threads at once.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    sessao_ = ambiente_.agora();
    // The identifier is ten random digits, a dot and the session's start in seconds, in the form
    // "4072318560.1700000000". It is not stored, so each new client has another one.
    clienteId_ = DigitosCliente() + "." + std::to_string(sessao_);
    std::string local[3];
    try {
        ArquivoIni ini(ambiente_.arquivoIni);
        const std::pair<const char*, std::string> chaves[] = {
            {"cidade", ambiente_.cidade}, {"estado", ambiente_.estado}, {"pais", "Brasil"}};
        bool gravou = false;
        for (int i = 0; i < 3; ++i) {
            const auto& [chave, padrao] = chaves[i];
            // Only an empty key is filled in, so a place already in the file wins over the one in
            // the environment.
            if (ini.le("analytics", chave).empty()) {
                ini.grava("analytics", chave, padrao);
                gravou = true;
            }
            local[i] = ini.le("analytics", chave, padrao);
        }
        if (ini.le("analytics", "first_open").empty()) {
            ini.grava("analytics", "first_open", "N");
            gravou = true;
        }
        // The file is rewritten only when a key was missing. By now the place has been read, so a
        // failure in saving does not lose it.
        if (gravou) ini.salva();
    } catch (const std::exception&) {
        // An unreadable or unwritable file leaves the place unknown.
    }
    // Gives "cidade,estado,pais"; if the file could not be opened at all, only the two commas
    // remain.
    geoid_ = local[0] + "," + local[1] + "," + local[2];
    url_ = configuracao_.endereco + "/g/collect";
}

TGoogleAnalytics::~TGoogleAnalytics() { AguardaEnvios(); }

TGoogleAnalytics& TGoogleAnalytics::New(const std::string& propertyId, const std::string& userId,
                                        const std::function<AmbienteAnalytics()>& ambiente) {
    // Destroyed at normal process exit, when the destructor waits for the sends in progress. The
    // settings and `ambiente` are read only when the client is made; later calls change just the
    // two identifiers.
    static std::unique_ptr<TGoogleAnalytics> cliente;
    if (!cliente)
        cliente = std::make_unique<TGoogleAnalytics>(CarregaConfiguracaoAnalytics(), propertyId, userId, ambiente());
    else cliente->GooglePropertyID(propertyId).UserID(userId);
    return *cliente;
}

TGoogleAnalytics& TGoogleAnalytics::UserID(std::string valor) {
    userId_ = std::move(valor);
    return *this;
}

TGoogleAnalytics& TGoogleAnalytics::GooglePropertyID(std::string valor) {
    propertyId_ = std::move(valor);
    return *this;
}

TGoogleAnalytics& TGoogleAnalytics::ClienteID(std::string valor) {
    clienteId_ = std::move(valor);
    return *this;
}

TGoogleAnalytics& TGoogleAnalytics::URL(std::string valor) {
    url_ = std::move(valor);
    return *this;
}

TGoogleAnalytics& TGoogleAnalytics::PageView(const std::string& page, const std::string& title) {
    if (TextoEmBranco(propertyId_)) throw AppError("Google Property ID \"TID\" não informado!");
    // Shared ownership keeps the command alive after this function returns, since the sending
    // thread holds its own copy of the pointer.
    auto comando = std::make_shared<TGoogleAnalyticsPageView>(*this);
    comando->Page(page).Title(title).Send();
    TGoogleAnalyticsInvoker().Add(comando).Execute();
    // Set after Send has worked out "_ss", which compares the clock with the previous hit's time.
    ultimoHit_ = ambiente_.agora();
    return *this;
}

void TGoogleAnalytics::PrepareParams(ParametrosHit& p) {
    // The atomic increment gives each hit its own number, starting at 1. A hit that SendRequest
    // later drops has still used its number.
    const std::uint64_t hit = ++hits_;
    p.define("v", "2");
    p.define("tid", propertyId_);
    p.define("cid", clienteId_);
    if (!userId_.empty()) p.define("uid", userId_);
    p.define("ul", "pt-br");
    p.define("sr", ambiente_.resolucao);
    p.define("uap", ambiente_.plataforma);
    p.define("uapv", ambiente_.versaoPlataforma);
    p.define("an", appInfo_.FAppName + " " + appInfo_.FAppVersion);
    p.define("ds", "app");
    p.define("geoid", geoid_);
    p.define("de", "UTF-8");
    p.define("sd", ambiente_.profundidadeCor);
    p.define("gtm", "2oeb90");
    p.define("uaw", "0");
    p.define("_s", "1");
    p.define("sid", std::to_string(sessao_));
    p.define("sct", "1");
    p.define("seg", std::to_string(hit));
    p.define("_ee", "1");
    // Times are whole seconds: after a hit at 1000, another in the same second gets "0" and one at
    // 1001 gets "1". The first hit compares with 0.
    p.define("_ss", ambiente_.agora() > ultimoHit_.load() ? "1" : "0");
}

void TGoogleAnalytics::SendRequest(ParametrosHit params, const ParametrosHit* body) const {
    // Both names get the same treatment before they are compared. An empty user stops the send
    // here, after the hit was counted.
    const std::string usuario = Maiusculas(Apara(userId_));
    if (usuario.empty() || usuario == Maiusculas(Apara(configuracao_.usuarioReservado))) return;
    if (!ambiente_.online()) return;
    if (body)
        for (const auto& [nome, valor] : body->itens()) params.define("ep." + nome, valor);
    // The first pair follows "?" directly and the others follow "&", as in "?v=2&tid=...". The
    // test on the last character holds because Codifica turns a "?" inside a value into "%3F".
    std::string url = url_ + "?";
    for (const auto& [nome, valor] : params.itens())
        url += (url.back() == '?' ? "" : "&") + Codifica(nome) + "=" + Codifica(valor);

    CURL* curl = curl_easy_init();
    if (!curl) return;
    const std::string cabecalhos[] = {
        "authority: " + HostDe(url_),
        "accept: */*",
        "accept-language: pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7",
        "content-length: 0",
        "sec-ch-ua: \"" + appInfo_.FAppName + "\";v=\"" + appInfo_.FAppVersion + "\"",
        "sec-ch-ua-mobile: ?0",
        "sec-ch-ua-platform: \"Windows\"",
        "sec-fetch-mode: no-cors",
        "sec-fetch-site: cross-site",
    };
    curl_slist* lista = nullptr;
    // curl_slist_append copies each string, but libcurl does not copy the list itself, so it is
    // freed only after the transfer.
    for (const auto& c : cabecalhos) lista = curl_slist_append(lista, c.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, lista);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Descarta);
    // Keeps libcurl from using signals for its timeouts, which would not suit a process with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    curl_easy_perform(curl);  // the answer and any failure are of no interest
    curl_slist_free_all(lista);
    curl_easy_cleanup(curl);
}

// Called by the command's Send before its thread starts, so AguardaEnvios called right after
// PageView already sees the hit.
void TGoogleAnalytics::iniciaEnvio() {
    std::lock_guard trava(mutex_);
    ++emEnvio_;
}

void TGoogleAnalytics::terminaEnvio() {
    std::lock_guard trava(mutex_);
    // Notifying under the lock keeps a waiter from returning, and perhaps destroying the client,
    // while the condition variable is still in use.
    if (--emEnvio_ == 0) semEnvios_.notify_all();
}

void TGoogleAnalytics::AguardaEnvios() {
    std::unique_lock trava(mutex_);
    semEnvios_.wait(trava, [this] { return emEnvio_ == 0; });
}

void RegistraVisualizacao(const std::string& formulario, const std::string& login, const std::string& versao,
                          const std::function<AmbienteAnalytics()>& ambiente) {
    try {
        TGoogleAnalytics& cliente = TGoogleAnalytics::New(CarregaConfiguracaoAnalytics().propriedade, "", ambiente);
        // Name, version and user are set before PageView because the common parameters are copied
        // from the client at that moment.
        cliente.AppInfo().AppName("Zivezu").AppVersion(versao);
        cliente.UserID(login);
        cliente.PageView(formulario, formulario);
    } catch (const std::exception& e) {
        std::clog << "Estatísticas de uso: " << e.what() << std::endl;
    }
}

}  // namespace vestrana
