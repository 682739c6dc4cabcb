// The requests of selfparam serve read from their method and target alone.
#include "serve/api_request.h"

#include <gtest/gtest.h>

namespace {

struct RouteCase {
    const char* target;
    ApiRoute route;
    const char* unit;
    std::vector<double> size, extras;
};

TEST(ApiRequest, PathsAndQueriesGiveTheirRoutesNamesAndSizes) {
    const RouteCase cases[] = {
        {"/", ApiRoute::kPage, "", {}, {}},
        {"/page.css", ApiRoute::kStyle, "", {}, {}},
        {"/page.js", ApiRoute::kScript, "", {}, {}},
        {"/api/units", ApiRoute::kUnits, "", {}, {}},
        {"/api/check", ApiRoute::kCheck, "", {}, {}},
        {"/api/units/Base", ApiRoute::kUnit, "Base", {}, {}},
        {"/api/units/Base?size=900,560,720", ApiRoute::kUnit, "Base", {900, 560, 720}, {}},
        {"/api/units/Base?size=900&extra=18,2", ApiRoute::kUnit, "Base", {900}, {18, 2}},
        {"/api/units/Base?extra=18&size=-1.5e2", ApiRoute::kUnit, "Base", {-150}, {18}},
        {"/api/units/Base/cutlist?size=900", ApiRoute::kCutlist, "Base", {900}, {}},
        {"/api/units/Base/cutlist.csv?size=900", ApiRoute::kCutlistCsv, "Base", {900}, {}},
        {"/api/units/Base/drawing.svg?size=%39%30%30", ApiRoute::kDrawing, "Base", {900}, {}},
        // Empty pairs and values are nothing; the name is decoded, an encoded '/' and
        // '+' stay in it, a blank comes as %20.
        {"/api/units/Base?&size=&", ApiRoute::kUnit, "Base", {}, {}},
        {"/api/units/Base%20600", ApiRoute::kUnit, "Base 600", {}, {}},
        {"/api/units/A%2FB+C", ApiRoute::kUnit, "A/B+C", {}, {}},
        {"/api/units/Corner%20%E5%AE%BD%E5%BA%A6",
         ApiRoute::kUnit,
         "Corner \xE5\xAE\xBD\xE5\xBA\xA6",
         {},
         {}},
        {"/api/units/...", ApiRoute::kUnit, "...", {}, {}},
        {"/api/units/a..b", ApiRoute::kUnit, "a..b", {}, {}},
    };
    for (const RouteCase& c : cases) {
        ApiRequest request;
        ApiError error;
        ASSERT_TRUE(ParseApiRequest("GET", c.target, request, error))
            << c.target << ": " << error.message;
        EXPECT_EQ(request.route, c.route) << c.target;
        EXPECT_EQ(request.unit, c.unit) << c.target;
        EXPECT_EQ(request.sizes.size, c.size) << c.target;
        EXPECT_EQ(request.sizes.extras, c.extras) << c.target;
    }
    ApiRequest request;
    ApiError error;
    EXPECT_TRUE(ParseApiRequest("HEAD", "/api/units", request, error));
}

// On the routes of one unit, every key but size, extra and allow-failing names a
// parameter; the values stay as given, to be checked against the unit.
TEST(ApiRequest, OtherKeysAreParametersByName) {
    ApiRequest request;
    ApiError error;
    ASSERT_TRUE(ParseApiRequest(
        "GET", "/api/units/Base/cutlist?W=900&width=-1.5e2&size=600&%C5%81=2&Size=3", request,
        error))
        << error.message;
    EXPECT_EQ(request.sizes.size, std::vector<double>{600});
    ASSERT_EQ(request.sizes.named.size(), 4u);
    const std::pair<const char*, double> named[] = {
        {"W", 900}, {"width", -150}, {"\xC5\x81", 2}, {"Size", 3}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(request.sizes.named[k].name, named[k].first) << k;
        EXPECT_EQ(request.sizes.named[k].value, named[k].second) << k;
    }
    EXPECT_EQ(request.sizes.named[1].given, "width=-1.5e2");
    EXPECT_FALSE(request.allowFailing);
    for (const char* target :
         {"/api/units/Base?allow-failing", "/api/units/Base/drawing.svg?allow-failing=1&W=1"}) {
        ASSERT_TRUE(ParseApiRequest("GET", target, request, error))
            << target << ": " << error.message;
        EXPECT_TRUE(request.allowFailing) << target;
    }
}

struct ErrorCase {
    const char* method;
    const char* target;
    int status;
    const char* message;  // a part of it
};

TEST(ApiRequest, BadRequestsGetTheirStatusAndAMessageNamingTheFault) {
    const ErrorCase cases[] = {
        // Not numbers, not finite, too many sizes.
        {"GET", "/api/units/Base?size=x", 400, "size x: 'x' is not a decimal number"},
        {"GET", "/api/units/Base?size=900,abc", 400, "'abc' is not a decimal number"},
        {"GET", "/api/units/Base?size=nan", 400, "'nan' is not a decimal number"},
        {"GET", "/api/units/Base?size=inf", 400, "'inf' is not a decimal number"},
        {"GET", "/api/units/Base?size=-1e999", 400, "'-1e999' is beyond the range of a double"},
        {"GET", "/api/units/Base?extra=1e400", 400, "extra 1e400: '1e400' is beyond the range"},
        {"GET", "/api/units/Base?size=900,,720", 400, "'' is not a decimal number"},
        {"GET", "/api/units/Base?size=+900", 400, "is not a decimal number"},
        // A blank before a number, however encoded, makes it no number.
        {"GET", "/api/units/Base?size=%20900", 400, "' 900' is not a decimal number"},
        {"GET", "/api/units/Base?size=%09900", 400, "is not a decimal number"},
        {"GET", "/api/units/Base?size=900,560,%0D720", 400, "'\r720' is not a decimal number"},
        {"GET", "/api/units/Base?extra=%0A18", 400, "'\n18' is not a decimal number"},
        {"GET", "/api/units/Base?size=\n900", 400, "is not a decimal number"},
        {"GET", "/api/units/Base?extra=1,%0B2", 400, "is not a decimal number"},
        {"GET", "/api/units/Base?extra=%0C2", 400, "is not a decimal number"},
        {"GET", "/api/units/Base?size=900%0A", 400, "is not a decimal number"},
        {"GET", "/api/units/Base?size=1,2,3,4", 400, "at most three sizes"},
        // The query's keys.
        {"GET", "/api/units/Base?=900", 400, "unknown query parameter ''"},
        {"GET", "/api/units/Base?W=abc", 400, "W=abc: 'abc' is not a decimal number"},
        {"GET", "/api/units/Base?W", 400, "W=: '' is not a decimal number"},
        {"GET", "/api/units/Base?allow-failing=yes", 400,
         "allow-failing takes no value or 1, not 'yes'"},
        {"GET", "/api/units/Base?%00W=1", 400, "the query holds a zero byte"},
        {"GET", "/api/units/Base?W=1%00", 400, "the query holds a zero byte"},
        {"GET", "/api/units/Base?allow-failing&allow-failing=1", 400,
         "'allow-failing' given twice"},
        {"GET", "/api/units/Base?size=1&size=2", 400, "'size' given twice"},
        {"GET", "/api/units?size=900", 400, "this path takes none"},
        {"GET", "/api/units/Base?size=9%G0", 400, "'%' without two hexadecimal digits"},
        // Paths outside the API.
        {"GET", "/api", 404, "no such path: /api"},
        {"GET", "/api/units/", 404, "no such path"},
        {"GET", "/api/units/Base/", 404, "no such path"},
        {"GET", "/api/units/Base/boards", 404, "no such path"},
        {"GET", "/api/units/Base/cutlist/more", 404, "no such path"},
        {"GET", "/index.html", 404, "no such path"},
        {"GET", "//", 404, "no such path"},
        {"GET", "api/units", 400, "must begin with '/'"},
        {"GET", "", 400, "must begin with '/'"},
        // Paths that try to leave the data folder, plain or encoded.
        {"GET", "/../SelfParamUnit.lib", 400, "tries to leave"},
        {"GET", "/api/units/../check", 400, "tries to leave"},
        {"GET", "/api/units/%2e%2e", 400, "tries to leave"},
        {"GET", "/api/units/%2E%2E/cutlist", 400, "tries to leave"},
        {"GET", "/api/units/%2e%2e%2fSelfParamUnit.lib", 400, "tries to leave"},
        {"GET", "/api/units/a%2F..%2Fb", 400, "tries to leave"},
        {"GET", "/api/units/..%5C..%5Cetc", 400, "tries to leave"},
        {"GET", "/api/./units", 400, "tries to leave"},
        {"GET", "/api/units/Base%00.svg", 400, "zero byte"},
        {"GET", "/api/units/Base%2", 400, "'%' without two hexadecimal digits"},
        // The server only reads.
        {"POST", "/api/units/Base", 405, "method POST is not served"},
        {"DELETE", "/api/units/Base", 405, "only reads"},
        {"PUT", "/", 405, "only reads"},
        // A job is posted, and the paths of the job answers take nothing else.
        {"GET", "/api/job/parts", 405, "a job is posted here (POST)"},
        {"POST", "/api/job/cutlist", 404, "no such path: /api/job/cutlist"},
    };
    for (const ErrorCase& c : cases) {
        ApiRequest request;
        ApiError error;
        EXPECT_FALSE(ParseApiRequest(c.method, c.target, request, error)) << c.target;
        EXPECT_EQ(error.status, c.status) << c.target;
        EXPECT_NE(error.message.find(c.message), std::string::npos)
            << c.target << ": " << error.message;
    }
}

TEST(ApiRequest, PercentDecodingTakesEveryByteAndBlanksOnlyInQueries) {
    std::string bytes;
    ASSERT_TRUE(PercentDecode("%00%ff%FFa+b", false, bytes));
    EXPECT_EQ(bytes, std::string("\0\xFF\xFF"
                                 "a+b",
                                 6));
    ASSERT_TRUE(PercentDecode("a+b%2B", true, bytes));
    EXPECT_EQ(bytes, "a b+");
    for (const char* bad : {"%", "%4", "a%g1", "%%41"})
        EXPECT_FALSE(PercentDecode(bad, false, bytes)) << bad;
}

}  // namespace

namespace {

TEST(ApiRequest, OnlyHostHeadersOfTheLoopbackAreLocal) {
    const struct {
        const char* host;
        bool local;
    } cases[] = {
        {"127.0.0.1:8080", true},
        {"127.0.0.1", true},
        {"localhost:8080", true},
        {"LocalHost", true},
        {"[::1]:8080", true},
        {"[::1]", true},
        {"127.1.2.3:1", true},
        {"", false},
        {"evil.example", false},
        {"evil.example:8080", false},
        {"127.0.0.1.evil.example", false},
        {"localhost.evil.example:8080", false},
        {"128.0.0.1", false},
        {"127.0.0.256", false},
        {"127.0.0", false},
        {"::1", false},
        {"[::1]x", false},
        {"[::2]:80", false},
        {"1270.0.0.1", false},
        {"127.0.0.1.", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsLoopbackHost(c.host), c.local) << c.host;
    EXPECT_TRUE(IsLoopbackName("127.0.0.1"));
    EXPECT_TRUE(IsLoopbackName("::1"));
    EXPECT_FALSE(IsLoopbackName("0.0.0.0"));
}

}  // namespace
