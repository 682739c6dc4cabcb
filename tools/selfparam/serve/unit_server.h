// The HTTP server of `selfparam serve` over a served library: every request, of
// any method, goes to Answer, from the server's pool of threads.
#pragma once

#include <memory>
#include <string>

#include "serve/served_library.h"

namespace httplib {
class Server;
}

class UnitServer {
public:
    // The library must outlive the server.
    explicit UnitServer(const ServedLibrary& library);
    ~UnitServer();
    UnitServer(const UnitServer&) = delete;
    UnitServer& operator=(const UnitServer&) = delete;

    // Binds address and port (0: a free port the system picks); the port bound, or
    // -1 when it cannot be bound. Bound to the loopback, the server answers only
    // requests whose Host header names the loopback.
    int Bind(const std::string& address, int port);
    // Serves until Stop; false when it could not serve at all.
    bool Serve();
    // Ends Serve (from any thread); requests under way are answered first.
    void Stop();
    // Whether Serve is taking requests.
    bool IsServing() const;

private:
    std::unique_ptr<httplib::Server> m_server;
    bool m_loopbackOnly = true;
};
