// What the cutting diagrams of a job give people as data: sheets.json (the groups,
// their layouts with parts, cuts in saw order and kept offcuts, and the figures)
// and cuts.csv (one row for each cut of each layout, in saw order).
#pragma once

#include <string>
#include <vector>

#include "text/json_fields.h"
#include "workshop/sheet_groups.h"

// {"groups": [{"material", "thickness", "sheets": [...]}...], "summary": {...}}.
// Each sheet: stock (its index in the job's stock), length, width, count, parts
// ({part, x, y, length, width, rotated}), cuts ({x1, y1, x2, y2}), offcuts ({x, y,
// length, width}). The summary holds the figures of each group and of all.
Json SheetsJson(const std::vector<SheetGroup>& groups);
// The figures as JSON: sheets, cost, parts, yield, cuts, cutLength (m), offcuts.
Json FiguresJson(const CuttingFigures& figures);
// "sheet,cut,direction,position,length": sheet is the layout's number in
// sheets.json's order from 1, cut its number in saw order from 1, direction
// "vertical" (a cut at x = position) or "horizontal" (at y = position), length in mm.
std::string CutsCsv(const std::vector<SheetGroup>& groups);

// Whether a cut runs along y, at one x.
inline bool IsVertical(const SheetCut& cut) { return cut.x1 == cut.x2; }
