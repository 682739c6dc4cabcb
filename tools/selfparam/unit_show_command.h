// selfparam unit show: a unit placed at given sizes, its boards, outlines and edges.
#pragma once

#include <CLI/App.hpp>

// Adds the command to its group (selfparam lib or selfparam unit); status takes its exit status.
void AddUnitShowCommand(CLI::App& group, int& status);
