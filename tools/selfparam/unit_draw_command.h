// selfparam unit draw: the SVG drawing of a placed unit.
#pragma once

#include <CLI/App.hpp>

// Adds the command to its group (selfparam lib or selfparam unit); status takes its exit status.
void AddUnitDrawCommand(CLI::App& group, int& status);
