// A job's parts: every board of each unit line whose conditions hold, every
// segment of each of its door divisions (a front), and the parts added by hand,
// each with its material, thickness, blank, grain, outline and edge bands.
// Identical parts are one part with the count of all and the list of their uses.
// Texts are UTF-8; lengths are millimetres.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "boards/param_texture.h"
#include "workshop/job.h"
#include "workshop/job_placement.h"
#include "workshop/parts_outline.h"

// One banded stretch of a part's edge, in the part's plane.
struct PartEdge {
    std::string style;
    std::vector<OutlinePiece> pieces;
    double Length() const;
};

// Where instances of a part come from: a board or a front of a unit line, or a
// part added by hand.
struct PartUse {
    enum class Kind { kBoard, kFront, kHandPart };
    Kind kind = Kind::kBoard;
    size_t line = 0;    // the index in the job's units (in its parts, for a hand part)
    std::string label;  // the unit line's label
    std::string unit;   // "Folder/Name" of the line's unit
    int board = -1;     // the board's index in the unit, or the division's for a front
    int segment = -1;   // a front's segment in its door
    std::string name;   // the board's first text, the front's kind, the hand part's name
    int64_t count = 0;  // the instances it gives
};

struct Part {
    std::string id;    // "P001", in the list's order
    std::string name;  // the names of its uses, " / " between different ones
    std::string material;
    double thickness = 0;
    double length = 0, width = 0;  // its blank: the length along the grain, else the larger
    int64_t count = 0;
    bool grain = false;   // the length runs along the grain
    bool shaped = false;  // its outline is not its rectangle
    // Closed, in the blank from (0, 0) to (length, width).
    std::vector<OutlinePiece> outline;
    std::vector<PartEdge> edges;
    std::vector<PartUse> uses;
};

// The edge banding of one style the whole job needs.
struct EdgingTotal {
    std::string style;
    int64_t stretches = 0;
    double metres = 0;  // every stretch's length plus the job's allowance
};

struct PartsList {
    std::string job;
    // By material, then thickness, then the longer and wider first.
    std::vector<Part> parts;
    std::vector<EdgingTotal> edging;  // by style
    int64_t Instances() const;
};

// Which of a board's sizes its texture's grain runs along. A texture of style -1
// (none) or 0 (a plain one) has no grain; any other style has one, at the angle
// m_Ang from the first size when m_bDirDefault is 0, else at 90 degrees: along
// the second size. An angle within 45 degrees of the first size runs along it.
enum class GrainRun { kNone, kFirstSize, kSecondSize };
GrainRun GrainOf(const CParamTexture& texture);

// The parts of a job whose unit lines are placed. A Failure naming the line and
// the board for a board or front without a positive length, width and thickness,
// or an edge band from or to a point its outline does not have.
PartsList JobParts(const Job& job, const std::vector<PlacedJobLine>& lines);
