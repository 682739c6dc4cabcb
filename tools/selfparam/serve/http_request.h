// An HTTP/1.x request head as `selfparam serve` reads it off a connection: where
// it ends, found as its bytes trickle in and within the limits of ServeLimits;
// its request line and header lines; and what the server needs of them (the body's
// length, keeping the connection, the Host headers, a byte range). Touches no
// socket, so any bytes may be fed to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "serve/serve_limits.h"

struct HttpHeader {
    std::string name;  // in lower case as read; as written in an answer
    std::string value;
};

// Why a request is refused before it reaches the site: a status and a message.
struct HttpRefusal {
    int status = 400;
    std::string message;
};

// Finds the end of a head as its bytes arrive: each Scan looks only at the bytes
// that came since the last, so a client that sends one byte at a time costs no
// more than one that sends the head at once. Empty lines before the request line
// are skipped (they count towards the head's size).
class HeadScanner {
public:
    enum State { kIncomplete, kComplete, kRefused };
    // bytes: all that arrived for this request so far (each call the same bytes
    // and maybe more). kRefused with a 414 for a request line longer than the
    // limit, a 431 for too many header lines or too many bytes.
    State Scan(const std::string& bytes, const ServeLimits& limits, HttpRefusal& refusal);
    // Once complete: the head's bytes, its empty line included.
    size_t HeadSize() const { return m_end; }

private:
    size_t m_scanned = 0;
    size_t m_lineStart = 0;
    size_t m_headerLines = 0;
    bool m_requestLine = false;
    size_t m_end = 0;
};

struct HttpRequestHead {
    std::string method, target;
    int minorVersion = 1;  // HTTP/1.0 or HTTP/1.1
    std::vector<HttpHeader> headers;

    // What the server makes of the headers.
    bool keepAlive = true;        // Connection and the version
    bool transferCoding = false;  // a Transfer-Encoding: a body of unknown length
    uint64_t contentLength = 0;   // UINT64_MAX for one beyond any limit
    bool expectContinue = false;  // Expect: 100-continue

    bool HasBody() const { return transferCoding || contentLength > 0; }
    // The values of every header of that name (in lower case), in order.
    std::vector<std::string> Values(const std::string& name) const;
};

// The head that HeadScanner found complete (its bytes, the empty line included):
// true and head, or false and a refusal (400 for a malformed line, a folded or
// nameless header, control bytes, a Content-Length that is no number or two that
// differ, or one beside a Transfer-Encoding; 417 for an Expect other than
// 100-continue; 505 for a version other than 1.0 and 1.1).
bool ParseRequestHead(const std::string& bytes, HttpRequestHead& head, HttpRefusal& refusal);

// A Range header that asks for exactly one satisfiable byte range of a body of
// length bytes ("bytes=F-L", "bytes=F-" or "bytes=-N"): true and the first and
// last byte. Any other (several ranges, another unit, none satisfiable,
// malformed) gives false, and the answer is the whole body.
bool SingleByteRange(const std::string& range, size_t length, size_t& first, size_t& last);
