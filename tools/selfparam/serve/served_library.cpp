#include "serve/served_library.h"

#include "output/finding_json.h"
#include "output/library_json.h"
#include "output/unit_outputs.h"
#include "placement/placement_sizes.h"
#include "serve/api_request.h"
#include "serve/web_assets.h"
#include "text/code_page.h"
#include "text/tool_error.h"
#include "text/tool_text.h"

namespace {

const char kJson[] = "application/json; charset=utf-8";

// Placements kept: a few redraws of a few pages open at once.
const size_t kPlacementsKept = 16;

// Texts of a request (a name, a path) may hold any bytes: those that are no UTF-8
// show as U+FFFD rather than failing the answer.
std::string JsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

ApiAnswer JsonAnswer(const Json& value, int status = 200) {
    return {status, kJson, JsonText(value) + "\n"};
}

ApiAnswer ErrorAnswer(int status, const std::string& message) {
    return JsonAnswer({{"error", message}}, status);
}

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
        default:
            return {200, "image/svg+xml; charset=utf-8", PlacedUnitSvg(placed)};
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

ApiAnswer Answer(const ServedLibrary& library, const std::string& method,
                 const std::string& target) {
    ApiRequest request;
    ApiError error;
    if (!ParseApiRequest(method, target, request, error))
        return ErrorAnswer(error.status, error.message);
    switch (request.route) {
        case ApiRoute::kPage:
            return AssetAnswer(kPageHtml);
        case ApiRoute::kStyle:
            return AssetAnswer(kPageCss);
        case ApiRoute::kScript:
            return AssetAnswer(kPageJs);
        case ApiRoute::kUnits:
            return {200, kJson, library.unitList};
        case ApiRoute::kCheck:
            return {200, kJson, library.check};
        default:
            return UnitAnswer(library, request);
    }
}

ApiAnswer RefusedHost(const std::string& host) {
    return ErrorAnswer(403, "the request names the host '" + host +
                                "': this server answers requests for localhost or 127.0.0.1 only");
}
