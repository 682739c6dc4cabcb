// selfparam unit cutlist: the boards of a placed unit, one row each.
#pragma once

#include <CLI/App.hpp>

// Adds the command to its group (selfparam lib or selfparam unit); status takes its exit status.
void AddUnitCutlistCommand(CLI::App& group, int& status);
