// The cutting diagrams as pictures: one SVG per distinct layout, and sheets.pdf
// with the summary table first, then each layout on an A4 landscape page (parts
// with their id and sizes, the cuts numbered in saw order, kept offcuts hatched
// with their sizes).
#pragma once

#include <string>
#include <vector>

#include "workshop/sheet_groups.h"

// The SVG of one layout of a group; title (UTF-8) heads it.
std::string LayoutSvg(const SheetGroup& group, const SheetLayout& layout, const std::string& title);
// The PDF of the job's diagrams; jobName (UTF-8) heads every page.
std::string SheetsPdf(const std::string& jobName, const std::vector<SheetGroup>& groups);
// "Sheet 3: Oak 18 mm, 2800 x 2070, 2 sheets": how pictures and tables name a layout
// (number counts the layouts of all groups from 1).
std::string LayoutTitle(int number, const SheetGroup& group, const SheetLayout& layout);
