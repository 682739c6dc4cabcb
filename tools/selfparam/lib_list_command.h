// selfparam lib list: the units of the data folder's unit library.
#pragma once

#include <CLI/App.hpp>

// Adds the command to its group (selfparam lib or selfparam unit); status takes its exit status.
void AddLibListCommand(CLI::App& group, int& status);
