// The HTTP/1.1 server under `selfparam serve`: one thread waits on every
// connection at once (epoll) and reads and writes them as they are ready, so a
// client that sends or reads slowly holds no thread; a few worker threads compute
// the answers. Each connection answers its requests in order (kept alive,
// pipelined, half-closed); every bound of ServeLimits is kept here.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "serve/http_answer.h"
#include "serve/serve_limits.h"

// What the server asks of the site it serves.
struct HttpSite {
    // From the head alone, on the thread that reads (so it must be quick): false
    // and the answer for a request refused before its body is read; else true and
    // the most body bytes the request may bring (a larger body is 413).
    std::function<bool(const HttpRequestHead& head, HttpAnswer& refusal, size_t& bodyLimit)> judge;
    // On a worker thread: the answer to a whole request.
    std::function<HttpAnswer(const HttpRequestHead& head, const std::string& body)> answer;
    // The answer to a request the server refuses itself (408, 413, 431...).
    std::function<HttpAnswer(int status, const std::string& message)> refusal;
    // Headers every answer carries unless it has one of that name itself.
    std::vector<HttpHeader> common;
};

class HttpServer {
public:
    HttpServer(HttpSite site, const ServeLimits& limits);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds a numeric IPv4 or IPv6 address (or "localhost", as 127.0.0.1) and a
    // port (0: a free one the system picks); the port bound, or -1.
    int Bind(const std::string& address, int port);
    // Serves on the calling thread until Stop; false when it could not serve at
    // all. An allocation failure of the reading thread passes out of it, once the
    // workers have ended.
    bool Serve();
    // Ends Serve from any thread, within the stop grace of the limits, whatever the
    // clients do; a Stop before Serve makes Serve end at once.
    void Stop();
    bool IsServing() const { return m_serving; }

private:
    struct Loop;
    HttpSite m_site;
    ServeLimits m_limits;
    int m_listener = -1;
    int m_wake = -1;  // an eventfd: a stop, or answers ready
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_serving{false};
};

// An address `serve --bind` takes: numeric IPv4 or IPv6, or "localhost".
bool IsBindAddress(const std::string& address);
