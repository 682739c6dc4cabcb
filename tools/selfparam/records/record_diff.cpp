#include "records/record_diff.h"

const char* DifferenceMarkName(DifferenceMark mark) {
    switch (mark) {
        case DifferenceMark::kEqualUnder:
            return "equal";
        case DifferenceMark::kNotCompared:
            return "not compared";
        default:
            return "seen";
    }
}

bool AnySeen(const std::vector<FieldDifference>& differences) {
    for (const FieldDifference& d : differences)
        if (d.mark == DifferenceMark::kSeen) return true;
    return false;
}
