// selfparam pack: the archive bytes of the record or library a dumped JSON
// document describes.
#pragma once

#include <CLI/App.hpp>

// Adds the pack command to the tool; running it sets status: 0 when OUT was
// written, 1 when the document does not load (OUT is then left as it was), 2 for
// a usage error.
void AddPackCommand(CLI::App& tool, int& status);
