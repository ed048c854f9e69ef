#pragma once
// A small HTTP server on 127.0.0.1 for the analytics tests: it answers every
// request with 204 and records its method, path, query parameters (decoded)
// and headers. It listens on a port the system picks and stops by itself
// when the object goes or after a minute, whichever comes first.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vestrana::test {

struct PedidoHttp {
    std::string metodo;
    std::string caminho;
    std::string consulta;  // the query as it arrived, still encoded
    std::map<std::string, std::string> parametros;
    std::map<std::string, std::string> cabecalhos;  // names in lower case
};

class ServidorHttpLocal {
public:
    ServidorHttpLocal();
    ~ServidorHttpLocal();

    // "http://127.0.0.1:port"
    std::string endereco() const;
    std::vector<PedidoHttp> pedidos() const;

private:
    void atende();

    int socket_ = -1;
    int porta_ = 0;
    std::atomic<bool> parar_{false};
    mutable std::mutex mutex_;
    std::vector<PedidoHttp> pedidos_;
    std::thread thread_;
};

}  // namespace vestrana::test
