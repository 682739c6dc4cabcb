// The formula check of `selfparam lib check` and of every placement: each formula
// placing a unit evaluates is looked at against the unit's parameter names, and
// each one that fails is reported with its place; lib check also warns of what
// evaluates but is almost surely a mistake.
#pragma once

#include <vector>

#include "placement/finding.h"

class CabinetSelfDefParamUnit;

struct UnitFindings {
    std::vector<Finding> errors, warnings;
};

// The formulas looked at are those placing the unit evaluates: the relative formulas
// of the parameters that have one (blanks too); each board's three sizes, its
// origin (and its axis points for a coordinate system of kind 3), its contour
// points, arc points and radii (where the contour is used; the segment from the
// contour's last element is never drawn) and both sides of its conditions; the unit's
// outlines and wall-unit edges (when it is not rectangular); every door division's
// board as a board, and its door's segment formulas against L, H and T, the division
// board's three sizes; the annotations' points and values.
//
// Each formula that kit_GetExpVal refuses is an error (the cause from the module's
// own check, CheckFormulaWords). With warnings, each formula that evaluates is looked
// at for mistakes of its shape (FormulaMistakes), and each condition of a board for an
// operator the module does not know. Nothing is evaluated and no message is shown, so
// any number of threads may check at once.
UnitFindings CheckUnitFormulas(const CabinetSelfDefParamUnit& unit, bool warnings);
