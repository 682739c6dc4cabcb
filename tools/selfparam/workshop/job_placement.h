// The unit lines of a job placed: each line's unit found in the store and placed
// at the line's sizes, as the unit commands place a unit.
#pragma once

#include <vector>

#include "placement/placement.h"
#include "store/unit_store.h"
#include "units/param_unit.h"
#include "workshop/job.h"

struct PlacedJobLine {
    size_t line = 0;               // the index of its line in the job's units
    CabinetSelfDefParamUnit unit;  // as the store holds it (its boards' edges and textures)
    PlacedUnit placed;
};

// The unit a line names ("FOLDER/NAME" or "NAME", UTF-8), matched as the store
// matches names, without regard to case; null when there is none.
const CabinetSelfDefParamUnit* FindJobUnit(const UnitStore& store, const std::string& name);

// The sizes a line gives its unit: "size" and "extra" as --size and --extra give
// them, then each parameter of "set" by its name (W, D and H among the sizes, a
// further one among the extras). A UsageError naming the line and key for a text
// that is no list of numbers, more values than the unit has, a name the unit
// has no parameter of, a parameter given twice, or one that follows a formula.
PlacementSizes JobLineSizes(const Job& job, const JobUnitLine& line,
                            const CabinetSelfDefParamUnit& unit);

// Every line placed, in the job's order; a UsageError naming the line for a unit
// that is not in the store, or sizes the unit refuses. The evaluator's messages
// go to the message handler the caller has set.
std::vector<PlacedJobLine> PlaceJobUnits(const Job& job, const UnitStore& store);
