// Fuzzes the request parser of selfparam serve: the first byte picks the method
// (GET, HEAD, or another one), the rest is the target, also read as a Host header.
// Besides not failing:
// - a method other than GET and HEAD is served only as a POST to a job answer's
//   path, else refused (405 where the path is served), HEAD reads as GET, GET never
//   reaches a job answer, and a refusal is a 400, 404 or 405 with a message of
//   bounded length;
// - a unit's name is not empty, holds no zero byte and no segment "." or ".."
//   between slashes or backslashes; only the routes of one unit carry sizes, at
//   most three, all finite, each from an item of the query that begins with its
//   number (no blank first); a value by name comes from a key that is none of the
//   query's own (size, extra, allow-failing) and is finite too;
// - the request written afresh, every byte of the name and of the query's texts
//   percent-encoded (or the name encoded only where it must be and the sizes
//   written as numbers), reads as the same request, bit for bit;
// - a Host header that names the loopback does so in any letter case, and its
//   name (without the port) is a loopback address.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "serve/api_request.h"
#include "fuzz_check.h"

namespace {

const char* const kOtherMethods[] = {"POST", "get", "DELETE", ""};

bool IsUnitRoute(ApiRoute route) {
    return route == ApiRoute::kUnit || route == ApiRoute::kCutlist || route == ApiRoute::kCutlistCsv ||
           route == ApiRoute::kDrawing;
}

// The path of a route, the name given as already encoded.
std::string PathOf(ApiRoute route, const std::string& encodedUnit) {
    switch (route) {
        case ApiRoute::kPage: return "/";
        case ApiRoute::kStyle: return "/page.css";
        case ApiRoute::kScript: return "/page.js";
        case ApiRoute::kUnits: return "/api/units";
        case ApiRoute::kCheck: return "/api/check";
        case ApiRoute::kUnit: return "/api/units/" + encodedUnit;
        case ApiRoute::kCutlist: return "/api/units/" + encodedUnit + "/cutlist";
        case ApiRoute::kCutlistCsv: return "/api/units/" + encodedUnit + "/cutlist.csv";
        case ApiRoute::kDrawing: return "/api/units/" + encodedUnit + "/drawing.svg";
        case ApiRoute::kJob: FuzzFail("a job answer read by GET or HEAD");
    }
    FuzzFail("a route out of its list");
}

std::string EncodeEveryByte(const std::string& bytes, bool lowerCase) {
    const char* digits = lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text;
    for (unsigned char c : bytes) {
        text += '%';
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

// Only what would end the segment or the path, or start an escape, is encoded.
std::string EncodeWhereNeeded(const std::string& bytes) {
    std::string text;
    for (char c : bytes) {
        if (c == '%' || c == '/' || c == '?')
            text += EncodeEveryByte(std::string(1, c), false);
        else
            text += c;
    }
    return text;
}

// The values as a query writes them, each as the double it is.
std::string NumberList(const std::vector<double>& values) {
    std::string text;
    for (double v : values) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.17g", v);
        text += text.empty() ? "" : ",";
        for (const char* c = buffer; *c; ++c) text += *c == '+' ? std::string("%2B") : std::string(1, *c);  // '+' is a blank
    }
    return text;
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

bool SameNamed(const std::vector<NamedSize>& a, const std::vector<NamedSize>& b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k].name != b[k].name || !SameBits({a[k].value}, {b[k].value})) return false;
    return true;
}

bool SameRequest(const ApiRequest& a, const ApiRequest& b) {
    return a.route == b.route && a.unit == b.unit && SameBits(a.sizes.size, b.sizes.size) &&
           SameBits(a.sizes.extras, b.sizes.extras) && SameNamed(a.sizes.named, b.sizes.named) &&
           a.allowFailing == b.allowFailing;
}

// The parameters by name and allow-failing, as a query writes them: the names and
// the values as given every byte encoded, or the values as numbers.
std::string NamedQuery(const ApiRequest& request, bool asGiven) {
    std::string text = request.allowFailing ? "&allow-failing" : "";
    for (const NamedSize& named : request.sizes.named)
        text += "&" + EncodeEveryByte(named.name, false) + "=" +
                (asGiven ? EncodeEveryByte(named.given.substr(named.name.size() + 1), true)
                         : NumberList({named.value}));
    return text;
}

// The decoded size and extra texts of a request ("size=S&extra=E", or nothing
// without a query).
void SplitSizeTexts(const std::string& sizeTexts, std::string& size, std::string& extra) {
    size.clear();
    extra.clear();
    if (sizeTexts.empty()) return;
    const std::string head = "size=", middle = "&extra=";
    const size_t at = sizeTexts.find(middle);
    FuzzCheck(sizeTexts.rfind(head, 0) == 0 && at != std::string::npos, "size texts not of the form size=S&extra=E");
    size = sizeTexts.substr(head.size(), at - head.size());
    extra = sizeTexts.substr(at + middle.size());
}

// Every item of a number list that was taken begins with its number.
void CheckItems(const std::string& text, size_t count, const char* what) {
    if (text.empty()) {
        FuzzCheck(count == 0, std::string(what) + ": values from an empty text");
        return;
    }
    size_t items = 0, from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        const std::string item = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        FuzzCheck(!item.empty() && item[0] != '\0' && std::strchr("0123456789+-.", item[0]) != nullptr,
                  std::string(what) + ": an item taken that does not begin with its number: '" + item + "'");
        ++items;
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    FuzzCheck(items == count, std::string(what) + ": not one value per item");
}

void CheckParsed(const ApiRequest& request, const std::string& method) {
    const bool unitRoute = IsUnitRoute(request.route);
    FuzzCheck(unitRoute == !request.unit.empty(), "a name where no unit is asked for, or none where one is");
    FuzzCheck(request.unit.find('\0') == std::string::npos, "a name with a zero byte");
    std::string slashed = request.unit;
    for (char& c : slashed)
        if (c == '\\') c = '/';
    for (size_t from = 0; from <= slashed.size();) {
        const size_t end = std::min(slashed.find('/', from), slashed.size());
        const std::string part = slashed.substr(from, end - from);
        FuzzCheck(part != "." && part != "..", "a name with a segment '.' or '..': " + request.unit);
        from = end + 1;
    }
    FuzzCheck(unitRoute || (request.sizes.size.empty() && request.sizes.extras.empty() &&
                            request.sizes.named.empty() && !request.allowFailing),
              "sizes on a route without a unit");
    for (const NamedSize& named : request.sizes.named) {
        FuzzCheck(!named.name.empty() && named.name != "size" && named.name != "extra" &&
                      named.name != "allow-failing",
                  "a parameter by a name the query keeps for itself: " + named.name);
        FuzzCheck(std::isfinite(named.value), "a value by name that is not finite");
        FuzzCheck(named.given.rfind(named.name + "=", 0) == 0, "a value by name not given as NAME=VALUE");
    }
    FuzzCheck(request.sizes.size.size() <= 3, "more than three sizes");
    for (const std::vector<double>* values : {&request.sizes.size, &request.sizes.extras})
        for (double v : *values) FuzzCheck(std::isfinite(v), "a size that is not finite");
    std::string size, extra;
    SplitSizeTexts(request.sizeTexts, size, extra);
    CheckItems(size, request.sizes.size.size(), "size");
    CheckItems(extra, request.sizes.extras.size(), "extra");

    // Written afresh, in two ways.
    std::string query;
    if (unitRoute)
        query = "?size=" + EncodeEveryByte(size, true) + "&extra=" + EncodeEveryByte(extra, true) +
                NamedQuery(request, true);
    const std::string everyByte = PathOf(request.route, EncodeEveryByte(request.unit, false)) + query;
    const std::string needed = PathOf(request.route, EncodeWhereNeeded(request.unit)) +
                               (unitRoute ? "?extra=" + NumberList(request.sizes.extras) +
                                                "&size=" + NumberList(request.sizes.size) +
                                                NamedQuery(request, false)
                                          : "");
    for (const std::string& target : {everyByte, needed}) {
        ApiRequest again;
        ApiError error;
        FuzzCheck(ParseApiRequest(method, target, again, error), "the request written afresh fails: " + target +
                                                                     ": " + error.message);
        FuzzCheck(SameRequest(request, again), "the request written afresh reads otherwise: " + target);
    }
}

void CheckHost(const std::string& host) {
    const bool local = IsLoopbackHost(host);
    std::string upper = host, lower = host;
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    FuzzCheck(IsLoopbackHost(upper) == local && IsLoopbackHost(lower) == local, "a Host header read by letter case");
    if (!local) return;
    std::string name;
    if (!lower.empty() && lower[0] == '[') {
        const size_t end = lower.find(']');
        FuzzCheck(end != std::string::npos, "an open bracket taken for the loopback");
        name = lower.substr(1, end - 1);
    } else {
        name = lower.substr(0, lower.find(':'));
    }
    FuzzCheck(IsLoopbackName(name), "a Host header taken for the loopback whose name is not: " + name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_fuzzInput = {data, size};
    if (size == 0) return 0;
    const uint8_t pick = data[0];
    const std::string method = (pick & 3) == 3 ? kOtherMethods[(pick >> 2) & 3] : (pick & 3) == 2 ? "HEAD" : "GET";
    const std::string target(reinterpret_cast<const char*>(data + 1), size - 1);
    CheckHost(target);

    ApiRequest request;
    ApiError error;
    const bool parsed = ParseApiRequest(method, target, request, error);
    if (method != "GET" && method != "HEAD") {
        FuzzCheck(parsed ? method == "POST" && request.route == ApiRoute::kJob && request.jsonBody
                         : error.status == 400 || error.status == 404 || error.status == 405,
                  "a method other than GET served, or refused otherwise than 400, 404 or 405");
        return 0;
    }
    // HEAD reads as GET.
    ApiRequest asOther;
    ApiError otherError;
    const bool otherParsed = ParseApiRequest(method == "GET" ? "HEAD" : "GET", target, asOther, otherError);
    FuzzCheck(otherParsed == parsed, "HEAD and GET read otherwise");
    if (!parsed) {
        FuzzCheck(error.status == 400 || error.status == 404 || error.status == 405,
                  "a refusal of GET that is no 400, 404 or 405");
        FuzzCheck(!error.message.empty() && error.message.size() <= 200 + 3 * target.size(),
                  "a refusal without a message, or with one out of bounds");
        // (a 405 names the method refused)
        FuzzCheck(otherError.status == error.status && (error.status == 405 || otherError.message == error.message),
                  "HEAD and GET refused otherwise");
        return 0;
    }
    FuzzCheck(!target.empty() && target[0] == '/', "a target taken that does not begin with '/'");
    FuzzCheck(SameRequest(request, asOther), "HEAD and GET read otherwise");
    CheckParsed(request, method);
    return 0;
}
