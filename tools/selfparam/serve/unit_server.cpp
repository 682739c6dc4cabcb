#include "serve/unit_server.h"

#include "serve/api_request.h"

namespace {

HttpAnswer HttpFormOf(ApiAnswer answer) {
    HttpAnswer http;
    http.status = answer.status;
    http.contentType = std::move(answer.contentType);
    http.body = std::move(answer.body);
    if (!answer.allow.empty()) http.headers.push_back({"Allow", answer.allow});
    if (!answer.policy.empty()) http.headers.push_back({"Content-Security-Policy", answer.policy});
    return http;
}

}  // namespace

UnitServer::UnitServer(const ServedLibrary& library, const ServeLimits& limits) {
    HttpSite site;
    // m_loopbackOnly is read only while serving, after Bind set it.
    site.judge = [this, limits](const HttpRequestHead& head, HttpAnswer& refusal,
                                size_t& bodyLimit) {
        ApiRequest request;
        ApiAnswer answer;
        if (RefusedRequest(head.method, head.target, head.Values("host"), m_loopbackOnly, request,
                           answer)) {
            refusal = HttpFormOf(std::move(answer));
            return false;
        }
        bodyLimit = request.jsonBody ? limits.jsonBodyBytes : 0;
        return true;
    };
    site.answer = [&library](const HttpRequestHead& head, const std::string& body) {
        return HttpFormOf(Answer(library, head.method, head.target, body));
    };
    site.refusal = [](int status, const std::string& message) {
        return HttpFormOf(ErrorAnswer(status, message));
    };
    site.common = {
        {"X-Content-Type-Options", "nosniff"},
        {"Cache-Control", "no-store"},
        // The page runs its own script and style only, and reaches nothing outside.
        {"Content-Security-Policy",
         "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
         "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'"},
    };
    m_server = std::make_unique<HttpServer>(std::move(site), limits);
}

UnitServer::~UnitServer() = default;

int UnitServer::Bind(const std::string& address, int port) {
    m_loopbackOnly = IsLoopbackName(address);
    return m_server->Bind(address, port);
}

bool UnitServer::Serve() { return m_server->Serve(); }

void UnitServer::Stop() { m_server->Stop(); }

bool UnitServer::IsServing() const { return m_server->IsServing(); }
