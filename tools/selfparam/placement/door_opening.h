// The opening a door division's board gives its door: the segment formulas are
// evaluated against L, H and T, the three sizes of the division's board.
#pragma once

struct DoorOpening {
    static constexpr const char* kNames[3] = {"L", "H", "T"};
    double values[3] = {0, 0, 0};
};
DoorOpening OpeningOf(const double boardSizes[3]);
