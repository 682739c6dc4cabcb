// Every command of the tool, each added to its group by its own file; running one
// sets status to its exit status, or raises a ToolError that main reports.
#pragma once

#include <CLI/App.hpp>

void AddEvalCommand(CLI::App& tool, int& status);
void AddDumpCommand(CLI::App& tool, int& status);
void AddPackCommand(CLI::App& tool, int& status);
void AddLibListCommand(CLI::App& lib, int& status);
void AddLibCheckCommand(CLI::App& lib, int& status);
void AddLibConvertCommand(CLI::App& lib, int& status);
void AddUnitShowCommand(CLI::App& unit, int& status);
void AddUnitCutlistCommand(CLI::App& unit, int& status);
void AddUnitDrawCommand(CLI::App& unit, int& status);
void AddServeCommand(CLI::App& tool, int& status);
void AddJobCommand(CLI::App& tool, int& status);
void AddJobPartsCommand(CLI::App& job, int& status);
void AddJobDxfCommand(CLI::App& job, int& status);
void AddJobLabelsCommand(CLI::App& job, int& status);
void AddJobDrawingsCommand(CLI::App& job, int& status);
void AddJobSheetsCommand(CLI::App& job, int& status);

// The whole tool: its commands and groups, as main runs them and the tests walk them.
void AddCommands(CLI::App& tool, int& status);
