// selfparam lib check: every formula of every unit evaluated against the unit's own parameters.
#pragma once

#include <CLI/App.hpp>

// Adds the command to its group (selfparam lib or selfparam unit); status takes its exit status.
void AddLibCheckCommand(CLI::App& group, int& status);
