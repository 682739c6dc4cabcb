// The formula check of `selfparam lib check`: every formula a unit uses is
// evaluated against the unit's own default parameters, and each one that fails is
// reported with its place.
#pragma once

#include <string>
#include <vector>

class CabinetSelfDefParamUnit;
class CabinetSelfDefParamUnitLib;

struct FormulaFailure {
    std::string unit;        // the unit's name
    int board = -1;          // index in m_arrBoard, or -1 for a formula outside the boards
    std::string boardTexts;  // the board's texts m_strText1..4 that are not empty, joined by "/"
    std::string field;       // where the formula stands, e.g. "m_arrContour[2].m_Point.m_strY"
    std::string formula;
    std::string word;  // the word that is no parameter; empty for an empty formula
};

// The formulas checked are those placing the unit evaluates: the relative formulas
// of the parameters that have one (blanks too); each board's three sizes, its
// origin (and its axis points for a coordinate system of kind 3), its contour
// points, arc points and radii (where the contour is used; the segment from the
// contour's last element is never drawn) and both sides of its conditions; the unit's outlines and
// wall-unit edges (when it is not rectangular); every door division's board as a board, and its
// door's segment formulas against L, H and T, the division board's three sizes; the annotations'
// points and values. The module's message box is captured while it runs.
std::vector<FormulaFailure> CheckUnitFormulas(const CabinetSelfDefParamUnit& unit);

// The failures of every unit of the library, in the library's order; the module's
// messages are the findings here, not boxes to show.
std::vector<FormulaFailure> CheckLibraryFormulas(const CabinetSelfDefParamUnitLib& library);
