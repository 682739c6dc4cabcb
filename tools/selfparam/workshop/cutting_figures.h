// The figures of a plan, as its layouts give them: the optimizer fills them in and
// the checker holds a plan's figures against them.
#pragma once

#include <vector>

#include "workshop/cutting_model.h"

// The cost of one sheet of `sheet` in a job with `stock`: its price, nothing when a
// priced job leaves it without one, 1 in a job without prices.
double SheetCost(const std::vector<StockSheet>& stock, const StockSheet& sheet);

// Layouts of a stock index not in `stock` add no cost.
CuttingFigures FiguresOf(const std::vector<StockSheet>& stock,
                         const std::vector<SheetLayout>& layouts);
