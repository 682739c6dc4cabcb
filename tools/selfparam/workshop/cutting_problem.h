// A cutting job as the optimizer's search sees it: each part type as it may lie on
// each stock sheet, the stock's costs and counts, and a sheet in the making.
#pragma once

#include <vector>

#include "workshop/cutting_model.h"
#include "workshop/sheet_tree.h"

// A part type on one stock sheet: whether it may turn there and whether it fits
// at all (either way round, on the trimmed sheet).
struct ItemOnSheet {
    double length = 0, width = 0, area = 0;
    bool turns = false;
    bool fits = false;
};

struct CuttingProblem {
    std::vector<CutPart> parts;
    std::vector<StockSheet> stock;
    SawRules saw;
    std::vector<std::vector<ItemOnSheet>> items;  // [stock][part]
    std::vector<double> cost;                     // per stock
    std::vector<double> usableArea;               // per stock, trimmed

    // Whether one more sheet of `stock` may be cut when `used` (per stock) are.
    bool Available(int stock, const std::vector<int>& used) const {
        return this->stock[stock].count < 0 || used[stock] < this->stock[stock].count;
    }
    SheetTree NewSheet(int s) const {
        return SheetTree(stock[s].length, stock[s].width, saw.kerf, saw.trim);
    }
};

// Builds the search's view; throws std::invalid_argument naming the first part
// that fits no stock sheet, or a size or count that makes no sense.
CuttingProblem MakeCuttingProblem(const std::vector<CutPart>& parts,
                                  const std::vector<StockSheet>& stock, const SawRules& saw);

// A sheet of a plan in the making: its stock, its tree (leaf items are part
// indices) and the part area it holds.
struct CutSheet {
    int stock = 0;
    SheetTree tree;
    std::vector<int> parts;  // one entry per placed instance
    double area = 0;
};
