// A request to `selfparam serve`, read from its method and target (the path and
// query as sent, percent-encoded) alone: what it asks for, or the 4xx answer it
// gets. Touches neither the library nor the network, so any bytes may be fed to it.
//
// Paths: "/" (the page), "/page.css", "/page.js"; "/api/units", "/api/check";
// "/api/units/NAME", "/api/units/NAME/cutlist", ".../cutlist.csv" and
// ".../drawing.svg", the last four with the query "size=W,D,H&extra=V1,V2,...",
// any NAME=VALUE of the unit's parameters, and allow-failing (the answer although
// the unit does not place cleanly), all read by GET or HEAD; and the job answers,
// POSTs of a job's JSON: "/api/job/parts", ".../parts.csv", ".../sheets",
// ".../dxf.zip", ".../labels.pdf", ".../sheets.pdf". NAME is one path segment,
// percent-encoded UTF-8: FOLDER/NAME with its "/" as %2F, or NAME alone.
#pragma once

#include <string>

#include "placement/placement_sizes.h"

enum class ApiRoute {
    kPage,
    kStyle,
    kScript,
    kUnits,
    kCheck,
    kUnit,
    kCutlist,
    kCutlistCsv,
    kDrawing,
    kJob
};

// What a job answer makes of the job posted.
enum class JobRoute { kParts, kPartsCsv, kSheets, kDxfZip, kLabelsPdf, kSheetsPdf };

struct ApiRequest {
    ApiRoute route = ApiRoute::kPage;
    std::string unit;  // the unit's name as UTF-8 (the routes of one unit)
    GivenSizes sizes;  // from size=, extra= and NAME=VALUE
    bool allowFailing = false;
    std::string sizeTexts;  // the query's size and extra as given, for messages
    JobRoute job = JobRoute::kParts;  // of kJob
    // Whether the route reads a JSON body (of at most ServeLimits::jsonBodyBytes):
    // the job answers' POSTs do; every other route is read by GET or HEAD.
    bool jsonBody = false;
};

struct ApiError {
    int status =
        400;  // 400 a malformed request, 404 no such path, 405 a method the path does not take
    std::string message;
    std::string allow;  // of a 405: the methods the path takes
};

// True and request, or false and error.
bool ParseApiRequest(const std::string& method, const std::string& target, ApiRequest& request,
                     ApiError& error);

// The bytes of a percent-encoded text (with '+' as a blank when plusIsBlank); false
// for a '%' that two hexadecimal digits do not follow.
bool PercentDecode(const std::string& text, bool plusIsBlank, std::string& bytes);

// Whether an address names this machine's loopback: "localhost", "::1" or 127.x.
bool IsLoopbackName(const std::string& address);
// What a Host header names: the loopback ("localhost", "127.x.x.x" or "[::1]"),
// another host, or nothing a Host header may hold. A port after the name is
// digits only (at most 65535); a v6 address needs its brackets.
enum class HostKind { kLoopback, kOther, kMalformed };
HostKind ClassifyHost(const std::string& host);
// Whether a Host header names the loopback. A server on the loopback answers only
// such requests: a page of another site that got its name to resolve to
// 127.0.0.1 still sends its own name, and is refused.
bool IsLoopbackHost(const std::string& host);
