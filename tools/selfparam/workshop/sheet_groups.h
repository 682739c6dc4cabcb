// The cutting diagrams of a job: for each material and thickness its parts, the
// stock they are cut from and the plan that cuts them.
#pragma once

#include <string>
#include <vector>

#include "workshop/cutting_model.h"

struct SheetGroup {
    std::string material;  // UTF-8
    double thickness = 0;
    std::vector<CutPart> parts;     // a placed part's `part` indexes these
    std::vector<StockSheet> stock;  // the job's stock of this material and thickness
    CuttingPlan plan;
};

// The figures of all the groups together: the sums, and the yield over the sheet
// area of every group.
CuttingFigures TotalFigures(const std::vector<SheetGroup>& groups);
// The sheet area a plan cuts (a layout counts as often as its sheets).
double SheetArea(const CuttingPlan& plan);
