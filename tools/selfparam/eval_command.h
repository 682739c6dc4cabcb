// selfparam eval: evaluates formulas over NAME=VALUE parameters, or raw texts,
// from the command line or one per line from standard input.
#pragma once

#include <CLI/App.hpp>

// Adds the eval command to the tool; running it sets status: 0 when every
// formula was evaluated, 1 when one was rejected, 2 for a usage error.
void AddEvalCommand(CLI::App& tool, int& status);
