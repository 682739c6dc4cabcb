// An answer of `selfparam serve` before it goes out: its status, its type and
// body, and the headers of its own; and the JSON answers every route shares.
#pragma once

#include <string>
#include <utility>

#include "text/json_fields.h"

struct ApiAnswer {
    ApiAnswer(int status = 200, std::string contentType = "", std::string body = "")
        : status(status), contentType(std::move(contentType)), body(std::move(body)) {}
    int status;
    std::string contentType;
    std::string body;
    std::string allow;   // of a 405: the methods the path takes
    std::string policy;  // a Content-Security-Policy of its own (empty: the page's)
};

extern const char kJsonType[];  // "application/json; charset=utf-8"

// The value as JSON text; texts of a request (a name, a path) may hold any bytes,
// and those that are no UTF-8 show as U+FFFD rather than failing the answer.
std::string JsonText(const Json& value);
// The value as an answer of that status.
ApiAnswer JsonAnswer(const Json& value, int status = 200);
// The answer {"error": message} with a 4xx or 5xx status.
ApiAnswer ErrorAnswer(int status, const std::string& message);
