#include "serve/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <thread>
#include <unordered_map>

namespace {

using Clock = std::chrono::steady_clock;

// Deadlines are looked at this often; each is kept to within this much.
const Clock::duration kSweep = std::chrono::milliseconds(100);
const size_t kReadChunk = 16 * 1024;
// File descriptors kept for everything but connections (the store, the libraries).
const size_t kSpareFiles = 64;

enum class Phase {
    kIdle,       // no byte of a request yet
    kHead,       // reading a request's head
    kBody,       // reading its body
    kWorking,    // a worker computes its answer; nothing is read meanwhile
    kWriting,    // its answer goes out
    kLingering,  // after a last answer: what the client still sends is dropped
    kClosed
};

struct Connection {
    int fd = -1;
    uint64_t id = 0;
    Phase phase = Phase::kIdle;
    Clock::time_point deadline;
    uint32_t events = 0;  // what epoll waits for on it
    std::string in;       // received and not yet taken
    HeadScanner scanner;
    HttpRequestHead head;
    std::string out;
    size_t written = 0;
    bool closeAfter = false;  // the answer going out is the connection's last
    bool peerDone = false;    // the client will send nothing more (half-closed)
    size_t dropped = 0;
};

struct Job {
    int fd;
    uint64_t id;
    HttpRequestHead head;
    std::string body;
};

struct Done {
    int fd;
    uint64_t id;
    HttpAnswer answer;
};

// Takes the soft limit of open files up to what the connections need, as far as
// the hard limit lets it; the connections the process can then hold.
size_t UsableConnections(size_t wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return wanted;
    const rlim_t needed = static_cast<rlim_t>(wanted + kSpareFiles);
    if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur < needed) {
        files.rlim_cur =
            files.rlim_max == RLIM_INFINITY ? needed : std::min(needed, files.rlim_max);
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    if (files.rlim_cur == RLIM_INFINITY || files.rlim_cur >= needed) return wanted;
    return files.rlim_cur > 2 * kSpareFiles ? static_cast<size_t>(files.rlim_cur) - kSpareFiles
                                            : 16;
}

unsigned WorkerCount(unsigned wanted) {
    if (wanted > 0) return wanted;
    return std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
}

}  // namespace

struct HttpServer::Loop {
    HttpServer& server;
    const HttpSite& site;
    const ServeLimits& limits;
    int epoll = -1;
    size_t maxConnections = 0;
    std::unordered_map<int, std::unique_ptr<Connection>> connections;
    std::vector<std::unique_ptr<Connection>> closed;  // freed once the events at hand are done
    uint64_t nextId = 1;
    bool acceptPaused = false;
    Clock::time_point acceptAgain;
    bool draining = false;
    Clock::time_point drainEnd;

    std::mutex mutex;
    std::condition_variable ready;
    std::deque<Job> jobs;
    std::vector<Done> done;
    bool workersEnd = false;
    std::vector<std::thread> workers;

    explicit Loop(HttpServer& owner) : server(owner), site(owner.m_site), limits(owner.m_limits) {}

    ~Loop() {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            workersEnd = true;
        }
        ready.notify_all();
        for (std::thread& worker : workers) worker.join();
        for (auto& entry : connections) close(entry.first);
        if (epoll >= 0) close(epoll);
    }

    bool Run() {
        epoll = epoll_create1(EPOLL_CLOEXEC);
        if (epoll < 0) return false;
        epoll_event listen{};
        listen.events = EPOLLIN;
        listen.data.fd = server.m_listener;
        epoll_event wake = listen;
        wake.data.fd = server.m_wake;
        if (epoll_ctl(epoll, EPOLL_CTL_ADD, server.m_listener, &listen) != 0 ||
            epoll_ctl(epoll, EPOLL_CTL_ADD, server.m_wake, &wake) != 0)
            return false;
        maxConnections = UsableConnections(limits.connections);
        for (unsigned k = WorkerCount(limits.workers); k > 0; --k)
            workers.emplace_back([this] { Work(); });

        epoll_event events[256];
        Clock::time_point nextSweep = Clock::now() + kSweep;
        while (true) {
            if (server.m_stopping && !draining) BeginDrain();
            if (draining && (connections.empty() || Clock::now() >= drainEnd)) return true;
            const auto wait =
                std::chrono::duration_cast<std::chrono::milliseconds>(nextSweep - Clock::now());
            const int n = epoll_wait(epoll, events, 256, std::max<int>(0, wait.count() + 1));
            if (n < 0 && errno != EINTR) return false;
            for (int k = 0; k < n; ++k) {
                const int fd = events[k].data.fd;
                if (fd == server.m_listener) {
                    Accept();
                } else if (fd == server.m_wake) {
                    uint64_t count = 0;
                    while (read(server.m_wake, &count, sizeof count) > 0) {
                    }
                    TakeDone();
                } else {
                    const auto found = connections.find(fd);
                    if (found != connections.end()) OnEvents(*found->second, events[k].events);
                }
            }
            const Clock::time_point now = Clock::now();
            if (now >= nextSweep) {
                Sweep(now);
                nextSweep = now + kSweep;
            }
            closed.clear();
        }
    }

    // ---- workers

    void Work() {
        while (true) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                ready.wait(lock, [this] { return workersEnd || !jobs.empty(); });
                if (workersEnd) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            try {
                Done answered{job.fd, job.id, Answer(job)};
                const std::lock_guard<std::mutex> lock(mutex);
                done.push_back(std::move(answered));
            } catch (...) {
                continue;  // no memory even for the refusal: the connection ends at the stop
            }
            const uint64_t one = 1;
            ssize_t ignored = write(server.m_wake, &one, sizeof one);
            (void)ignored;
        }
    }

    HttpAnswer Answer(const Job& job) {
        try {
            return site.answer(job.head, job.body);
        } catch (const std::bad_alloc&) {
            return site.refusal(503, "out of memory");
        } catch (const std::exception& e) {
            return site.refusal(500, std::string("the answer failed: ") + e.what());
        }
    }

    void TakeDone() {
        std::vector<Done> answers;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            answers.swap(done);
        }
        for (Done& answer : answers) {
            const auto found = connections.find(answer.fd);
            if (found == connections.end()) continue;
            Connection& c = *found->second;
            if (c.id != answer.id || c.phase != Phase::kWorking) continue;
            Prepare(c, answer.answer, false);
            if (Flush(c)) Process(c);
        }
    }

    // ---- connections

    void Accept() {
        for (int k = 0; k < 64; ++k) {
            const int fd =
                accept4(server.m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                    PauseAccepting();
                return;
            }
            if (connections.size() >= maxConnections) {
                const std::string busy = AnswerBytes(
                    site.refusal(503, "the server holds as many connections as it takes"),
                    AnswerForm{false, "", false}, site.common);
                ssize_t ignored = send(fd, busy.data(), busy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                (void)ignored;
                close(fd);
                continue;
            }
            const int yes = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            auto c = std::make_unique<Connection>();
            c->fd = fd;
            c->id = nextId++;
            c->deadline = Clock::now() + limits.idleTime;
            epoll_event event{};
            event.events = c->events = EPOLLIN;
            event.data.fd = fd;
            if (epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &event) != 0) {
                close(fd);
                continue;
            }
            connections.emplace(fd, std::move(c));
        }
    }

    // Out of file descriptors: the connections waiting are taken a little later,
    // rather than the listener waking the loop over and over.
    void PauseAccepting() {
        epoll_event event{};
        event.data.fd = server.m_listener;
        epoll_ctl(epoll, EPOLL_CTL_MOD, server.m_listener, &event);
        acceptPaused = true;
        acceptAgain = Clock::now() + kSweep;
    }

    void Interest(Connection& c, uint32_t events) {
        if (c.events == events || c.phase == Phase::kClosed) return;
        epoll_event event{};
        event.events = c.events = events;
        event.data.fd = c.fd;
        epoll_ctl(epoll, EPOLL_CTL_MOD, c.fd, &event);
    }

    void Close(Connection& c) {
        if (c.phase == Phase::kClosed) return;
        c.phase = Phase::kClosed;
        close(c.fd);
        const auto found = connections.find(c.fd);
        closed.push_back(std::move(found->second));
        connections.erase(found);
    }

    void OnEvents(Connection& c, uint32_t events) {
        if (events & EPOLLERR) return Close(c);
        switch (c.phase) {
            case Phase::kWorking:  // waits for nothing: a hang-up is all that comes
                if (events & EPOLLHUP) Close(c);
                return;
            case Phase::kWriting:
                if (Flush(c)) Process(c);
                return;
            default:
                Read(c);
        }
    }

    void Read(Connection& c) {
        char buffer[kReadChunk];
        const ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
        if (n < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) Close(c);
            return;
        }
        if (c.phase == Phase::kLingering) {
            c.dropped += static_cast<size_t>(n);
            if (n == 0 || c.dropped > limits.lingerBytes) Close(c);
            return;
        }
        if (n == 0) {
            c.peerDone = true;
            Interest(c, 0);  // an end read once stays readable
        } else {
            c.in.append(buffer, static_cast<size_t>(n));
            if (c.phase == Phase::kIdle) Begin(c);
        }
        Process(c);
    }

    // The first byte of a request came: its head has headTime from now.
    void Begin(Connection& c) {
        c.phase = Phase::kHead;
        c.deadline = Clock::now() + limits.headTime;
    }

    // Takes the requests the connection's bytes hold, one after the other, each
    // answered before the next is looked at.
    void Process(Connection& c) {
        while (true) {
            if ((c.phase == Phase::kIdle || c.phase == Phase::kHead) && !TakeHead(c)) return;
            if (c.phase == Phase::kBody && !TakeBody(c)) return;
            if (c.phase != Phase::kWriting || !Flush(c)) return;
        }
    }

    // True when the head was taken (or refused, its refusal prepared).
    bool TakeHead(Connection& c) {
        if (c.in.empty()) {
            if (c.peerDone) Close(c);
            return false;
        }
        if (c.phase == Phase::kIdle) Begin(c);
        HttpRefusal refusal;
        switch (c.scanner.Scan(c.in, limits, refusal)) {
            case HeadScanner::kIncomplete:
                if (c.peerDone) Close(c);
                return false;
            case HeadScanner::kRefused:
                return Refuse(c, refusal.status, refusal.message);
            case HeadScanner::kComplete:
                break;
        }
        const size_t size = c.scanner.HeadSize();
        c.scanner = HeadScanner();
        const bool parsed = ParseRequestHead(c.in.substr(0, size), c.head, refusal);
        c.in.erase(0, size);
        if (!parsed) return Refuse(c, refusal.status, refusal.message);

        HttpAnswer answer;
        size_t bodyLimit = 0;
        if (!site.judge(c.head, answer, bodyLimit)) {
            // A body announced and not read ends the connection after the answer.
            Prepare(c, answer, c.head.HasBody());
            return true;
        }
        if (c.head.transferCoding)
            return bodyLimit == 0 ? Refuse(c, 413, "this request takes no body")
                                  : Refuse(c, 411, "a body needs its Content-Length");
        if (c.head.contentLength > bodyLimit)
            return bodyLimit == 0
                       ? Refuse(c, 413, "this request takes no body")
                       : Refuse(c, 413,
                                "the body is larger than " + std::to_string(bodyLimit) + " bytes");
        c.phase = Phase::kBody;
        c.deadline = Clock::now() + limits.bodyTime;
        if (c.head.expectContinue && c.head.minorVersion == 1 &&
            c.head.contentLength > c.in.size()) {
            static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
            const ssize_t n = send(c.fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL);
            if (n != static_cast<ssize_t>(sizeof kContinue - 1)) {
                Close(c);
                return false;
            }
        }
        return true;
    }

    // False while the body is not whole, or once it went to a worker.
    bool TakeBody(Connection& c) {
        const size_t length = static_cast<size_t>(c.head.contentLength);
        if (c.in.size() < length) {
            if (c.peerDone) Close(c);
            return false;
        }
        // The head stays with the connection too: its answer goes out in its form.
        Job job{c.fd, c.id, c.head, c.in.substr(0, length)};
        c.in.erase(0, length);
        c.phase = Phase::kWorking;
        Interest(c, 0);
        {
            const std::lock_guard<std::mutex> lock(mutex);
            jobs.push_back(std::move(job));
        }
        ready.notify_one();
        return false;
    }

    bool Refuse(Connection& c, int status, const std::string& message) {
        Prepare(c, site.refusal(status, message), true);
        return true;
    }

    // The answer's bytes to go out on the connection; after a last answer the
    // connection closes.
    void Prepare(Connection& c, const HttpAnswer& answer, bool last) {
        AnswerForm form;
        form.bodyless = c.head.method == "HEAD";
        const std::vector<std::string> ranges = c.head.Values("range");
        if ((c.head.method == "GET" || c.head.method == "HEAD") && ranges.size() == 1 &&
            c.head.Values("if-range").empty())
            form.range = ranges.front();
        form.keepAlive = !last && c.head.keepAlive && !draining;
        c.closeAfter = !form.keepAlive;
        c.out = AnswerBytes(answer, form, site.common);
        c.written = 0;
        c.phase = Phase::kWriting;
        c.deadline = Clock::now() + limits.answerTime;
        c.head = HttpRequestHead();
    }

    // Writes what it can of the answer; true once it is out and the connection
    // reads its next request.
    bool Flush(Connection& c) {
        while (c.written < c.out.size()) {
            const ssize_t n =
                send(c.fd, c.out.data() + c.written, c.out.size() - c.written, MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK)
                    Interest(c, EPOLLOUT);
                else
                    Close(c);
                return false;
            }
            c.written += static_cast<size_t>(n);
        }
        std::string().swap(c.out);
        if (c.closeAfter || draining) {
            Linger(c);
            return false;
        }
        if (c.in.empty()) {
            c.phase = Phase::kIdle;
            c.deadline = Clock::now() + limits.idleTime;
        } else {
            Begin(c);
        }
        Interest(c, c.peerDone ? 0u : static_cast<uint32_t>(EPOLLIN));
        return true;
    }

    void Linger(Connection& c) {
        if (c.peerDone || draining) return Close(c);
        shutdown(c.fd, SHUT_WR);
        c.phase = Phase::kLingering;
        c.deadline = Clock::now() + limits.lingerTime;
        std::string().swap(c.in);
        Interest(c, EPOLLIN);
    }

    void Sweep(Clock::time_point now) {
        if (acceptPaused && now >= acceptAgain && !draining) {
            epoll_event event{};
            event.events = EPOLLIN;
            event.data.fd = server.m_listener;
            epoll_ctl(epoll, EPOLL_CTL_MOD, server.m_listener, &event);
            acceptPaused = false;
        }
        std::vector<Connection*> late;
        for (auto& entry : connections)
            if (entry.second->phase != Phase::kWorking && now >= entry.second->deadline)
                late.push_back(entry.second.get());
        for (Connection* c : late) {
            if (c->phase == Phase::kHead || c->phase == Phase::kBody) {
                Refuse(*c, 408,
                       c->phase == Phase::kHead ? "the request's head took too long"
                                                : "the request's body took too long");
                Flush(*c);
            } else {
                Close(*c);
            }
        }
    }

    // A stop: nothing new is taken, and only answers under way go on, for the grace.
    void BeginDrain() {
        draining = true;
        drainEnd = Clock::now() + limits.stopGrace;
        epoll_ctl(epoll, EPOLL_CTL_DEL, server.m_listener, nullptr);
        std::vector<Connection*> waiting;
        for (auto& entry : connections)
            if (entry.second->phase != Phase::kWorking && entry.second->phase != Phase::kWriting)
                waiting.push_back(entry.second.get());
        for (Connection* c : waiting) Close(*c);
    }
};

HttpServer::HttpServer(HttpSite site, const ServeLimits& limits)
    : m_site(std::move(site)), m_limits(limits) {
    m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

HttpServer::~HttpServer() {
    if (m_listener >= 0) close(m_listener);
    if (m_wake >= 0) close(m_wake);
}

int HttpServer::Bind(const std::string& address, int port) {
    if (!IsBindAddress(address) || port < 0 || port > 65535) return -1;
    const std::string numeric = address == "localhost" ? "127.0.0.1" : address;
    sockaddr_storage storage{};
    socklen_t length = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    if (inet_pton(AF_INET, numeric.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<uint16_t>(port));
        length = sizeof *v4;
    } else if (inet_pton(AF_INET6, numeric.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<uint16_t>(port));
        length = sizeof *v6;
    } else {
        return -1;
    }
    const int fd = socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // A port just left by another server is taken at once; never SO_REUSEPORT,
    // which would let a second server share this one's requests unseen.
    const int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 ||
        listen(fd, SOMAXCONN) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0) {
        close(fd);
        return -1;
    }
    if (m_listener >= 0) close(m_listener);
    m_listener = fd;
    return ntohs(storage.ss_family == AF_INET ? v4->sin_port : v6->sin6_port);
}

bool HttpServer::Serve() {
    if (m_listener < 0 || m_wake < 0) return false;
    if (m_stopping) return true;
    struct Serving {
        std::atomic<bool>& flag;
        explicit Serving(std::atomic<bool>& f) : flag(f) { flag = true; }
        ~Serving() { flag = false; }
    };
    Loop loop(*this);
    const Serving serving(m_serving);
    const bool served = loop.Run();
    close(m_listener);
    m_listener = -1;
    return served;
}

void HttpServer::Stop() {
    m_stopping = true;
    const uint64_t one = 1;
    ssize_t ignored = write(m_wake, &one, sizeof one);
    (void)ignored;
}

bool IsBindAddress(const std::string& address) {
    unsigned char bytes[sizeof(in6_addr)];
    return address == "localhost" || inet_pton(AF_INET, address.c_str(), bytes) == 1 ||
           inet_pton(AF_INET6, address.c_str(), bytes) == 1;
}
