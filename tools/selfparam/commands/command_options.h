// The options the commands share: the store (--kitdat DIR or --db CONNECTION),
// the sizes (--size, --extra), a unit's name and the code page of the texts.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "placement/named_unit.h"
#include "store/store_choice.h"

// Adds "--kitdat DIR" to a command.
CLI::Option* AddKitdatOption(CLI::App& command, std::string& folder);
// Adds "--kitdat DIR" and "--db CONNECTION" to a command.
void AddStoreOptions(CLI::App& command, StoreChoice& choice);
// Adds "--size W,D,H" and "--extra v1,v2,..." to a command.
void AddSizeOptions(CLI::App& command, SizeTexts& texts);
// The arguments of a command that places a unit: NAME, --kitdat or --db, --size, --extra.
void AddUnitOptions(CLI::App& command, UnitRequest& request);
// Adds "--code-page N", the code page of the library's texts, to a command.
CLI::Option* AddCodePageOption(CLI::App& command, int& codePage);
// Makes codePage the active code page (0 keeps it); a UsageError for an unknown one.
void UseCodePage(int codePage);
