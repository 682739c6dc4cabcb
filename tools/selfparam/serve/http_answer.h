// An answer of `selfparam serve` and its bytes on the connection: the status line,
// the headers every answer carries, the body (none for HEAD) or the one byte
// range a GET asked for.
#pragma once

#include <string>
#include <vector>

#include "serve/http_request.h"

struct HttpAnswer {
    int status = 200;
    std::string contentType;
    std::string body;
    std::vector<HttpHeader> headers;  // further ones: Allow, a policy of its own
};

// How an answer goes out to the request it answers.
struct AnswerForm {
    bool bodyless = false;  // a HEAD: the headers of the whole answer, no body
    std::string range;      // the request's Range, or empty when none applies
    bool keepAlive = true;  // the connection stays open after it
};

// The standard reason of a status ("Not Found"); "Unknown" for one not used here.
const char* StatusReason(int status);

// The answer's bytes: "HTTP/1.1 STATUS REASON", its Content-Type and
// Content-Length, Connection, its own headers, then each of common whose name
// it does not have itself. A 200 answer with one satisfiable range goes out as
// 206 with that range and its Content-Range; no other answer is ever cut.
std::string AnswerBytes(const HttpAnswer& answer, const AnswerForm& form,
                        const std::vector<HttpHeader>& common);
