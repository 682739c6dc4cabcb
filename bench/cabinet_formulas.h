// The work that the formula figures share: a fixed set of cabinet formulas and
// parameter arrays of 5 and of 30 names (W, D, H, T first, as a unit has them).
#pragma once

#include <string>
#include <vector>

#include "formula/param_data.h"

struct CabinetFormula {
    const char* label;   // short benchmark name
    const char* ours;    // the text kit_GetExpVal gets
    const char* peers;   // the same formula in the peers' dialect (degrees for sin/cos)
};

// W-D*2, (W-2*T)/2+18, MAX(600,2)*SIN(30), H-2*T-min(D,560) and a 40-token formula
// with nested functions.
const std::vector<CabinetFormula>& CabinetFormulas();

// The first `count` (5 or 30) parameters, with their names and values.
ParamDataArray CabinetParams(int count);
// The same names joined by "," (fparser's variable list).
std::string CabinetNameList(int count);
