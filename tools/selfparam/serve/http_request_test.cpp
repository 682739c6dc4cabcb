// Request heads as selfparam serve reads them: where a head ends and what is
// refused on the way, however its bytes arrive; the request line and headers;
// one byte range; and the bytes of an answer.
#include "serve/http_request.h"

#include <gtest/gtest.h>

#include "serve/http_answer.h"

namespace {

ServeLimits SmallLimits() {
    ServeLimits limits;
    limits.requestLineBytes = 40;
    limits.headBytes = 200;
    limits.headerLines = 5;
    return limits;
}

struct ScanCase {
    std::string bytes;
    HeadScanner::State state;
    size_t headSize;  // of a complete head; the refusal's status else
};

// The state after all of bytes, fed at once and one byte at a time.
TEST(HeadScanner, FindsTheEndOrTheRefusalWhicheverWayTheBytesCome) {
    const std::string line = "GET / HTTP/1.1\r\n";
    const ScanCase cases[] = {
        {line + "Host: a\r\n\r\n", HeadScanner::kComplete, line.size() + 11},
        {line + "Host: a\n\n", HeadScanner::kComplete, line.size() + 9},
        {"\r\n\r\n" + line + "\r\nGET", HeadScanner::kComplete, 4 + line.size() + 2},
        {line + "Host: a\r\n", HeadScanner::kIncomplete, 0},
        {line + "Host: a\r\n\r", HeadScanner::kIncomplete, 0},
        {"GET /" + std::string(26, 'a') + " HTTP/1.1\r", HeadScanner::kIncomplete, 0},
        // The request line: 40 bytes at most, a carriage return aside.
        {"GET /" + std::string(26, 'a') + " HTTP/1.1\r\n\r\n", HeadScanner::kComplete, 44},
        {"GET /" + std::string(27, 'a') + " HTTP/1.1\r\n\r\n", HeadScanner::kRefused, 414},
        {"GET /" + std::string(60, 'a'), HeadScanner::kRefused, 414},
        // Five header lines at most, 200 bytes in all.
        {line + "a:1\r\nb:2\r\nc:3\r\nd:4\r\ne:5\r\n\r\n", HeadScanner::kComplete,
         line.size() + 27},
        {line + "a:1\r\nb:2\r\nc:3\r\nd:4\r\ne:5\r\nf:6\r\n", HeadScanner::kRefused, 431},
        {line + "X: " + std::string(200, 'x'), HeadScanner::kRefused, 431},
        {line + "X: " + std::string(177, 'x') + "\r\n\r\n", HeadScanner::kComplete, 200},
        {line + "X: " + std::string(178, 'x') + "\r\n\r\n", HeadScanner::kRefused, 431},
        {std::string(300, '\n'), HeadScanner::kRefused, 431},
        // Empty lines fill the head before a long request line ends: the head's
        // limit breaks first, at byte 201, whether or not the line has ended.
        {std::string(190, '\n') + "GET /" + std::string(60, 'a') + " HTTP/1.1\r\n\r\n",
         HeadScanner::kRefused, 431},
        {std::string(150, '\n') + "GET /" + std::string(60, 'a') + " HTTP/1.1\r\n\r\n",
         HeadScanner::kRefused, 414},
    };
    const ServeLimits limits = SmallLimits();
    for (const ScanCase& c : cases) {
        for (bool byteByByte : {false, true}) {
            HeadScanner scanner;
            HttpRefusal refusal;
            HeadScanner::State state = HeadScanner::kIncomplete;
            if (byteByByte) {
                for (size_t k = 1; k <= c.bytes.size() && state == HeadScanner::kIncomplete; ++k)
                    state = scanner.Scan(c.bytes.substr(0, k), limits, refusal);
            } else {
                state = scanner.Scan(c.bytes, limits, refusal);
            }
            ASSERT_EQ(state, c.state) << c.bytes << (byteByByte ? " (byte by byte)" : "");
            if (state == HeadScanner::kComplete) {
                EXPECT_EQ(scanner.HeadSize(), c.headSize) << c.bytes;
            }
            if (state == HeadScanner::kRefused) {
                EXPECT_EQ(refusal.status, static_cast<int>(c.headSize)) << c.bytes;
                EXPECT_FALSE(refusal.message.empty());
            }
        }
    }
}

TEST(ParseRequestHead, TakesTheRequestLineTheHeadersAndTheFraming) {
    HttpRequestHead head;
    HttpRefusal refusal;
    ASSERT_TRUE(ParseRequestHead(
        "\r\nGET /api/units?x=%20 HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nRANGE:  bytes=0-9 \r\n"
        "host: evil.example\r\nConnection: Upgrade, Close\r\n\r\n",
        head, refusal))
        << refusal.message;
    EXPECT_EQ(head.method, "GET");
    EXPECT_EQ(head.target, "/api/units?x=%20");
    EXPECT_EQ(head.minorVersion, 1);
    EXPECT_EQ(head.Values("host"), (std::vector<std::string>{"127.0.0.1:8080", "evil.example"}));
    EXPECT_EQ(head.Values("range"), std::vector<std::string>{"bytes=0-9"});
    EXPECT_FALSE(head.keepAlive);
    EXPECT_FALSE(head.HasBody());

    ASSERT_TRUE(
        ParseRequestHead("POST /x HTTP/1.0\nConnection: keep-alive\nContent-Length: 12\n"
                         "content-length: 12\nExpect: 100-Continue\n\n",
                         head, refusal));
    EXPECT_TRUE(head.keepAlive);
    EXPECT_EQ(head.minorVersion, 0);
    EXPECT_EQ(head.contentLength, 12u);
    EXPECT_TRUE(head.expectContinue);
    ASSERT_TRUE(ParseRequestHead("GET / HTTP/1.0\r\n\r\n", head, refusal));
    EXPECT_FALSE(head.keepAlive);
    ASSERT_TRUE(ParseRequestHead(
        "GET / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", head, refusal));
    EXPECT_EQ(head.contentLength, UINT64_MAX);  // beyond every limit
    ASSERT_TRUE(
        ParseRequestHead("GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", head, refusal));
    EXPECT_TRUE(head.HasBody());
    ASSERT_TRUE(
        ParseRequestHead("GET /\xE5\xAE\xBD HTTP/1.1\r\nX: caf\xC3\xA9\t1\r\n\r\n", head, refusal));
    EXPECT_EQ(head.Values("x"), std::vector<std::string>{"caf\xC3\xA9\t1"});
}

TEST(ParseRequestHead, MalformedHeadsAreRefusedWithTheirStatus) {
    const struct {
        std::string head;
        int status;
        const char* message;
    } cases[] = {
        {"GET  / HTTP/1.1\r\n\r\n", 400, "not METHOD TARGET"},
        {"GET / HTTP/1.1 x\r\n\r\n", 400, "not METHOD TARGET"},
        {"GET /\r\n\r\n", 400, "not METHOD TARGET"},
        {"G(T / HTTP/1.1\r\n\r\n", 400, "method is no token"},
        {"GET /\x7F HTTP/1.1\r\n\r\n", 400, "control character"},
        {"GET / http/1.1\r\n\r\n", 400, "HTTP/1.1"},
        {"GET / HTTP/2.0\r\n\r\n", 505, "only HTTP/1.0 and HTTP/1.1"},
        {"GET / HTTP/1.2\r\n\r\n", 505, "only HTTP/1.0 and HTTP/1.1"},
        {"GET / HTTP/1.1\r\nHost : a\r\n\r\n", 400, "name is no token"},
        {"GET / HTTP/1.1\r\n: a\r\n\r\n", 400, "name is no token"},
        {"GET / HTTP/1.1\r\nHost a\r\n\r\n", 400, "no ':'"},
        {"GET / HTTP/1.1\r\nX: a\r\n b\r\n\r\n", 400, "folded"},
        {"GET / HTTP/1.1\r\nX: a\rb\r\n\r\n", 400, "carriage return"},
        {std::string("GET / HTTP/1.1\r\nX: a\0b\r\n\r\n", 27), 400, "zero byte"},
        {"GET / HTTP/1.1\r\nX: a\x1B[2J\r\n\r\n", 400, "control character"},
        {"GET / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400, "not a number"},
        {"GET / HTTP/1.1\r\nContent-Length: 1, 1\r\n\r\n", 400, "not a number"},
        {"GET / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", 400, "differ"},
        {"GET / HTTP/1.1\r\nContent-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n", 400, "both"},
        {"GET / HTTP/1.1\r\nExpect: 200-ok\r\n\r\n", 417, "100-continue"},
        {"GET / HTTP/1.1\r\n\r\nGET", 400, "after the head"},
        {"GET / HTTP/1.1\r\n", 400, "does not end"},
    };
    for (const auto& c : cases) {
        HttpRequestHead head;
        HttpRefusal refusal;
        EXPECT_FALSE(ParseRequestHead(c.head, head, refusal)) << c.head;
        EXPECT_EQ(refusal.status, c.status) << c.head;
        EXPECT_NE(refusal.message.find(c.message), std::string::npos)
            << c.head << ": " << refusal.message;
    }
}

TEST(SingleByteRange, OneSatisfiableRangeOrNone) {
    const struct {
        const char* range;
        size_t length;
        bool taken;
        size_t first, last;
    } cases[] = {
        {"bytes=0-9", 100, true, 0, 9},
        {"bytes=90-", 100, true, 90, 99},
        {"bytes=90-1000", 100, true, 90, 99},
        {"bytes=-10", 100, true, 90, 99},
        {"bytes=-1000", 100, true, 0, 99},
        {" Bytes = 5-5 ", 100, true, 5, 5},
        {"bytes=0-9,20-29", 100, false, 0, 0},
        {"bytes=0-0,0-0,0-0", 100, false, 0, 0},
        {"bytes=100-", 100, false, 0, 0},
        {"bytes=9-0", 100, false, 0, 0},
        {"bytes=-0", 100, false, 0, 0},
        {"bytes=0-9", 0, false, 0, 0},
        {"items=0-9", 100, false, 0, 0},
        {"bytes=a-9", 100, false, 0, 0},
        {"bytes=-", 100, false, 0, 0},
        {"bytes=0-99999999999999999999999", 100, true, 0, 99},
    };
    for (const auto& c : cases) {
        size_t first = 0, last = 0;
        ASSERT_EQ(SingleByteRange(c.range, c.length, first, last), c.taken) << c.range;
        if (!c.taken) continue;
        EXPECT_EQ(first, c.first) << c.range;
        EXPECT_EQ(last, c.last) << c.range;
    }
}

// The answer's bytes without the Date line, which changes with the clock.
std::string WithoutDate(std::string bytes) {
    const size_t at = bytes.find("Date: ");
    if (at != std::string::npos) bytes.erase(at, bytes.find("\r\n", at) + 2 - at);
    return bytes;
}

TEST(AnswerBytes, HeadersCommonAndOwnARangeOfAWholeAnswerOnlyAndNoBodyForHead) {
    HttpAnswer answer;
    answer.contentType = "text/plain";
    answer.body = "0123456789";
    const std::vector<HttpHeader> common = {{"X-Common", "1"}, {"Content-Security-Policy", "page"}};
    EXPECT_EQ(WithoutDate(AnswerBytes(answer, AnswerForm(), common)),
              "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 10\r\n"
              "Accept-Ranges: bytes\r\nConnection: keep-alive\r\nX-Common: 1\r\n"
              "Content-Security-Policy: page\r\n\r\n0123456789");
    AnswerForm form;
    form.range = "bytes=2-4";
    form.keepAlive = false;
    answer.headers = {{"content-security-policy", "own"}};
    EXPECT_EQ(WithoutDate(AnswerBytes(answer, form, common)),
              "HTTP/1.1 206 Partial Content\r\nContent-Type: text/plain\r\nContent-Length: 3\r\n"
              "Content-Range: bytes 2-4/10\r\nConnection: close\r\ncontent-security-policy: own\r\n"
              "X-Common: 1\r\n\r\n234");
    form.bodyless = true;
    EXPECT_EQ(
        WithoutDate(AnswerBytes(answer, form, {})),
        "HTTP/1.1 206 Partial Content\r\nContent-Type: text/plain\r\nContent-Length: 3\r\n"
        "Content-Range: bytes 2-4/10\r\nConnection: close\r\ncontent-security-policy: own\r\n\r\n");
    // An error is never cut; several ranges give the whole answer.
    answer = HttpAnswer();
    answer.status = 404;
    answer.body = "{\"error\": \"no\"}";
    form = AnswerForm();
    form.range = "bytes=0-5";
    EXPECT_EQ(WithoutDate(AnswerBytes(answer, form, {})),
              "HTTP/1.1 404 Not Found\r\nContent-Length: 15\r\nConnection: keep-alive\r\n\r\n"
              "{\"error\": \"no\"}");
    answer.status = 200;
    form.range = "bytes=0-1,3-4";
    EXPECT_NE(AnswerBytes(answer, form, {}).find("200 OK"), std::string::npos);
    EXPECT_NE(AnswerBytes(answer, form, {}).find("Date: "), std::string::npos);
}

}  // namespace
