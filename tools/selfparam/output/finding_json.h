// Findings as JSON, the same from lib check --json, a placed unit's JSON and the
// server's 422 answer.
#pragma once

#include <vector>

#include "placement/finding.h"
#include "text/json_fields.h"

// A finding with its place: kind, unit, folder, board, boardTexts, field, formula,
// word, value (for a size), cause and the whole line for people (text).
Json FindingJson(const Finding& finding);
Json FindingsJson(const std::vector<Finding>& findings);
