#include "serve/served_library.h"

#include "output/finding_json.h"
#include "output/library_json.h"
#include "output/unit_outputs.h"
#include "placement/placement_overflow.h"
#include "placement/placement_sizes.h"
#include "serve/api_request.h"
#include "serve/job_answers.h"
#include "serve/web_assets.h"
#include "text/code_page.h"
#include "text/tool_error.h"
#include "text/tool_text.h"

namespace {

// A drawing opened on its own styles itself from its own <style>; it runs nothing
// and loads nothing.
const char kDrawingPolicy[] =
    "default-src 'none'; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'; "
    "frame-ancestors 'none'";

// Placements kept: a few redraws of a few pages open at once.
const size_t kPlacementsKept = 16;

ApiAnswer AssetAnswer(const WebAsset& asset) {
    return {200, asset.contentType, std::string(asset.bytes, asset.size)};
}

ApiAnswer UnitAnswer(const ServedLibrary& library, const ApiRequest& request) {
    UnitLookup lookup;
    try {
        lookup =
            LookUpUnit(library.store, ToCodePage(request.unit, "no unit '" + request.unit + "'"));
    } catch (const ToolError& e) {
        return ErrorAnswer(404, e.what());
    }
    const CabinetSelfDefParamUnit* unit = lookup.unit;
    if (!unit)
        return ErrorAnswer(lookup.candidates.empty() ? 404 : 400,
                           NoUnitText(lookup, library.store, request.unit));
    PlacementSizes sizes;
    try {
        sizes = ResolveSizes(*unit, request.sizes, UnitShown(*unit), kQuerySizes);
    } catch (const ToolError& e) {
        return ErrorAnswer(400, e.what());
    }
    const std::shared_ptr<const PlacedUnit> kept = library.placements->Placed(*unit, sizes);
    const PlacedUnit& placed = *kept;
    try {
        RefuseNonFinite(placed, UnitShown(*unit),
                        !request.sizes.size.empty() || !request.sizes.extras.empty() ||
                            !request.sizes.named.empty(),
                        request.sizeTexts);
    } catch (const ToolError& e) {
        return ErrorAnswer(e.Status() == kExitUsage ? 400 : 422, e.what());
    }
    // A unit that does not place cleanly gives its findings, not numbers that look sound.
    if (!placed.findings.empty() && !request.allowFailing)
        return JsonAnswer(
            {{"error",
              FindingsSummary(placed) + "; the answer is left out (allow-failing gives it anyway)"},
             {"findings", FindingsJson(placed.findings)}},
            422);
    switch (request.route) {
        case ApiRoute::kUnit:
            return JsonAnswer(PlacedUnitJson(placed));
        case ApiRoute::kCutlist:
            return JsonAnswer(CutlistJson(*unit, placed));
        case ApiRoute::kCutlistCsv:
            return {200, "text/csv; charset=utf-8", CutlistCsv(*unit, placed)};
        default: {
            ApiAnswer answer{200, "image/svg+xml; charset=utf-8", PlacedUnitSvg(placed)};
            answer.policy = kDrawingPolicy;
            return answer;
        }
    }
}

}  // namespace

ServedLibrary ServeStore(UnitStore store) {
    ServedLibrary served;
    served.store = std::move(store);
    served.placements = std::make_unique<PlacedUnitCache>(kPlacementsKept);
    served.unitList = JsonText(UnitListJson(served.store)) + "\n";
    served.check = JsonText(CheckJson(served.store, CheckLibrary(served.store.library))) + "\n";
    return served;
}

ApiAnswer Answer(const ServedLibrary& library, const std::string& method, const std::string& target,
                 const std::string& body) {
    ApiRequest request;
    ApiError error;
    if (!ParseApiRequest(method, target, request, error)) {
        ApiAnswer answer = ErrorAnswer(error.status, error.message);
        answer.allow = error.allow;
        return answer;
    }
    switch (request.route) {
        case ApiRoute::kPage:
            return AssetAnswer(kPageHtml);
        case ApiRoute::kStyle:
            return AssetAnswer(kPageCss);
        case ApiRoute::kScript:
            return AssetAnswer(kPageJs);
        case ApiRoute::kUnits:
            return {200, kJsonType, library.unitList};
        case ApiRoute::kCheck:
            return {200, kJsonType, library.check};
        case ApiRoute::kJob:
            return JobAnswer(library.store, request.job, body);
        default:
            return UnitAnswer(library, request);
    }
}

bool RefusedRequest(const std::string& method, const std::string& target,
                    const std::vector<std::string>& hosts, bool loopbackOnly, ApiRequest& request,
                    ApiAnswer& refusal) {
    if (hosts.size() != 1) {
        refusal = ErrorAnswer(400, "a request needs exactly one Host header; this one has " +
                                       std::to_string(hosts.size()));
        return true;
    }
    const HostKind host = ClassifyHost(hosts[0]);
    if (host == HostKind::kMalformed) {
        refusal = ErrorAnswer(400, "the Host header '" + hosts[0] +
                                       "' is no host name or address with a numeric port");
        return true;
    }
    if (loopbackOnly && host != HostKind::kLoopback) {
        refusal = ErrorAnswer(403, "the request names the host '" + hosts[0] +
                                       "': this server answers requests for localhost or "
                                       "127.0.0.1 only");
        return true;
    }
    ApiError error;
    if (ParseApiRequest(method, target, request, error)) return false;
    refusal = ErrorAnswer(error.status, error.message);
    refusal.allow = error.allow;
    return true;
}
