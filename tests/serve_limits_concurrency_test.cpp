// selfparam serve under hostile clients, over real sockets of 127.0.0.1: bodies
// refused from their length before they are read, heads beyond their limits,
// clients too slow for their deadlines, many ranges, hosts and methods it does
// not serve, several requests on one connection, and five hundred slow clients
// that neither keep a normal request waiting nor hold up a stop. The limits are
// the tool's own unless a test needs shorter times to stay short itself.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>
#include <thread>

#include "frame/platform/message_box.h"
#include "serve/http_server.h"
#include "serve/unit_server.h"
#include "support/raw_http.h"
#include "support/serve_run.h"
#include "support/tool_units.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string Get(const std::string& target, const std::string& more = "") {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + more + "\r\n";
}

// The headers every answer carries, a refusal of the transport's too.
void ExpectSecurityHeaders(const RawAnswer& answer, const std::string& what) {
    EXPECT_EQ(answer.Header("X-Content-Type-Options"), "nosniff") << what;
    EXPECT_EQ(answer.Header("Cache-Control"), "no-store") << what;
    EXPECT_NE(answer.Header("Content-Security-Policy").find("default-src 'none'"),
              std::string::npos)
        << what;
}

void ExpectJsonError(const RawAnswer& answer, int status, const std::string& message,
                     const std::string& what) {
    EXPECT_EQ(answer.status, status) << what;
    EXPECT_EQ(answer.Header("Content-Type"), "application/json; charset=utf-8") << what;
    EXPECT_NE(answer.body.find("{\"error\":"), std::string::npos) << what << ": " << answer.body;
    EXPECT_NE(answer.body.find(message), std::string::npos) << what << ": " << answer.body;
    ExpectSecurityHeaders(answer, what);
}

// A served library of the tool's base unit, and its server on a free port of
// 127.0.0.1, served from a thread of the test.
class ServeLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = SetMessageBoxHandler([](const std::string&) {});
    }
    void TearDown() override {
        StopServer();
        SetMessageBoxHandler(previous);
    }

    void StartServer(const ServeLimits& limits = ServeLimits()) {
        UnitStore store;
        CabinetSelfDefParamUnit unit = ToolBaseUnit();
        unit.m_strName = "Base";
        store.library.m_arrParamUnit = {unit};
        store.path = "(the test's library)";
        library = std::make_unique<ServedLibrary>(ServeStore(std::move(store)));
        ASSERT_NO_FATAL_FAILURE(serving.Start(std::make_unique<UnitServer>(*library, limits)));
        port = serving.Port();
    }
    // The seconds Stop took to end Serve.
    double StopServer() { return serving.Stop(); }

    RawAnswer Ask(const std::string& request, bool bodyless = false) {
        RawConnection connection(port);
        if (!connection.Send(request)) return RawAnswer();
        return connection.ReadAnswer(bodyless);
    }

    MessageBoxHandler previous;
    std::unique_ptr<ServedLibrary> library;
    ServingThread<UnitServer> serving;
    int port = -1;
};

TEST_F(ServeLimitsTest, ABodyIsRefusedFromItsLengthBeforeAByteOfItIsRead) {
    StartServer();
    for (const std::string& framing :
         {std::string("Content-Length: 200000000\r\n"), std::string("Content-Length: 1\r\n"),
          std::string("Content-Length: 99999999999999999999999999\r\n"),
          std::string("Transfer-Encoding: chunked\r\n")}) {
        RawConnection connection(port);
        // The head alone: the answer comes without a byte of the body sent.
        ASSERT_TRUE(connection.Send(Get("/api/units", framing)));
        const RawAnswer answer = connection.ReadAnswer();
        ExpectJsonError(answer, 413, "this request takes no body", framing);
        EXPECT_EQ(answer.Header("Connection"), "close") << framing;
        EXPECT_TRUE(connection.ClosedByServer()) << framing;
    }
    // A client that sends its body anyway reads the refusal, not a reset: the server
    // drops what follows for a while before it closes.
    RawConnection connection(port);
    const std::string body(8 << 20, 'x');
    std::thread sender(
        [&] { connection.Send(Get("/api/units", "Content-Length: 8388608\r\n") + body); });
    const RawAnswer answer = connection.ReadAnswer();
    sender.join();
    ExpectJsonError(answer, 413, "takes no body", "a body sent");
    // The server answers on, the same as ever.
    EXPECT_EQ(Ask(Get("/api/units")).status, 200);
}

TEST_F(ServeLimitsTest, HeadsBeyondTheirLimitsAre414And431) {
    StartServer();
    const ServeLimits limits;
    const RawAnswer longLine = Ask(Get("/api/units/" + std::string(limits.requestLineBytes, 'a')));
    ExpectJsonError(longLine, 414, "the request line is longer than 8192 bytes",
                    "a long request line");
    std::string lines;
    for (size_t k = 0; k <= limits.headerLines; ++k) lines += "X-" + std::to_string(k) + ": 1\r\n";
    ExpectJsonError(Ask(Get("/api/units", lines)), 431, "more than 100 header lines",
                    "101 header lines");
    ExpectJsonError(Ask(Get("/api/units", "X: " + std::string(limits.headBytes, 'x') + "\r\n")),
                    431, "the request's head is longer than 32768 bytes", "a long header");
    lines.clear();  // 100 lines with Host are taken
    for (size_t k = 1; k < limits.headerLines; ++k) lines += "X-" + std::to_string(k) + ": 1\r\n";
    EXPECT_EQ(Ask(Get("/api/units", lines)).status, 200);

    // 500,000 header lines (54 MB): the refusal comes after the first hundred; the
    // sender stops as soon as it has it.
    RawConnection connection(port);
    ASSERT_TRUE(connection.Send("GET /api/units HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    std::string chunk;
    for (int k = 0; k < 1000; ++k)
        chunk += "X-Header-Line: 0123456789012345678901234567890123456789\r\n";
    size_t sent = 0;
    for (int k = 0; k < 500 && !connection.Readable(k == 0 ? 0 : 20); ++k) {
        if (!connection.Send(chunk)) break;
        sent += chunk.size();
    }
    const RawAnswer answer = connection.ReadAnswer();
    ExpectJsonError(answer, 431, "more than 100 header lines", "500,000 header lines");
    EXPECT_LT(sent, 20u << 20) << "the refusal came only after " << sent << " bytes";
}

TEST_F(ServeLimitsTest, ManyRangesGiveTheWholeAnswerOneRangeA206AndErrorsAreNeverCut) {
    StartServer();
    const std::string target = "/api/units/Base/drawing.svg?size=900";
    const RawAnswer whole = Ask(Get(target));
    ASSERT_EQ(whole.status, 200);
    ASSERT_GT(whole.body.size(), 1000u);
    EXPECT_EQ(whole.Header("Accept-Ranges"), "bytes");

    std::string ranges = "Range: bytes=0-0";
    for (int k = 1; k < 2700; ++k) ranges += "," + std::to_string(k) + "-" + std::to_string(k + 3);
    const RawAnswer many = Ask(Get(target, ranges + "\r\n"));
    EXPECT_EQ(many.status, 200);
    EXPECT_EQ(many.body, whole.body);
    EXPECT_FALSE(many.Has("Content-Range"));

    const std::string size = std::to_string(whole.body.size());
    const struct {
        std::string range;
        size_t first, last;
    } single[] = {{"bytes=0-99", 0, 99},
                  {"bytes=100-", 100, whole.body.size() - 1},
                  {"bytes=-50", whole.body.size() - 50, whole.body.size() - 1}};
    for (const auto& c : single) {
        const RawAnswer part = Ask(Get(target, "Range: " + c.range + "\r\n"));
        EXPECT_EQ(part.status, 206) << c.range;
        EXPECT_EQ(part.Header("Content-Range"),
                  "bytes " + std::to_string(c.first) + "-" + std::to_string(c.last) + "/" + size)
            << c.range;
        EXPECT_EQ(part.body, whole.body.substr(c.first, c.last - c.first + 1)) << c.range;
    }
    // A range with If-Range, or one past the end, gets the whole answer.
    EXPECT_EQ(Ask(Get(target, "Range: bytes=0-9\r\nIf-Range: \"x\"\r\n")).body, whole.body);
    EXPECT_EQ(Ask(Get(target, "Range: bytes=" + size + "-\r\n")).body, whole.body);
    const RawAnswer error = Ask(Get("/api/units/Tall", "Range: bytes=0-5\r\n"));
    ExpectJsonError(error, 404, "no unit 'Tall'", "a range of an error");
    EXPECT_FALSE(error.Has("Content-Range"));
}

TEST_F(ServeLimitsTest, ExactlyOneHostNamingAHostAndOnlyGetAndHead) {
    StartServer();
    const struct {
        std::string request;
        int status;
        const char* message;
    } cases[] = {
        {"GET /api/units HTTP/1.1\r\nHost: 127.0.0.1\r\nHost: evil.com\r\n\r\n", 400,
         "exactly one Host header"},
        {"GET /api/units HTTP/1.1\r\nHost: evil.com\r\nHost: 127.0.0.1\r\n\r\n", 400,
         "exactly one Host header"},
        {"GET /api/units HTTP/1.1\r\n\r\n", 400, "exactly one Host header; this one has 0"},
        {"GET /api/units HTTP/1.0\r\n\r\n", 400, "exactly one Host header"},
        {"GET /api/units HTTP/1.1\r\nHost: 127.0.0.1:evil.com\r\n\r\n", 400, "with a numeric port"},
        {"GET /api/units HTTP/1.1\r\nHost: 127.0.0.1:99999\r\n\r\n", 400, "with a numeric port"},
        {"GET /api/units HTTP/1.1\r\nHost: \r\n\r\n", 400, "with a numeric port"},
        {"GET /api/units HTTP/1.1\r\nHost: evil.com\r\n\r\n", 403, "localhost or 127.0.0.1 only"},
        {"get /api/units HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 405, "method get is not served"},
        {"PROPFIND /api/units HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 405,
         "method PROPFIND is not served"},
        {"POST /api/units HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}", 405,
         "only reads"},
        {"DELETE /api/check HTTP/1.1\r\nHost: localhost:1\r\n\r\n", 405, "only reads"},
        {"G(T /api/units HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 400, "the method is no token"},
        {"GET /api/units HTTP/2.0\r\nHost: 127.0.0.1\r\n\r\n", 505, "only HTTP/1.0 and HTTP/1.1"},
        {"GET /api/units HTTP/1.1\r\nHost: 127.0.0.1\r\nX: \x1B[2J\r\n\r\n", 400,
         "control character"},
    };
    for (const auto& c : cases) {
        const RawAnswer answer = Ask(c.request);
        ExpectJsonError(answer, c.status, c.message, c.request);
        if (c.status == 405) {
            EXPECT_EQ(answer.Header("Allow"), "GET, HEAD") << c.request;
        }
    }
    const RawAnswer get = Ask(Get("/api/units")),
                    head = Ask("HEAD /api/units HTTP/1.1\r\nHost: [::1]:80\r\n\r\n", true);
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.Header("Content-Length"), std::to_string(get.body.size()));
    EXPECT_TRUE(head.body.empty());
    ExpectSecurityHeaders(head, "HEAD");
}

TEST_F(ServeLimitsTest, EveryRequestOnAConnectionIsAnsweredAndAHalfClosedClientGetsItsAnswer) {
    StartServer();
    const RawAnswer units = Ask(Get("/api/units")), check = Ask(Get("/api/check"));
    ASSERT_EQ(units.status, 200);
    ASSERT_EQ(check.status, 200);
    {
        // Three requests sent at once, and one more after their answers.
        RawConnection connection(port);
        ASSERT_TRUE(
            connection.Send(Get("/api/units") + Get("/api/check") + Get("/api/units/Tall")));
        EXPECT_EQ(connection.ReadAnswer().body, units.body);
        EXPECT_EQ(connection.ReadAnswer().body, check.body);
        EXPECT_EQ(connection.ReadAnswer().status, 404);
        ASSERT_TRUE(connection.Send(Get("/api/check")));
        const RawAnswer again = connection.ReadAnswer();
        EXPECT_EQ(again.body, check.body);
        EXPECT_EQ(again.Header("Connection"), "keep-alive");
    }
    {
        // Two requests, then a half-close: both answers come whole, then the end.
        RawConnection connection(port);
        ASSERT_TRUE(connection.Send(Get("/api/units/Base/drawing.svg") + Get("/api/units")));
        connection.HalfClose();
        EXPECT_EQ(connection.ReadAnswer().status, 200);
        EXPECT_EQ(connection.ReadAnswer().body, units.body);
        EXPECT_TRUE(connection.ClosedByServer());
    }
    for (const std::string& request :
         {std::string("GET /api/units HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n"),
          Get("/api/units", "Connection: close\r\n")}) {
        RawConnection connection(port);
        ASSERT_TRUE(connection.Send(request + Get("/api/check")));
        const RawAnswer answer = connection.ReadAnswer();
        EXPECT_EQ(answer.body, units.body) << request;
        EXPECT_EQ(answer.Header("Connection"), "close") << request;
        std::string rest;
        EXPECT_TRUE(connection.ClosedByServer(10, &rest)) << request;
        EXPECT_TRUE(rest.empty()) << "answered after a last request: " << rest;
    }
}

TEST_F(ServeLimitsTest, ClientsTooSlowForTheirDeadlinesAreCutOff) {
    ServeLimits limits;
    limits.headTime = limits.bodyTime = limits.idleTime = std::chrono::milliseconds(300);
    StartServer(limits);
    // A head that trickles one byte every 50 ms: 408 once its time is out.
    {
        RawConnection connection(port);
        const std::string request = Get("/api/units", "X-Slow: " + std::string(200, 'x') + "\r\n");
        const Clock::time_point start = Clock::now();
        for (size_t k = 0; k < request.size() && !connection.Readable(50); ++k)
            if (!connection.Send(request.substr(k, 1))) break;
        ExpectJsonError(connection.ReadAnswer(), 408, "the request's head took too long",
                        "a slow head");
        EXPECT_LT(SecondsSince(start), 5.0);
    }
    // Silent: closed without a word; and kept alive after an answer, the same.
    for (bool answeredFirst : {false, true}) {
        RawConnection connection(port);
        if (answeredFirst) {
            ASSERT_TRUE(connection.Send(Get("/api/units")));
            EXPECT_EQ(connection.ReadAnswer().status, 200);
        }
        std::string rest;
        EXPECT_TRUE(connection.ClosedByServer(5, &rest));
        EXPECT_TRUE(rest.empty()) << rest;
    }
    // A body (announced for a path that takes one) is tested with the server alone,
    // below; a GET's body is refused before the body's time begins.
}

// The server alone, over a site with a route that takes a JSON body of at most
// 1 MiB, as the job answers will: the body within its limit is read whole (with
// 100 Continue when asked for), a larger one refused from its length.
class HttpServerBodies : public ::testing::Test {
protected:
    void SetUp() override {
        ServeLimits limits;
        limits.bodyTime = std::chrono::milliseconds(300);
        HttpSite site;
        site.judge = [limits](const HttpRequestHead& head, HttpAnswer& refusal, size_t& bodyLimit) {
            if (head.method != "POST" && head.method != "GET") {
                refusal.status = 405;
                return false;
            }
            bodyLimit = head.method == "POST" ? limits.jsonBodyBytes : 0;
            return true;
        };
        site.answer = [](const HttpRequestHead& head, const std::string& body) {
            // Answers that fail as a worker's answer may: out of memory, or otherwise.
            if (head.target == "/out-of-memory") throw std::bad_alloc();
            if (head.target == "/failing") throw std::runtime_error("a failure");
            HttpAnswer answer;
            answer.contentType = "text/plain";
            answer.body = std::to_string(body.size()) + " " + body.substr(0, 8);
            return answer;
        };
        site.refusal = [](int status, const std::string& message) {
            HttpAnswer answer;
            answer.status = status;
            answer.body = message;
            return answer;
        };
        ASSERT_NO_FATAL_FAILURE(serving.Start(std::make_unique<HttpServer>(site, limits)));
        port = serving.Port();
    }
    void TearDown() override { serving.Stop(); }
    std::string Post(size_t length, const std::string& more = "") {
        return "POST /job HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
               std::to_string(length) + "\r\n" + more + "\r\n";
    }

    ServingThread<HttpServer> serving;
    int port = -1;
};

TEST_F(HttpServerBodies, ABodyWithinItsLimitIsReadWholeALargerOneIsRefusedUnread) {
    const size_t limit = ServeLimits().jsonBodyBytes;
    {
        RawConnection connection(port);
        const std::string body = "{\"job\":" + std::string(limit - 8, ' ') + "}";
        ASSERT_TRUE(connection.Send(Post(limit) + body + Post(2) + "{}"));
        EXPECT_EQ(connection.ReadAnswer().body, "1048576 {\"job\": ");
        EXPECT_EQ(connection.ReadAnswer().body, "2 {}");
    }
    {
        RawConnection connection(port);
        ASSERT_TRUE(connection.Send(Post(limit + 1)));
        const RawAnswer answer = connection.ReadAnswer();
        EXPECT_EQ(answer.status, 413);
        EXPECT_EQ(answer.body, "the body is larger than 1048576 bytes");
        EXPECT_TRUE(connection.ClosedByServer());
    }
    {
        RawConnection connection(port);
        ASSERT_TRUE(connection.Send(Post(4, "Expect: 100-continue\r\n")));
        ASSERT_TRUE(connection.Readable(5000));
        char interim[64] = {};
        const ssize_t n = recv(connection.Fd(), interim, 25, 0);
        EXPECT_EQ(std::string(interim, n > 0 ? n : 0), "HTTP/1.1 100 Continue\r\n\r\n");
        ASSERT_TRUE(connection.Send("abcd"));
        EXPECT_EQ(connection.ReadAnswer().body, "4 abcd");
    }
    for (const std::string& request :
         {std::string("POST /job HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n"),
          Post(10) + "abc"}) {
        // No length, or a body that stops coming.
        RawConnection connection(port);
        ASSERT_TRUE(connection.Send(request));
        const RawAnswer answer = connection.ReadAnswer();
        EXPECT_EQ(answer.status, request.find("chunked") != std::string::npos ? 411 : 408)
            << answer.body;
    }
}

TEST_F(HttpServerBodies, AnAnswerThatRunsOutOfMemoryIs503AndTheServerGoesOn) {
    RawConnection connection(port);
    ASSERT_TRUE(
        connection.Send("GET /out-of-memory HTTP/1.1\r\nHost: a\r\n\r\n"
                        "GET /failing HTTP/1.1\r\nHost: a\r\n\r\n" +
                        Post(2) + "{}"));
    RawAnswer answer = connection.ReadAnswer();
    EXPECT_EQ(answer.status, 503);
    EXPECT_EQ(answer.body, "out of memory");
    answer = connection.ReadAnswer();
    EXPECT_EQ(answer.status, 500);
    EXPECT_EQ(answer.body, "the answer failed: a failure");
    EXPECT_EQ(connection.ReadAnswer().body, "2 {}");
}

// Connections that send a byte of a head now and then, many more of them than a
// server has threads: each sends one byte every 100 ms or so.
class Tricklers {
public:
    Tricklers(int port, int count) {
        for (int k = 0; k < count; ++k) {
            m_connections.push_back(std::make_unique<RawConnection>(port));
            m_connections.back()->Send("GET /api/units HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
        }
        m_thread = std::thread([this] {
            while (!m_end) {
                for (auto& connection : m_connections) connection->Send("x");
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    ~Tricklers() {
        m_end = true;
        m_thread.join();
    }
    size_t Connected() const {
        size_t n = 0;
        for (const auto& connection : m_connections)
            n += connection->Connected() && !connection->Readable(0);
        return n;
    }

private:
    std::vector<std::unique_ptr<RawConnection>> m_connections;
    std::atomic<bool> m_end{false};
    std::thread m_thread;
};

bool EnoughFiles(size_t wanted) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < wanted && files.rlim_max >= wanted) {
        files.rlim_cur = wanted;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    getrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur >= wanted;
}

TEST_F(ServeLimitsTest, ANormalRequestIsAnsweredWhileFiveHundredSlowClientsTrickleAtOnce) {
    if (!EnoughFiles(1200)) GTEST_SKIP() << "the process may not open 1200 files";
    StartServer();
    Tricklers slow(port, 500);
    double longest = 0;
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    for (int k = 0; k < 20; ++k) {
        const Clock::time_point start = Clock::now();
        const httplib::Result result =
            client.Get("/api/units/Base/drawing.svg?size=" + std::to_string(600 + k));
        longest = std::max(longest, SecondsSince(start));
        ASSERT_TRUE(result) << "request " << k << " got no answer while 500 slow clients trickle";
        EXPECT_EQ(result->status, 200);
    }
    EXPECT_EQ(slow.Connected(), 500u) << "a slow client was cut off before its head's time";
    std::printf("the longest of 20 answers while 500 slow clients trickle: %.1f ms\n",
                longest * 1000);

    // A client that asks for many answers and reads none holds its connection with
    // an answer under way; the stop ends all the same.
    RawConnection greedy(port, 4096);
    std::string many;
    for (int k = 0; k < 300; ++k)
        many += Get("/api/units/Base/drawing.svg?size=" + std::to_string(700 + k));
    std::thread sender([&] { greedy.Send(many); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const double stop = StopServer();
    sender.join();
    std::printf("the stop with 500 slow clients and one that reads nothing: %.0f ms\n",
                stop * 1000);
    EXPECT_LT(stop, 2.0);
}

// The tool itself: a SIGTERM ends it within 2 s whatever its clients do, and
// --bind takes only an address.
class ServeToolLimits : public ToolUnitLibraryTest {
protected:
    void SetUp() override {
        ToolUnitLibraryTest::SetUp();
        MakeLibraryFile({ToolBaseUnit()});
    }
};

TEST_F(ServeToolLimits, ASigtermEndsTheServerWithinTwoSecondsWhateverItsClientsDo) {
    ServeRun serve(folder.path, {"--kitdat", folder.path});
    ASSERT_GT(serve.Port(), 0) << serve.Errors();
    Tricklers slow(serve.Port(), 50);
    RawConnection silent(serve.Port()), greedy(serve.Port(), 4096);
    std::string many;
    for (int k = 0; k < 300; ++k)
        many += Get("/api/units/Base%20600/drawing.svg?size=" + std::to_string(700 + k));
    std::thread sender([&] { greedy.Send(many); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(serve.Stop(SIGTERM), 0);
    const double seconds = SecondsSince(start);
    sender.join();
    EXPECT_LT(seconds, 2.0);
    EXPECT_NE(serve.Errors().find("selfparam serve: stopped"), std::string::npos) << serve.Errors();
}

TEST_F(ServeToolLimits, BindTakesOnlyAnAddress) {
    for (const char* bind : {"", "evil.example", "127.0.0.1:80", "127.1", " 127.0.0.1"}) {
        const ToolRun run = Tool({"serve", "--bind", bind, "--port", "0"});
        EXPECT_EQ(run.status, 2) << "'" << bind << "': " << run.err;
        EXPECT_NE(run.err.find("is no address"), std::string::npos) << run.err;
    }
}

}  // namespace
