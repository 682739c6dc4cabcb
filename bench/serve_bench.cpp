// selfparam serve's redraw: what the server does when a slider of the page moves,
// for a unit of 30 boards. The page asks for two answers at the new size, the
// drawing and the cut list (with the parameters after the relative pass), which
// share one placement; timed as Answer gives them, and through HTTP on 127.0.0.1
// with kept-alive connections, one after the other and at once as the browser
// asks. Each answer alone, the unit placed for it or kept placed, and the whole
// placed unit's JSON, are figures of their own; and a drawing asked for while 500
// slow clients hold connections.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "generated_units.h"
#include "ratio_table.h"
#include "serve/unit_server.h"

namespace {

const ServedLibrary& Library() {
    static const ServedLibrary library = [] {
        UnitStore store;
        CabinetSelfDefParamUnit unit = PlacementUnit(30);
        unit.m_strName = "Bench";
        store.library.m_arrParamUnit = {unit};
        store.path = "(the bench's own library)";
        return ServeStore(std::move(store));
    }();
    return library;
}

// The page's requests after W changed. Every redraw is a new width, as when a
// slider moves, and the widths come round again only after many more than the
// server keeps placed.
class Widths {
public:
    int Next() {
        m_step = (m_step + 1) % 1000;
        return 600 + m_step;
    }

private:
    int m_step = 0;
};

std::string Target(const char* part, int width) {
    return std::string("/api/units/Bench") + part + "?size=" + std::to_string(width) +
           ",560,720&extra=18";
}

void RedrawAnswers(benchmark::State& state) {
    const ServedLibrary& library = Library();
    Widths widths;
    size_t bytes = 0;
    for (auto _ : state) {
        const int width = widths.Next();
        for (const char* part : {"/drawing.svg", "/cutlist"}) {
            const ApiAnswer answer = Answer(library, "GET", Target(part, width));
            if (answer.status != 200) state.SkipWithError(answer.body.c_str());
            bytes += answer.body.size();
        }
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations());
}

// One answer of the three alone: at a new size, or at one the server keeps placed
// (what the second answer of a redraw costs).
void OneAnswer(benchmark::State& state, const char* part, bool kept) {
    const ServedLibrary& library = Library();
    Widths widths;
    size_t bytes = 0;
    for (auto _ : state) {
        const ApiAnswer answer = Answer(library, "GET", Target(part, kept ? 777 : widths.Next()));
        if (answer.status != 200) state.SkipWithError(answer.body.c_str());
        bytes = answer.body.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations());
}

// The bench's library served on a free port of 127.0.0.1 from a thread, stopped
// when it goes.
class ServedOnLoopback {
public:
    ServedOnLoopback() : m_server(Library()), m_port(m_server.Bind("127.0.0.1", 0)) {
        if (m_port < 0) return;
        m_serving = std::thread([this] { m_server.Serve(); });
        while (!m_server.IsServing()) std::this_thread::yield();
    }
    ~ServedOnLoopback() {
        m_server.Stop();
        if (m_serving.joinable()) m_serving.join();
    }
    int Port() const { return m_port; }

private:
    UnitServer m_server;
    int m_port;
    std::thread m_serving;
};

// One after the other on one connection, or, as the page asks, both at once on
// two connections (the drawing from a thread started for it).
void RedrawOverHttp(benchmark::State& state, bool atOnce) {
    const ServedOnLoopback served;
    const int port = served.Port();
    if (port < 0) {
        state.SkipWithError("no port on 127.0.0.1");
        return;
    }
    {
        httplib::Client first("127.0.0.1", port), second("127.0.0.1", port);
        first.set_keep_alive(true);
        second.set_keep_alive(true);
        const auto ask = [](httplib::Client& client, const char* part, int width) {
            const httplib::Result result = client.Get(Target(part, width).c_str());
            return result && result->status == 200;
        };
        Widths widths;
        for (auto _ : state) {
            const int width = widths.Next();
            bool answered = true;
            if (atOnce) {
                std::future<bool> drawing =
                    std::async(std::launch::async, ask, std::ref(second), "/drawing.svg", width);
                const bool cutlist = ask(first, "/cutlist", width);
                answered = drawing.get() && cutlist;
            } else {
                for (const char* part : {"/drawing.svg", "/cutlist"})
                    answered = ask(first, part, width) && answered;
            }
            if (!answered) state.SkipWithError("a request failed");
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// A drawing asked for over a kept-alive connection while 500 other connections
// each send a byte of a head every 100 ms, as clients too slow to matter would:
// they hold connections, never the threads that answer.
void AnswerAmongSlowClients(benchmark::State& state) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < 1200 && files.rlim_max >= 1200) {
        files.rlim_cur = 1200;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    const ServedOnLoopback served;
    const int port = served.Port();
    if (port < 0) {
        state.SkipWithError("no port on 127.0.0.1");
        return;
    }
    std::vector<int> slow;
    for (int k = 0; k < 500; ++k) {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            if (fd >= 0) close(fd);
            break;
        }
        const char head[] = "GET /api/units HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
        send(fd, head, sizeof head - 1, MSG_NOSIGNAL);
        slow.push_back(fd);
    }
    std::atomic<bool> end{false};
    std::thread trickle([&] {
        while (!end) {
            for (int fd : slow) send(fd, "x", 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    if (slow.size() < 500) state.SkipWithError("fewer than 500 connections");
    {
        httplib::Client client("127.0.0.1", port);
        client.set_keep_alive(true);
        Widths widths;
        for (auto _ : state) {
            const httplib::Result result =
                client.Get(Target("/drawing.svg", widths.Next()).c_str());
            if (!result || result->status != 200) state.SkipWithError("a request failed");
        }
    }
    end = true;
    trickle.join();
    for (int fd : slow) close(fd);
    state.SetItemsProcessed(state.iterations());
}

const int registered = [] {
    benchmark::RegisterBenchmark("serve/redraw-30-boards", RedrawAnswers)
        ->Unit(benchmark::kMicrosecond);
    for (const char* part : {"", "/drawing.svg", "/cutlist"})
        for (const bool kept : {false, true})
            benchmark::RegisterBenchmark((std::string(kept ? "serve/answer-kept" : "serve/answer") +
                                          (*part ? part : "/unit"))
                                             .c_str(),
                                         OneAnswer, part, kept)
                ->Unit(benchmark::kMicrosecond);
    // The server works in threads of its own: the rate follows the time that passes.
    for (const bool atOnce : {false, true})
        benchmark::RegisterBenchmark(
            atOnce ? "serve/redraw-30-boards-http-at-once" : "serve/redraw-30-boards-http",
            RedrawOverHttp, atOnce)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    benchmark::RegisterBenchmark("serve/drawing-http-among-500-slow-clients",
                                 AnswerAmongSlowClients)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    AddRate("serve: a redraw of 30 boards, SVG and cut list (goal < 1 ms)",
            "serve/redraw-30-boards");
    AddRate("serve: the same through HTTP on 127.0.0.1", "serve/redraw-30-boards-http/real_time");
    AddRate("serve: the same, both answers asked at once",
            "serve/redraw-30-boards-http-at-once/real_time");
    AddRate("serve: a drawing through HTTP while 500 slow clients trickle (goal < 100 ms)",
            "serve/drawing-http-among-500-slow-clients/real_time");
    return 0;
}();

}  // namespace
