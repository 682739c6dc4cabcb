#include "serve/api_request.h"

#include <algorithm>
#include <vector>

#include "placement/placement_sizes.h"
#include "text/tool_error.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

bool Fails(ApiError& error, int status, const std::string& message) {
    error.status = status;
    error.message = message;
    return false;
}

// A decoded segment that names a step out of a folder ("..", or "." and ".."
// between slashes or backslashes that were encoded) never reaches a name.
bool LeavesFolder(std::string segment) {
    for (char& c : segment)
        if (c == '\\') c = '/';
    for (const std::string& part : Split(segment, '/'))
        if (part == "." || part == "..") return true;
    return false;
}

const char kAllowFailing[] = "allow-failing";

// The query's size, extra and allow-failing; on the routes of one unit every other
// key names a parameter (a name with a "-" is none a formula can use, so
// allow-failing is no parameter's). On other routes any key is a mistake worth naming.
bool ParseQuery(const std::string& query, bool takesSizes, ApiRequest& request, ApiError& error) {
    if (query.empty()) return true;
    SizeTexts texts;
    bool seen[3] = {false, false, false};
    for (const std::string& pair : Split(query, '&')) {
        if (pair.empty()) continue;
        const size_t equals = pair.find('=');
        std::string key, value;
        if (!PercentDecode(pair.substr(0, equals), true, key) ||
            (equals != std::string::npos && !PercentDecode(pair.substr(equals + 1), true, value)))
            return Fails(error, 400, "the query holds a '%' without two hexadecimal digits");
        // A name with a zero byte would end the message that names it.
        if (key.find('\0') != std::string::npos || value.find('\0') != std::string::npos)
            return Fails(error, 400, "the query holds a zero byte");
        if (!takesSizes || key.empty())
            return Fails(error, 400,
                         "unknown query parameter '" + key + "'" +
                             (takesSizes ? " (size, extra, allow-failing and the unit's parameters "
                                           "by name are known)"
                                         : " (this path takes none)"));
        const int which = key == "size" ? 0 : key == "extra" ? 1 : key == kAllowFailing ? 2 : -1;
        if (which < 0) {
            texts.sets.push_back(key + "=" + value);
            continue;
        }
        if (seen[which]) return Fails(error, 400, "query parameter '" + key + "' given twice");
        seen[which] = true;
        if (which == 2 && !value.empty() && value != "1")
            return Fails(error, 400, "allow-failing takes no value or 1, not '" + value + "'");
        if (which == 2)
            request.allowFailing = true;
        else
            (which == 0 ? texts.size : texts.extra) = value;
    }
    try {
        request.sizes = ParseSizes(texts, kQuerySizes);
    } catch (const ToolError& e) {
        return Fails(error, 400, e.what());
    }
    request.sizeTexts = "size=" + texts.size + "&extra=" + texts.extra;
    return true;
}

}  // namespace

bool PercentDecode(const std::string& text, bool plusIsBlank, std::string& bytes) {
    bytes.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
            if (high < 0 || low < 0) return false;
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            bytes += plusIsBlank && c == '+' ? ' ' : c;
        }
    }
    return true;
}

bool ParseApiRequest(const std::string& method, const std::string& target, ApiRequest& request,
                     ApiError& error) {
    request = ApiRequest();
    error = ApiError();
    const size_t question = target.find('?');
    const std::string path = target.substr(0, question);
    const std::string query = question == std::string::npos ? "" : target.substr(question + 1);
    if (path.empty() || path[0] != '/') return Fails(error, 400, "the path must begin with '/'");

    // Segments are split before they are decoded: an encoded '/' stays in its segment.
    std::vector<std::string> segments = Split(path.substr(1), '/');
    for (std::string& segment : segments) {
        std::string decoded;
        if (!PercentDecode(segment, false, decoded))
            return Fails(error, 400, "the path holds a '%' without two hexadecimal digits");
        if (LeavesFolder(decoded))
            return Fails(error, 400, "the path tries to leave the served folder");
        if (decoded.find('\0') != std::string::npos)
            return Fails(error, 400, "the path holds a zero byte");
        segment = decoded;
    }

    const size_t n = segments.size();
    bool sizes = false;
    if (n == 1 && segments[0].empty()) {
        request.route = ApiRoute::kPage;
    } else if (n == 1 && segments[0] == "page.css") {
        request.route = ApiRoute::kStyle;
    } else if (n == 1 && segments[0] == "page.js") {
        request.route = ApiRoute::kScript;
    } else if (n == 2 && segments[0] == "api" && segments[1] == "units") {
        request.route = ApiRoute::kUnits;
    } else if (n == 2 && segments[0] == "api" && segments[1] == "check") {
        request.route = ApiRoute::kCheck;
    } else if (n == 3 && segments[0] == "api" && segments[1] == "job") {
        const struct {
            const char* name;
            JobRoute route;
        } jobs[] = {{"parts", JobRoute::kParts},          {"parts.csv", JobRoute::kPartsCsv},
                    {"sheets", JobRoute::kSheets},        {"dxf.zip", JobRoute::kDxfZip},
                    {"labels.pdf", JobRoute::kLabelsPdf}, {"sheets.pdf", JobRoute::kSheetsPdf}};
        request.route = ApiRoute::kJob;
        request.jsonBody = true;
        bool known = false;
        for (const auto& j : jobs)
            if (segments[2] == j.name) request.job = j.route, known = true;
        if (!known) return Fails(error, 404, "no such path: " + path);
    } else if ((n == 3 || n == 4) && segments[0] == "api" && segments[1] == "units" &&
               !segments[2].empty()) {
        request.unit = segments[2];
        sizes = true;
        if (n == 3) {
            request.route = ApiRoute::kUnit;
        } else if (segments[3] == "cutlist") {
            request.route = ApiRoute::kCutlist;
        } else if (segments[3] == "cutlist.csv") {
            request.route = ApiRoute::kCutlistCsv;
        } else if (segments[3] == "drawing.svg") {
            request.route = ApiRoute::kDrawing;
        } else {
            return Fails(error, 404, "no such path: " + path);
        }
    } else {
        return Fails(error, 404, "no such path: " + path);
    }
    // A job is posted and answered, computing and keeping nothing; everything else is read.
    if (request.jsonBody ? method != "POST" : method != "GET" && method != "HEAD") {
        error.allow = request.jsonBody ? "POST" : "GET, HEAD";
        return Fails(
            error, 405,
            "method " + method + " is not served: " +
                (request.jsonBody ? std::string("a job is posted here (POST)")
                                  : std::string("the server only reads this path (GET, HEAD)")));
    }
    return ParseQuery(query, sizes, request, error);
}

bool IsLoopbackName(const std::string& address) {
    return address == "localhost" || address == "::1" || address.rfind("127.", 0) == 0;
}

namespace {

// Four decimal numbers of at most 255, the first 127.
bool IsLoopbackV4(const std::string& name) {
    int parts = 0;
    size_t from = 0;
    while (from <= name.size()) {
        const size_t dot = std::min(name.find('.', from), name.size());
        const std::string part = name.substr(from, dot - from);
        if (part.empty() || part.size() > 3 ||
            part.find_first_not_of("0123456789") != std::string::npos || std::stoi(part) > 255 ||
            (parts == 0 && part != "127"))
            return false;
        ++parts;
        from = dot + 1;
    }
    return parts == 4;
}

}  // namespace

HostKind ClassifyHost(const std::string& host) {
    std::string name = host, port;
    const bool bracketed = !host.empty() && host[0] == '[';
    if (bracketed) {
        const size_t end = host.find(']');
        if (end == std::string::npos) return HostKind::kMalformed;
        name = host.substr(1, end - 1);
        const std::string rest = host.substr(end + 1);
        if (!rest.empty() && rest[0] != ':') return HostKind::kMalformed;
        if (!rest.empty()) port = rest.substr(1);
        if (name.empty() || name.find_first_not_of("0123456789abcdefABCDEF:.") != std::string::npos)
            return HostKind::kMalformed;
    } else {
        const size_t colon = host.find(':');
        if (colon != std::string::npos) {
            if (host.find(':', colon + 1) != std::string::npos)
                return HostKind::kMalformed;  // a bare v6 address needs its brackets
            name = host.substr(0, colon);
            port = host.substr(colon + 1);
        }
        if (name.empty() ||
            name.find_first_not_of(
                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_") !=
                std::string::npos)
            return HostKind::kMalformed;
    }
    if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos ||
        (!port.empty() && std::stoi(port) > 65535))
        return HostKind::kMalformed;
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (bracketed) return name == "::1" ? HostKind::kLoopback : HostKind::kOther;
    return name == "localhost" || IsLoopbackV4(name) ? HostKind::kLoopback : HostKind::kOther;
}

bool IsLoopbackHost(const std::string& host) { return ClassifyHost(host) == HostKind::kLoopback; }
