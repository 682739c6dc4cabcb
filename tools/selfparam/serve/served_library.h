// What `selfparam serve` answers from, and its answers: the unit library loaded
// once before the first request and never changed afterwards, so that any number
// of threads read it at once (a request places a copy of its unit, and the
// compiled formulas are kept per thread), with the list and the check made once,
// and the units placed lately kept for the requests that ask for them again.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "placement/placed_unit_cache.h"
#include "serve/api_answer.h"
#include "serve/api_request.h"
#include "store/unit_store.h"

struct ServedLibrary {
    UnitStore store;
    std::string unitList;  // the JSON of /api/units
    std::string check;     // the JSON of /api/check
    // The drawing and the cut list of one redraw share a placement. The cache
    // guards itself, so a const library still adds to it; its entries never go
    // stale, since the store never changes.
    std::unique_ptr<PlacedUnitCache> placements;
};

// The library of the store, checked; the module's messages of the check are its
// findings.
ServedLibrary ServeStore(UnitStore store);

// The answer to a request: its method, target (path and query as sent) and body
// (a job's, for the routes that read one). Errors are JSON objects {"error": "..."}
// with a 4xx status; nothing is written anywhere.
ApiAnswer Answer(const ServedLibrary& library, const std::string& method, const std::string& target,
                 const std::string& body = "");

// The refusal a request gets from its method, target and Host headers alone,
// before anything is read or computed: a 400 unless there is exactly one Host
// header and it names a host, a 403 when loopbackOnly and it names another than
// the loopback, and the 4xx of a path, query or method that is not served.
// False when the request is to be answered, and request what it asks for (its
// route tells whether a body is to be read).
bool RefusedRequest(const std::string& method, const std::string& target,
                    const std::vector<std::string>& hosts, bool loopbackOnly, ApiRequest& request,
                    ApiAnswer& refusal);
