#include "placement/door_opening.h"

constexpr const char* DoorOpening::kNames[3];

DoorOpening OpeningOf(const double boardSizes[3]) {
    DoorOpening opening;
    for (int k = 0; k < 3; ++k) opening.values[k] = boardSizes[k];
    return opening;
}
