// The HTTP server of `selfparam serve` over a served library: each request is
// judged from its head (Host, method, path) before anything else is read, and
// answered by Answer on a worker thread, every answer with the same security
// headers; the bounds of ServeLimits hold for every client.
#pragma once

#include <memory>
#include <string>

#include "serve/http_server.h"
#include "serve/serve_limits.h"
#include "serve/served_library.h"

class UnitServer {
public:
    // The library must outlive the server.
    explicit UnitServer(const ServedLibrary& library, const ServeLimits& limits = ServeLimits());
    ~UnitServer();
    UnitServer(const UnitServer&) = delete;
    UnitServer& operator=(const UnitServer&) = delete;

    // Binds address (numeric, or "localhost") and port (0: a free port the system
    // picks); the port bound, or -1 when it cannot be bound. Bound to the loopback,
    // the server answers only requests whose Host header names the loopback.
    int Bind(const std::string& address, int port);
    // Serves until Stop; false when it could not serve at all.
    bool Serve();
    // Ends Serve (from any thread) within the limits' stop grace; answers under
    // way go out first if they can within it.
    void Stop();
    // Whether Serve is taking requests.
    bool IsServing() const;

private:
    std::unique_ptr<HttpServer> m_server;
    bool m_loopbackOnly = true;
};
