// Every bound `selfparam serve` puts on its clients, in one place: the sizes of a
// request, the time each part of it may take, how many connections and threads it
// keeps. docs/serve-limits.md states each; the tests shorten the times.
#pragma once

#include <chrono>
#include <cstddef>

struct ServeLimits {
    using Duration = std::chrono::milliseconds;

    // The request line (method, target, version); longer is 414.
    size_t requestLineBytes = 8 * 1024;
    // The head: request line and header lines up to the empty line; more is 431.
    size_t headBytes = 32 * 1024;
    size_t headerLines = 100;
    // The body of a request whose route takes one (the job answers' JSON); larger
    // is 413, refused from its Content-Length before a byte of it is read. A GET
    // or HEAD takes no body at all.
    size_t jsonBodyBytes = 1024 * 1024;

    // From the first byte of a request to the end of its head, and from there to
    // the end of its body: past either, 408 and the connection closes.
    Duration headTime{10000};
    Duration bodyTime{10000};
    // A connection with no request begun (new, or kept alive after an answer)
    // closes after this, without an answer.
    Duration idleTime{5000};
    // An answer the client does not take within this closes its connection.
    Duration answerTime{10000};
    // After a refusal that closes the connection, what the client still sends is
    // read and dropped for this long (at most lingerBytes), so that it reads the
    // refusal rather than a reset.
    Duration lingerTime{1000};
    size_t lingerBytes = 4 * 1024 * 1024;
    // At a stop, answers under way get this long to go out; then every connection
    // closes, whatever its client does.
    Duration stopGrace{500};

    // Connections open at once; one more is answered 503 and closed. The server
    // takes fewer when the process may not open that many files.
    size_t connections = 2000;
    // Threads computing answers (0: one per processor, between 2 and 8). Reading
    // and writing is done by one thread that waits on every connection at once, so
    // a slow client holds no thread.
    unsigned workers = 0;
};
