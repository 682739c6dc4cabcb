// Test support: a raw HTTP/1.1 connection to a port of 127.0.0.1, for what a
// well-behaved client never sends (heads cut short, bytes one at a time, several
// requests at once, a half-close) and for reading answers byte for byte. Every
// wait is bounded.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

struct RawAnswer {
    int status = -1;  // -1: no answer came
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The value of the header (its name in any case); empty when it is not there.
    std::string Header(const std::string& name) const {
        for (const auto& header : headers)
            if (Lower(header.first) == Lower(name)) return header.second;
        return "";
    }
    bool Has(const std::string& name) const {
        for (const auto& header : headers)
            if (Lower(header.first) == Lower(name)) return true;
        return false;
    }
    static std::string Lower(std::string text) {
        for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return text;
    }
};

class RawConnection {
public:
    // A receive buffer of that many bytes (0: the system's) makes a client that
    // reads slowly fill the server's sending side soon.
    explicit RawConnection(int port, int receiveBuffer = 0) {
        m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd >= 0 && receiveBuffer > 0)
            setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd >= 0 &&
            connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~RawConnection() {
        if (m_fd >= 0) close(m_fd);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }

    // Sends all the bytes; false when the connection refuses them.
    bool Send(const std::string& bytes) {
        size_t sent = 0;
        while (m_fd >= 0 && sent < bytes.size()) {
            const ssize_t n = send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return m_fd >= 0;
    }
    void HalfClose() { shutdown(m_fd, SHUT_WR); }

    // Whether a byte (or the end) is there to read within the time.
    bool Readable(int milliseconds) {
        if (!m_pending.empty()) return true;
        pollfd p{m_fd, POLLIN, 0};
        return poll(&p, 1, milliseconds) > 0;
    }

    // One answer: its status line, headers and a body of its Content-Length (none
    // for an answer to HEAD); status -1 when none came whole within the time.
    RawAnswer ReadAnswer(bool bodyless = false, int seconds = 10) {
        RawAnswer answer;
        const auto end = Deadline(seconds);
        size_t headEnd;
        while ((headEnd = m_pending.find("\r\n\r\n")) == std::string::npos)
            if (!ReadMore(end)) return answer;
        const std::string head = m_pending.substr(0, headEnd);
        m_pending.erase(0, headEnd + 4);
        size_t from = head.find("\r\n");
        if (head.compare(0, 9, "HTTP/1.1 ") != 0 || from == std::string::npos) return answer;
        const int status = std::atoi(head.c_str() + 9);
        while (from != std::string::npos && from < head.size()) {
            from += 2;
            const size_t next = head.find("\r\n", from);
            const std::string line =
                head.substr(from, next == std::string::npos ? std::string::npos : next - from);
            const size_t colon = line.find(':');
            if (colon != std::string::npos)
                answer.headers.emplace_back(line.substr(0, colon), line.substr(colon + 2));
            from = next;
        }
        const size_t length =
            bodyless ? 0 : std::strtoul(answer.Header("Content-Length").c_str(), nullptr, 10);
        while (m_pending.size() < length)
            if (!ReadMore(end)) return answer;
        answer.body = m_pending.substr(0, length);
        m_pending.erase(0, length);
        answer.status = status;
        return answer;
    }

    // True when the server closes the connection within the time, with nothing
    // more (or only what is read into rest) sent.
    bool ClosedByServer(int seconds = 10, std::string* rest = nullptr) {
        const auto end = Deadline(seconds);
        while (true) {
            pollfd p{m_fd, POLLIN, 0};
            const int wait = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  end - std::chrono::steady_clock::now())
                                                  .count());
            if (wait <= 0 || poll(&p, 1, wait) <= 0) return false;
            char buffer[4096];
            const ssize_t n = recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                if (rest) *rest = m_pending;
                return true;  // an end, or a reset
            }
            m_pending.append(buffer, static_cast<size_t>(n));
        }
    }

private:
    static std::chrono::steady_clock::time_point Deadline(int seconds) {
        return std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    }
    bool ReadMore(std::chrono::steady_clock::time_point end) {
        const int wait = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              end - std::chrono::steady_clock::now())
                                              .count());
        pollfd p{m_fd, POLLIN, 0};
        if (wait <= 0 || poll(&p, 1, wait) <= 0) return false;
        char buffer[65536];
        const ssize_t n = recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        m_pending.append(buffer, static_cast<size_t>(n));
        return true;
    }

    int m_fd = -1;
    std::string m_pending;
};
