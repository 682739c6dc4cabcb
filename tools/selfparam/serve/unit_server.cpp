#include "serve/unit_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include "serve/api_request.h"

UnitServer::UnitServer(const ServedLibrary& library)
    : m_server(std::make_unique<httplib::Server>()) {
    // An idle connection the browser keeps open holds a thread, and a stop waits for it.
    m_server->set_keep_alive_timeout(1);
    // Answers go out at once, not held back until the last one's acknowledgement.
    m_server->set_tcp_nodelay(true);
    // The library's own default lets a second server take a port already in use
    // (SO_REUSEPORT), sharing its requests unseen; a port in use must be an error.
    m_server->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Before routing, so that every method and every path gets the same answers.
    m_server->set_pre_routing_handler(
        [this, &library](const httplib::Request& request, httplib::Response& response) {
            const std::string host = request.get_header_value("Host");
            ApiAnswer answer = m_loopbackOnly && !IsLoopbackHost(host)
                                   ? RefusedHost(host)
                                   : Answer(library, request.method, request.target);
            response.status = answer.status;
            response.set_header("X-Content-Type-Options", "nosniff");
            response.set_header("Cache-Control", "no-store");
            // The page runs its own script and style only, and reaches nothing outside.
            response.set_header(
                "Content-Security-Policy",
                "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
                "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'");
            response.set_content(std::move(answer.body), answer.contentType.c_str());
            return httplib::Server::HandlerResponse::Handled;
        });
}

UnitServer::~UnitServer() = default;

int UnitServer::Bind(const std::string& address, int port) {
    m_loopbackOnly = IsLoopbackName(address);
    if (port == 0) return m_server->bind_to_any_port(address.c_str());
    return m_server->bind_to_port(address.c_str(), port) ? port : -1;
}

bool UnitServer::Serve() { return m_server->listen_after_bind(); }

void UnitServer::Stop() { m_server->stop(); }

bool UnitServer::IsServing() const { return m_server->is_running(); }
