// Fuzzes how selfparam serve reads a request off its connection: the head's
// scanner, the head's parser, the one byte range and the answer's bytes, under
// small limits so that every refusal is near. The first byte picks how the rest
// arrives (in pieces of which sizes) and the length of a body to cut a range of.
// Besides not failing:
// - the scanner comes to the same end, refusal or wait, whether the bytes come
//   at once or in pieces, and a head it finds is within every limit;
// - a refusal is a 414 or 431 from the scanner, a 400, 417 or 505 from the parser,
//   always with a message;
// - a parsed head has a token method, a target without blanks or control bytes,
//   at most the limit's header lines, each name a token in lower case and each
//   value trimmed, with no control byte but a tab; written afresh it scans and
//   parses to the same head;
// - a range taken lies within the body, and the answer's bytes carry exactly the
//   range's bytes and a Content-Range that names them; any other answer is whole.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "serve/http_answer.h"
#include "serve/http_request.h"

namespace {

ServeLimits SmallLimits() {
    ServeLimits limits;
    limits.requestLineBytes = 64;
    limits.headBytes = 512;
    limits.headerLines = 8;
    return limits;
}

bool IsTokenChar(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c != 0 && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr);
}

void CheckToken(const std::string& text, const std::string& what) {
    FuzzCheck(!text.empty(), what + " is empty");
    for (unsigned char c : text)
        FuzzCheck(IsTokenChar(c), what + " holds a byte that is no token's");
}

// The state the scanner reaches over bytes fed in pieces (whole when step is 0).
HeadScanner::State ScanInPieces(const std::string& bytes, unsigned step, const ServeLimits& limits,
                                HeadScanner& scanner, HttpRefusal& refusal) {
    if (step == 0) return scanner.Scan(bytes, limits, refusal);
    HeadScanner::State state = HeadScanner::kIncomplete;
    size_t have = 0;
    unsigned piece = step;
    while (state == HeadScanner::kIncomplete && have < bytes.size()) {
        have = std::min(bytes.size(), have + piece);
        piece = piece * 5 % 17 + 1;  // pieces of changing sizes
        state = scanner.Scan(bytes.substr(0, have), limits, refusal);
    }
    return state;
}

std::string Written(const HttpRequestHead& head) {
    std::string bytes =
        head.method + " " + head.target + " HTTP/1." + std::to_string(head.minorVersion) + "\r\n";
    for (const HttpHeader& h : head.headers) bytes += h.name + ": " + h.value + "\r\n";
    return bytes + "\r\n";
}

bool SameHead(const HttpRequestHead& a, const HttpRequestHead& b) {
    if (a.method != b.method || a.target != b.target || a.minorVersion != b.minorVersion ||
        a.keepAlive != b.keepAlive || a.transferCoding != b.transferCoding ||
        a.contentLength != b.contentLength || a.expectContinue != b.expectContinue ||
        a.headers.size() != b.headers.size())
        return false;
    for (size_t k = 0; k < a.headers.size(); ++k)
        if (a.headers[k].name != b.headers[k].name || a.headers[k].value != b.headers[k].value)
            return false;
    return true;
}

void CheckParsed(const HttpRequestHead& head, const ServeLimits& limits) {
    CheckToken(head.method, "the method");
    FuzzCheck(!head.target.empty(), "an empty target");
    for (unsigned char c : head.target)
        FuzzCheck(c > 0x20 && c != 0x7F, "a target with a blank or control byte");
    FuzzCheck(head.minorVersion == 0 || head.minorVersion == 1, "a version other than 1.0 and 1.1");
    FuzzCheck(head.headers.size() <= limits.headerLines, "more header lines than the limit");
    for (const HttpHeader& h : head.headers) {
        CheckToken(h.name, "a header's name");
        for (char c : h.name)
            FuzzCheck(!(c >= 'A' && c <= 'Z'), "a header's name not in lower case");
        FuzzCheck(h.value.empty() || (h.value.front() != ' ' && h.value.front() != '\t' &&
                                      h.value.back() != ' ' && h.value.back() != '\t'),
                  "a header's value not trimmed");
        for (unsigned char c : h.value)
            FuzzCheck((c >= 0x20 || c == '\t') && c != 0x7F,
                      "a header's value with a control byte");
    }
    FuzzCheck(!(head.transferCoding && !head.Values("content-length").empty()),
              "both framings taken");
}

void CheckRange(const HttpRequestHead& head, size_t length) {
    const std::vector<std::string> ranges = head.Values("range");
    const std::string range = ranges.empty() ? "" : ranges.front();
    size_t first = 0, last = 0;
    const bool taken = !range.empty() && SingleByteRange(range, length, first, last);
    if (taken) FuzzCheck(first <= last && last < length, "a range outside the body: " + range);
    HttpAnswer answer;
    answer.body.resize(length);
    for (size_t k = 0; k < length; ++k) answer.body[k] = static_cast<char>('a' + k % 26);
    AnswerForm form;
    form.range = range;
    const std::string bytes = AnswerBytes(answer, form, {});
    const size_t end = bytes.find("\r\n\r\n");
    FuzzCheck(end != std::string::npos, "an answer without the end of its head");
    const std::string body = bytes.substr(end + 4);
    if (taken) {
        FuzzCheck(bytes.compare(0, 13, "HTTP/1.1 206 ") == 0, "a range taken but no 206");
        FuzzCheck(body == answer.body.substr(first, last - first + 1),
                  "a 206 whose body is not its range");
        const std::string named = "Content-Range: bytes " + std::to_string(first) + "-" +
                                  std::to_string(last) + "/" + std::to_string(length) + "\r\n";
        FuzzCheck(bytes.find(named) != std::string::npos,
                  "a 206 whose Content-Range names other bytes");
    } else {
        FuzzCheck(bytes.compare(0, 13, "HTTP/1.1 200 ") == 0, "no range taken but no 200");
        FuzzCheck(body == answer.body, "an answer cut without a range");
        FuzzCheck(bytes.find("Content-Range") == std::string::npos,
                  "a Content-Range on a whole answer");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_fuzzInput = {data, size};
    if (size == 0) return 0;
    const unsigned step = data[0] & 15;
    const size_t bodyLength = (data[0] >> 4) * 37;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const ServeLimits limits = SmallLimits();

    HeadScanner whole, pieces;
    HttpRefusal wholeRefusal, piecesRefusal;
    const HeadScanner::State state = ScanInPieces(bytes, 0, limits, whole, wholeRefusal);
    FuzzCheck(ScanInPieces(bytes, step, limits, pieces, piecesRefusal) == state,
              "pieces scan otherwise than all at once");
    if (state == HeadScanner::kRefused) {
        FuzzCheck(wholeRefusal.status == 414 || wholeRefusal.status == 431,
                  "a scanner's refusal other than 414 or 431");
        FuzzCheck(piecesRefusal.status == wholeRefusal.status,
                  "pieces refused otherwise than all at once");
        FuzzCheck(!wholeRefusal.message.empty(), "a refusal without a message");
        return 0;
    }
    if (state == HeadScanner::kIncomplete) {
        FuzzCheck(bytes.size() <= limits.headBytes,
                  "more bytes than a head may have, still waited for");
        return 0;
    }
    FuzzCheck(pieces.HeadSize() == whole.HeadSize(), "pieces end the head elsewhere");
    FuzzCheck(whole.HeadSize() <= limits.headBytes && whole.HeadSize() <= bytes.size(),
              "a head beyond its limit");
    const std::string head = bytes.substr(0, whole.HeadSize());
    FuzzCheck(head.size() >= 2 && head.back() == '\n', "a head that does not end a line");

    HttpRequestHead parsed;
    HttpRefusal refusal;
    if (!ParseRequestHead(head, parsed, refusal)) {
        FuzzCheck(refusal.status == 400 || refusal.status == 417 || refusal.status == 505,
                  "a parser's refusal other than 400, 417 or 505");
        FuzzCheck(!refusal.message.empty(), "a refusal without a message");
        return 0;
    }
    CheckParsed(parsed, limits);

    // Written afresh (it may be longer than the limits: the scan is not limited).
    const std::string again = Written(parsed);
    ServeLimits roomy = limits;
    roomy.requestLineBytes = roomy.headBytes = again.size() + 2;
    HeadScanner scanner;
    FuzzCheck(scanner.Scan(again, roomy, refusal) == HeadScanner::kComplete &&
                  scanner.HeadSize() == again.size(),
              "the head written afresh does not scan to its end");
    HttpRequestHead reparsed;
    FuzzCheck(ParseRequestHead(again, reparsed, refusal),
              "the head written afresh is refused: " + refusal.message);
    FuzzCheck(SameHead(parsed, reparsed), "the head written afresh reads otherwise");

    CheckRange(parsed, bodyLength);
    return 0;
}
