// The job answers of `selfparam serve`: a kitchen job posted as JSON, its parts,
// cutting diagrams, DXF drawings, labels and diagrams made from the served library
// and sent back; nothing is kept or written.
#pragma once

#include <string>

#include "serve/api_answer.h"
#include "serve/api_request.h"
#include "store/unit_store.h"

// The answer to a job posted to a route: 200 with the output; 400 with {"error"}
// for a job that is no job (naming its line and key), that the library cannot
// place (a unit that is not there, a parameter it refuses), that has no stock for
// a material or no sheet a part fits, or that is written in another code page than
// the library is served in; 422 when a part cannot be made (no size).
ApiAnswer JobAnswer(const UnitStore& library, JobRoute route, const std::string& body);

// The time the cutting diagrams of one posted job may take.
constexpr double kServedSheetsSeconds = 2;
