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
    int codePage = 0;  // given with --code-page; 0: the job's, else the default
    bool allowFailing = false;
    std::string command;  // "job parts", as messages name it
};

// Adds JOB, --kitdat DIR, --db CONNECTION, --code-page N and --allow-failing to a command.
void AddJobOptions(CLI::App& command, JobRequest& request);

struct LoadedJob {
    Job job;
    UnitStore store;
    std::vector<PlacedJobLine> lines;
    PartsList parts;
};

// The job file read (a Failure when it cannot be), the job checked (a UsageError
// naming the line and key), its code page made the active one (--code-page wins
// over the job's "codePage"), its store loaded, its lines placed and its parts
// listed. What placing finds wrong goes to standard error, each naming its line,
// and is a Failure without --allow-failing. Nothing is written.
LoadedJob LoadJob(const JobRequest& request);

// Writes text to standard output for "-", else replaces the file.
void WriteJobOutput(const std::string& path, const std::string& text);

// The footer's lines on exit statuses, the same for every job command.
extern const char* const kJobExitStatus;
