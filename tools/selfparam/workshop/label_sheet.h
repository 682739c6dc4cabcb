// Labels to stick on a job's parts: one per part instance, on A4 sheets of
// columns x rows labels, each with the job and its line, the part's name, id,
// sizes and material, its outline with the banded edges thickened, a grain arrow
// and a QR code of the job's name and the part's id.
#pragma once

#include <cstdint>
#include <string>

#include "workshop/parts_list.h"

struct LabelLayout {
    int columns = 3, rows = 8;
    double width = 70, height = 37;  // millimetres
};

// The layout of --layout COLUMNSxROWS and --label-size WxH (an empty text keeps
// the default); a UsageError for texts that are no such pairs of numbers above 0,
// or labels that do not fit on an A4 sheet (210 x 297 mm).
LabelLayout ReadLabelLayout(const std::string& layout, const std::string& size);

// One PDF holds at most this many labels.
constexpr int64_t kMostLabels = 50000;

// The labels as a PDF, in the list's order of parts and uses. A Failure when a
// QR code cannot hold the job's name and a part's id, or for more than kMostLabels.
std::string LabelsPdf(const PartsList& list, const LabelLayout& layout);

// What a part's QR code holds: "job: NAME\npart: ID".
std::string LabelCode(const std::string& job, const Part& part);
