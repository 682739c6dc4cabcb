#include "serve/http_request.h"

#include <cstring>
#include <limits>

namespace {

bool Refuses(HttpRefusal& refusal, int status, const std::string& message) {
    refusal.status = status;
    refusal.message = message;
    return false;
}

// A token character (RFC 9110): what a method and a header's name are made of.
bool IsTokenChar(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c != 0 && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr);
}

bool IsToken(const std::string& text) {
    if (text.empty()) return false;
    for (unsigned char c : text)
        if (!IsTokenChar(c)) return false;
    return true;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerText(std::string text) {
    for (char& c : text) c = Lower(c);
    return text;
}

std::string TrimBlanks(const std::string& text) {
    const size_t from = text.find_first_not_of(" \t");
    if (from == std::string::npos) return "";
    return text.substr(from, text.find_last_not_of(" \t") - from + 1);
}

// The comma-separated items of a header's value, trimmed, in lower case.
std::vector<std::string> Items(const std::string& value) {
    std::vector<std::string> items;
    size_t from = 0;
    while (from <= value.size()) {
        const size_t comma = std::min(value.find(',', from), value.size());
        const std::string item = LowerText(TrimBlanks(value.substr(from, comma - from)));
        if (!item.empty()) items.push_back(item);
        from = comma + 1;
    }
    return items;
}

// Digits only, as a number; UINT64_MAX when it does not fit.
bool ReadLength(const std::string& text, uint64_t& length) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    length = 0;
    for (char c : text) {
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (length > (std::numeric_limits<uint64_t>::max() - digit) / 10) {
            length = std::numeric_limits<uint64_t>::max();
            return true;
        }
        length = length * 10 + digit;
    }
    return true;
}

bool ParseRequestLine(const std::string& line, HttpRequestHead& head, HttpRefusal& refusal) {
    const size_t first = line.find(' ');
    const size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
    if (second == std::string::npos || line.find(' ', second + 1) != std::string::npos)
        return Refuses(refusal, 400, "the request line is not METHOD TARGET HTTP/1.1");
    head.method = line.substr(0, first);
    head.target = line.substr(first + 1, second - first - 1);
    const std::string version = line.substr(second + 1);
    if (!IsToken(head.method)) return Refuses(refusal, 400, "the method is no token");
    if (head.target.empty()) return Refuses(refusal, 400, "the request line has no target");
    for (unsigned char c : head.target)
        if (c < 0x21 || c == 0x7F)
            return Refuses(refusal, 400, "the target holds a blank or a control character");
    if (version.size() != 8 || version.compare(0, 5, "HTTP/") != 0 || version[6] != '.' ||
        version[5] < '0' || version[5] > '9' || version[7] < '0' || version[7] > '9')
        return Refuses(refusal, 400, "the request line does not end in HTTP/1.1");
    if (version[5] != '1' || (version[7] != '0' && version[7] != '1'))
        return Refuses(refusal, 505, "only HTTP/1.0 and HTTP/1.1 are served");
    head.minorVersion = version[7] - '0';
    return true;
}

bool ParseHeaderLine(const std::string& line, HttpRequestHead& head, HttpRefusal& refusal) {
    if (line[0] == ' ' || line[0] == '\t')
        return Refuses(refusal, 400, "a header line is folded onto the next");
    const size_t colon = line.find(':');
    if (colon == std::string::npos) return Refuses(refusal, 400, "a header line has no ':'");
    const std::string name = line.substr(0, colon);
    if (!IsToken(name)) return Refuses(refusal, 400, "a header's name is no token");
    const std::string value = TrimBlanks(line.substr(colon + 1));
    for (unsigned char c : value)
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return Refuses(refusal, 400, "the header " + name + " holds a control character");
    head.headers.push_back({LowerText(name), value});
    return true;
}

// What the server needs of the headers.
bool ReadFraming(HttpRequestHead& head, HttpRefusal& refusal) {
    const std::vector<std::string> lengths = head.Values("content-length");
    for (const std::string& text : lengths) {
        uint64_t length = 0;
        if (!ReadLength(text, length))
            return Refuses(refusal, 400, "Content-Length is not a number of bytes");
        if (&text != &lengths.front() && length != head.contentLength)
            return Refuses(refusal, 400, "two Content-Length headers differ");
        head.contentLength = length;
    }
    head.transferCoding = !head.Values("transfer-encoding").empty();
    if (head.transferCoding && !lengths.empty())
        return Refuses(refusal, 400, "a request has both Content-Length and Transfer-Encoding");
    head.keepAlive = head.minorVersion == 1;
    for (const std::string& value : head.Values("connection"))
        for (const std::string& item : Items(value)) {
            if (item == "close") head.keepAlive = false;
            if (item == "keep-alive" && head.minorVersion == 0) head.keepAlive = true;
        }
    for (const std::string& value : head.Values("expect")) {
        if (LowerText(value) != "100-continue")
            return Refuses(refusal, 417, "only Expect: 100-continue is known");
        head.expectContinue = true;
    }
    return true;
}

}  // namespace

HeadScanner::State HeadScanner::Scan(const std::string& bytes, const ServeLimits& limits,
                                     HttpRefusal& refusal) {
    const auto longLine = [&] {
        refusal = {414, "the request line is longer than " +
                            std::to_string(limits.requestLineBytes) + " bytes"};
        return kRefused;
    };
    const auto longHead = [&] {
        refusal = {431, "the request's head is longer than " + std::to_string(limits.headBytes) +
                            " bytes"};
        return kRefused;
    };
    // Each limit is judged at the byte that first breaks it, so the answer is the
    // same whether the bytes come at once or in pieces of any size.
    for (; m_scanned < bytes.size(); ++m_scanned) {
        if (m_scanned >= limits.headBytes) return longHead();
        if (bytes[m_scanned] != '\n') {
            // a request line under way (a carriage return may still end it)
            if (!m_requestLine && m_scanned - m_lineStart > limits.requestLineBytes)
                return longLine();
            continue;
        }
        size_t length = m_scanned - m_lineStart;
        if (length > 0 && bytes[m_scanned - 1] == '\r') --length;
        m_lineStart = m_scanned + 1;
        if (!m_requestLine) {
            if (length > limits.requestLineBytes) return longLine();
            m_requestLine = length > 0;  // empty lines before it are skipped
        } else if (length == 0) {
            m_end = ++m_scanned;
            return kComplete;
        } else if (++m_headerLines > limits.headerLines) {
            refusal = {431, "more than " + std::to_string(limits.headerLines) + " header lines"};
            return kRefused;
        }
    }
    return kIncomplete;
}

std::vector<std::string> HttpRequestHead::Values(const std::string& name) const {
    std::vector<std::string> values;
    for (const HttpHeader& header : headers)
        if (header.name == name) values.push_back(header.value);
    return values;
}

bool ParseRequestHead(const std::string& bytes, HttpRequestHead& head, HttpRefusal& refusal) {
    head = HttpRequestHead();
    bool requestLine = false;
    size_t from = 0;
    while (from < bytes.size()) {
        const size_t end = bytes.find('\n', from);
        if (end == std::string::npos) return Refuses(refusal, 400, "the head does not end");
        std::string line = bytes.substr(from, end - from);
        from = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find('\r') != std::string::npos)
            return Refuses(refusal, 400, "a line holds a carriage return of its own");
        if (line.find('\0') != std::string::npos)
            return Refuses(refusal, 400, "a line holds a zero byte");
        if (!requestLine) {
            if (line.empty()) continue;
            if (!ParseRequestLine(line, head, refusal)) return false;
            requestLine = true;
        } else if (line.empty()) {
            return from == bytes.size() ? ReadFraming(head, refusal)
                                        : Refuses(refusal, 400, "bytes after the head's end");
        } else if (!ParseHeaderLine(line, head, refusal)) {
            return false;
        }
    }
    return Refuses(refusal, 400, "the head does not end with an empty line");
}

bool SingleByteRange(const std::string& range, size_t length, size_t& first, size_t& last) {
    const std::string text = TrimBlanks(range);
    const size_t equals = text.find('=');
    if (equals == std::string::npos || LowerText(TrimBlanks(text.substr(0, equals))) != "bytes")
        return false;
    const std::string bounds = TrimBlanks(text.substr(equals + 1));
    const size_t dash = bounds.find('-');
    if (length == 0 || dash == std::string::npos || bounds.find(',') != std::string::npos)
        return false;
    const std::string from = bounds.substr(0, dash), to = bounds.substr(dash + 1);
    uint64_t a = 0, b = 0;
    if (from.empty()) {  // the last N bytes
        if (!ReadLength(to, b) || b == 0) return false;
        first = b >= length ? 0 : length - static_cast<size_t>(b);
        last = length - 1;
        return true;
    }
    if (!ReadLength(from, a) || a >= length) return false;
    if (to.empty()) {
        b = length - 1;
    } else if (!ReadLength(to, b) || b < a) {
        return false;
    }
    first = static_cast<size_t>(a);
    last = b >= length ? length - 1 : static_cast<size_t>(b);
    return true;
}
