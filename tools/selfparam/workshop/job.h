// A kitchen job as its file gives it: the unit lines with their sizes and counts,
// the parts added by hand, the rules that give each part its material, the stock
// and the saw its cutting uses, and the allowance of its edge banding. Texts are
// UTF-8 as in the file; lengths are millimetres.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "placement/placement_sizes.h"
#include "workshop/job_source.h"

// One line of units: a unit of the library at its sizes, count times.
struct JobUnitLine {
    std::string unit;  // "FOLDER/NAME" or "NAME"
    // Parameters by name, in the order given.
    std::vector<std::pair<std::string, double>> set;
    SizeTexts sizes;  // "size" and "extra", read as --size and --extra are
    int count = 1;
    std::string label;
    std::string path;  // "units[2]", as messages name the line
};

// A part added by hand (a plinth, a worktop).
struct JobPart {
    std::string name;
    double length = 0, width = 0, thickness = 0;
    std::string material;  // empty: the job's default material
    int count = 1;
    bool grain = false;  // the length runs along the grain
    std::string path;    // "parts[0]"
};

// A rule that gives a part its material when every condition it has holds: a
// front (a door's segment) or not, and texts of the board. A pattern matches a
// whole text without regard to case; * stands for any run of characters and ?
// for any one. An empty pattern sets no condition.
struct MaterialRule {
    std::string material;
    std::optional<bool> front;
    std::string texts[4];  // text1..text4
    std::string anyText;   // "text": any of the four
};

struct JobMaterials {
    std::string fallback = "default";  // "default": when no rule matches
    std::vector<MaterialRule> rules;   // the first that matches wins
};

// A sheet size the job's parts may be cut from.
struct JobStock {
    std::string material;
    double thickness = 0, length = 0, width = 0;
    bool grain = false;        // the grain runs along the length
    std::optional<int> count;  // absent: as many as needed
    std::optional<double> price;
    std::string path;  // "stock[1]"
};

struct JobSaw {
    double kerf = 0, trim = 0, minOffcut = 0;
};

struct Job {
    std::string name;
    int codePage = 0;  // 0: the tool's
    std::vector<JobUnitLine> units;
    std::vector<JobPart> parts;
    JobMaterials materials;
    std::vector<JobStock> stock;
    JobSaw saw;
    double edgeAllowance = 0;
    JsonSource source;  // the lines of the file's keys (its value is not kept)

    // "FILE:LINE: path" for messages about a key of the job.
    std::string Where(const std::string& path) const { return source.Where(path); }
};

// The job of a job file's text. A UsageError naming the file, the line and the
// key for every mistake: text that is no JSON, an unknown key, a value of the
// wrong kind, a missing name, a count below 1, a size that is no positive number.
// Units and their parameters are checked when the job is placed.
Job ReadJob(const std::string& text, const std::string& fileName);
