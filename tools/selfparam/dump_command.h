// selfparam dump: one record's archive bytes, or a library file, as JSON.
#pragma once

#include <CLI/App.hpp>

// Adds the dump command to the tool; running it sets status: 0 when the file was
// dumped, 1 when it does not load, 2 for a usage error.
void AddDumpCommand(CLI::App& tool, int& status);
