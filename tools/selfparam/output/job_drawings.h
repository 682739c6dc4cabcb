// A job's drawings as one PDF: a page for each unit line with the unit's four
// views at its sizes (each board marked with its number in the cut list and its
// part in the job, each front with its F number and part) and the line's parts
// table, so that drawing, parts list and labels name the same parts.
#pragma once

#include <string>
#include <vector>

#include "workshop/job.h"
#include "workshop/job_placement.h"
#include "workshop/parts_list.h"

// A Failure when cairo cannot draw the document.
std::string JobDrawingsPdf(const Job& job, const std::vector<PlacedJobLine>& lines,
                           const PartsList& parts);
