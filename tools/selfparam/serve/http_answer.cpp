#include "serve/http_answer.h"

#include <ctime>

namespace {

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k) {
        const char x = a[k] >= 'A' && a[k] <= 'Z' ? static_cast<char>(a[k] - 'A' + 'a') : a[k];
        const char y = b[k] >= 'A' && b[k] <= 'Z' ? static_cast<char>(b[k] - 'A' + 'a') : b[k];
        if (x != y) return false;
    }
    return true;
}

void AddHeader(std::string& bytes, const std::string& name, const std::string& value) {
    bytes += name;
    bytes += ": ";
    bytes += value;
    bytes += "\r\n";
}

// The Date every answer of a server with a clock carries (RFC 9110).
std::string HttpDate() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    return text;
}

}  // namespace

const char* StatusReason(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 206:
            return "Partial Content";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 411:
            return "Length Required";
        case 413:
            return "Content Too Large";
        case 414:
            return "URI Too Long";
        case 417:
            return "Expectation Failed";
        case 422:
            return "Unprocessable Content";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        case 505:
            return "HTTP Version Not Supported";
        default:
            return "Unknown";
    }
}

std::string AnswerBytes(const HttpAnswer& answer, const AnswerForm& form,
                        const std::vector<HttpHeader>& common) {
    int status = answer.status;
    size_t first = 0, last = answer.body.empty() ? 0 : answer.body.size() - 1;
    const bool ranged = status == 200 && !form.range.empty() &&
                        SingleByteRange(form.range, answer.body.size(), first, last);
    if (ranged) status = 206;
    const size_t length = answer.body.empty() ? 0 : last - first + 1;

    std::string bytes = "HTTP/1.1 " + std::to_string(status) + " " + StatusReason(status) + "\r\n";
    AddHeader(bytes, "Date", HttpDate());
    if (!answer.contentType.empty()) AddHeader(bytes, "Content-Type", answer.contentType);
    AddHeader(bytes, "Content-Length", std::to_string(length));
    if (ranged)
        AddHeader(bytes, "Content-Range",
                  "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" +
                      std::to_string(answer.body.size()));
    else if (status == 200)
        AddHeader(bytes, "Accept-Ranges", "bytes");
    AddHeader(bytes, "Connection", form.keepAlive ? "keep-alive" : "close");
    for (const HttpHeader& header : answer.headers) AddHeader(bytes, header.name, header.value);
    for (const HttpHeader& header : common) {
        bool own = false;
        for (const HttpHeader& mine : answer.headers) own = own || SameName(mine.name, header.name);
        if (!own) AddHeader(bytes, header.name, header.value);
    }
    bytes += "\r\n";
    if (!form.bodyless && length > 0) bytes.append(answer.body, first, length);
    return bytes;
}
