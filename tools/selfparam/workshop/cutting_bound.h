// Lower bounds on the sheets a set of parts needs when every sheet is one size: the
// search stops when it reaches one, and the bench prints it beside the plans.
#pragma once

#include <algorithm>
#include <vector>

#include "workshop/cutting_model.h"

struct SheetBound {
    int area = 0;      // the part area over the trimmed sheet's, rounded up
    int halves = 0;    // parts over half the sheet both ways, however they lie
    int apart = 0;     // parts no two of which share a sheet (a greedy choice of them)
    int combined = 0;  // parts that share a sheet with no other, plus the others' area bound
    // The area bound of the parts' sizes mapped by dual feasible functions (Fekete
    // and Schepers), the best pair of a family of them, each part the way round it
    // counts least.
    int dualFeasible = 0;
    // The bound the literature quotes for the classic instances.
    int Simple() const { return std::max(area, halves); }
    int Best() const { return std::max({area, halves, apart, combined, dualFeasible}); }
};

// For the parts on sheets of `stock`'s size (its count and price aside), under
// `saw`. Every part must fit the trimmed sheet.
SheetBound SheetLowerBound(const std::vector<CutPart>& parts, const StockSheet& stock,
                           const SawRules& saw);
