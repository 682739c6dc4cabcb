// What a placed unit gives people, the same from the unit commands and from the
// server: its JSON (parameters, boards, door divisions, outlines, wall-unit
// edges), its cut list as CSV and as JSON, and its SVG drawing.
#pragma once

#include <string>

#include "placement/placement.h"
#include "text/json_fields.h"

class CabinetSelfDefParamUnit;

// Parameters in order: name, value, relative formula and description (m_strText1).
Json ParametersJson(const ParamDataArray& params);

// The placed unit as `unit show --json` prints it, its findings too (empty unless
// it was given anyway: --allow-failing).
Json PlacedUnitJson(const PlacedUnit& placed);

// One row for each board whose conditions hold: index, four texts, three sizes,
// edge bands ("START-END STYLE", "; " between them) and texture style. unit is
// the unit that was placed (the boards' edges and textures come from it). The
// JSON names the parameters it was cut at (after the relative pass) and the
// placement's findings too.
std::string CutlistCsv(const CabinetSelfDefParamUnit& unit, const PlacedUnit& placed);
Json CutlistJson(const CabinetSelfDefParamUnit& unit, const PlacedUnit& placed);

// The SVG drawing of `unit draw`, its title in UTF-8.
std::string PlacedUnitSvg(const PlacedUnit& placed);
