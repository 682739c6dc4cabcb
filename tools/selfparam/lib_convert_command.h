// selfparam lib convert: the unit library from one store into the other.
#pragma once

#include <CLI/App.hpp>

// Adds the command to its group (selfparam lib or selfparam unit); status takes its exit status.
void AddLibConvertCommand(CLI::App& group, int& status);
