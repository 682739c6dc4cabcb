// The options the commands share: the store (--kitdat DIR or --db CONNECTION),
// the sizes (--size, --extra), a unit's name and the code page (--code-page N).
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "placement/named_unit.h"
#include "store/store_choice.h"

// Adds "--kitdat DIR" to a command.
CLI::Option* AddKitdatOption(CLI::App& command, std::string& folder);
// Adds "--kitdat DIR" and "--db CONNECTION" to a command.
void AddStoreOptions(CLI::App& command, StoreChoice& choice);
// Adds "--size W,D,H", "--extra v1,v2,..." and "--set NAME=VALUE" (any number) to a
// command.
void AddSizeOptions(CLI::App& command, SizeTexts& texts);
// The arguments of a command that places a unit: NAME, --kitdat or --db, --size,
// --extra, --set, --allow-failing, --code-page; its help tells how to list the
// unit's parameters, and lists them when NAME is given with --help.
void AddUnitOptions(CLI::App& command, UnitRequest& request);

// Adds "--code-page N" to a command: the code page of the library's texts, by
// default SELFPARAM_CODE_PAGE, else 936. The chosen one is the module's active code
// page before the command's own callback runs (a UsageError for one the tool does
// not take). given, when not null, receives the number given with --code-page, 0
// when it was not given (for a command that knows a code page of its own).
void AddCodePageOption(CLI::App& command, int* given = nullptr);
