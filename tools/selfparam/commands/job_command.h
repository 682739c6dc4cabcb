// What the job commands share: the job file and the store it names its units
// in, and the job read, placed and listed as every one of them starts.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "store/store_choice.h"
#include "store/unit_store.h"
#include "workshop/job.h"
#include "workshop/job_placement.h"
#include "workshop/parts_list.h"

struct JobRequest {
    std::string file;
    StoreChoice store;
};

// Adds JOB, --kitdat DIR and --db CONNECTION to a command.
void AddJobOptions(CLI::App& command, JobRequest& request);

struct LoadedJob {
    Job job;
    UnitStore store;
    std::vector<PlacedJobLine> lines;
    PartsList parts;
};

// The job file read (a Failure when it cannot be), the job checked (a UsageError
// naming the line and key), its code page made the active one, its store loaded,
// its lines placed (the evaluator's messages to standard error) and its parts
// listed. Nothing is written.
LoadedJob LoadJob(const JobRequest& request);

// Writes text to standard output for "-", else replaces the file.
void WriteJobOutput(const std::string& path, const std::string& text);

// The footer's lines on exit statuses, the same for every job command.
extern const char* const kJobExitStatus;
