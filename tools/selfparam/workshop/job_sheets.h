// A job's cutting diagrams: its parts grouped by material and thickness, each
// group cut from the job's stock of that material and thickness with its saw.
#pragma once

#include <cstdint>
#include <vector>

#include "workshop/job.h"
#include "workshop/parts_list.h"
#include "workshop/sheet_groups.h"

struct SheetsOptions {
    double timeLimitSeconds = 2;  // for the whole job, shared by its groups by their parts
    uint64_t seed = 0;
};

// One group for each material and thickness of the parts, in the parts' order.
// A UsageError naming the material and thickness when the job has no stock for
// them, or naming the part when it fits none of that stock's sheets.
std::vector<SheetGroup> CutJobSheets(const Job& job, const PartsList& parts,
                                     const SheetsOptions& options);
