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

// The unit a line names ("FOLDER/NAME" or "NAME", UTF-8), as the unit commands
// find it (LookUpUnit); null when there is none or the name is ambiguous.
const CabinetSelfDefParamUnit* FindJobUnit(const UnitStore& store, const std::string& name);

// The sizes a line gives its unit: "size" and "extra" as --size and --extra give
// them, and each parameter of "set" by its name, as --set does (ResolveSizes): every
// parameter's value, those not given the unit's own. A UsageError naming the line
// and key for a text that is no list of numbers, more values than the unit has, a
// name the unit has no parameter of, a parameter given twice, one that follows a
// formula, or a W, D or H of 0 or below.
PlacementSizes JobLineSizes(const Job& job, const JobUnitLine& line,
                            const CabinetSelfDefParamUnit& unit);

// Every line placed, in the job's order; a UsageError naming the line for a unit
// that is not in the store, or sizes the unit refuses. The evaluator's messages
// go to the message handler the caller has set.
std::vector<PlacedJobLine> PlaceJobUnits(const Job& job, const UnitStore& store);

// What placing the lines found wrong (each line's placed.findings), one text for
// each, naming the line as the job file gives it: "job.json:4: units[1]: FINDING".
std::vector<std::string> JobFindingTexts(const Job& job, const std::vector<PlacedJobLine>& lines);
// A Failure counting the findings when there are any ("3 findings while placing the
// job's lines; nothing is given"), as a unit command fails without --allow-failing.
void RefuseJobFindings(const std::vector<std::string>& findings, const std::string& howAnyway);
