/*
 * A small HTTP server that records requests for tests and answers each with 204. The constructor
 * opens a loopback socket and starts one thread, which runs atende() and takes connections one at
 * a time: read, parse with Interpreta, store, answer. The request list is shared with the test's
 * thread, so atende() and pedidos() both lock the mutex, and pedidos() hands out a copy.
 */
#include "servidor_http_local.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace vestrana::test {

namespace {

// Works on bytes: "%C3%AD" becomes the two bytes of a UTF-8 "í", and '+' becomes a blank. A '%'
// with fewer than two characters after it, as in "5%", is kept as it stands.
std::string Decodifica(const std::string& texto) {
    std::string saida;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '%' && i + 2 < texto.size()) {
            saida += static_cast<char>(std::stoi(texto.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            saida += texto[i] == '+' ? ' ' : texto[i];
        }
    }
    return saida;
}

PedidoHttp Interpreta(const std::string& bruto) {
    PedidoHttp p;
    const auto fimLinha = bruto.find("\r\n");
    const std::string linha = bruto.substr(0, fimLinha);
    const auto espaco1 = linha.find(' ');
    const auto espaco2 = linha.find(' ', espaco1 + 1);
    p.metodo = linha.substr(0, espaco1);
    const std::string alvo = linha.substr(espaco1 + 1, espaco2 - espaco1 - 1);
    const auto interrogacao = alvo.find('?');
    p.caminho = alvo.substr(0, interrogacao);
    // Kept encoded, so tests can check the encoding itself; only `parametros` is decoded.
    if (interrogacao != std::string::npos) p.consulta = alvo.substr(interrogacao + 1);
    for (std::size_t i = 0; i < p.consulta.size();) {
        auto fim = p.consulta.find('&', i);
        // The last pair has no '&' after it and runs to the end; i then passes the size and the
        // loop stops.
        if (fim == std::string::npos) fim = p.consulta.size();
        const std::string par = p.consulta.substr(i, fim - i);
        const auto igual = par.find('=');
        // Names and values are split first and decoded afterwards, so an encoded %26 or %3D inside
        // a value is not taken for a separator. A pair without '=' gets an empty value, and a
        // repeated name keeps its last one.
        p.parametros[Decodifica(par.substr(0, igual))] = igual == std::string::npos ? "" : Decodifica(par.substr(igual + 1));
        i = fim + 1;
    }
    for (std::size_t i = fimLinha + 2; i < bruto.size();) {
        const auto fim = bruto.find("\r\n", i);
        // An empty line, where the next break is found at i itself, ends the headers.
        if (fim == std::string::npos || fim == i) break;
        const std::string cabecalho = bruto.substr(i, fim - i);
        const auto doisPontos = cabecalho.find(':');
        std::string nome = cabecalho.substr(0, doisPontos);
        // HTTP header names ignore case, so one spelling is stored. The unsigned char parameter
        // matters: std::tolower is undefined for negative values.
        std::transform(nome.begin(), nome.end(), nome.begin(), [](unsigned char c) { return std::tolower(c); });
        // Only the first colon separates, so a value such as host:port stays whole.
        const auto valor = cabecalho.find_first_not_of(' ', doisPontos + 1);
        p.cabecalhos[nome] = valor == std::string::npos ? "" : cabecalho.substr(valor);
        i = fim + 2;
    }
    return p;
}

}  // namespace

ServidorHttpLocal::ServidorHttpLocal() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    // The port is left at zero, which makes the system pick a free one, and getsockname reads it
    // back. The || chain runs the calls in the order they need and stops at the first failure.
    if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 ||
        listen(socket_, 16) != 0 || getsockname(socket_, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0)
        throw std::runtime_error("servidor HTTP de teste não abriu");
    porta_ = ntohs(endereco.sin_port);
    // Started last, when the socket already listens and the port is known. Clients that connect
    // before the first accept wait in the backlog.
    thread_ = std::thread([this] { atende(); });
}

ServidorHttpLocal::~ServidorHttpLocal() {
    // The thread must have ended before the socket is closed, because it still polls it. When idle
    // it sees the flag within about 50 ms.
    parar_ = true;
    thread_.join();
    ::close(socket_);
}

std::string ServidorHttpLocal::endereco() const { return "http://127.0.0.1:" + std::to_string(porta_); }

std::vector<PedidoHttp> ServidorHttpLocal::pedidos() const {
    std::lock_guard trava(mutex_);
    return pedidos_;
}

void ServidorHttpLocal::atende() {
    // Ends the loop after a minute even if nobody raises the flag.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!parar_ && std::chrono::steady_clock::now() < limite) {
        pollfd espera{socket_, POLLIN, 0};
        if (poll(&espera, 1, 50) <= 0) continue;
        const int cliente = accept(socket_, nullptr, nullptr);
        if (cliente < 0) continue;
        std::string bruto;
        char buffer[4096];
        // TCP may deliver the headers in several reads, so reading goes on until the blank line.
        // Two silent seconds or a closed connection end it early, and what has arrived is still
        // recorded.
        while (bruto.find("\r\n\r\n") == std::string::npos) {
            pollfd leitura{cliente, POLLIN, 0};
            if (poll(&leitura, 1, 2000) <= 0) break;
            const auto lidos = ::read(cliente, buffer, sizeof buffer);
            if (lidos <= 0) break;
            bruto.append(buffer, static_cast<std::size_t>(lidos));
        }
        {
            // Stored before the answer is written: a client that has its reply can count on its
            // request being in the list.
            std::lock_guard trava(mutex_);
            pedidos_.push_back(Interpreta(bruto));
        }
        const std::string resposta = "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        (void)!::write(cliente, resposta.data(), resposta.size());
        ::close(cliente);
    }
}

}  // namespace vestrana::test
