// The tool's command tree: the commands at the top and the lib and unit groups.
#include <string>

#include "commands/commands.h"

void AddCommands(CLI::App& tool, int& status) {
    tool.require_subcommand(0, 1);
    tool.footer(
        "selfparam COMMAND --help tells more of each command.\n"
        "Exit status: 0 success, 1 a failure (the message names the file, unit or formula),\n"
        "2 a usage error.");
    AddEvalCommand(tool, status);
    AddDumpCommand(tool, status);
    AddPackCommand(tool, status);
    CLI::App* lib = tool.add_subcommand(
        "lib", "the unit library of a data folder or a server: list, check, convert");
    lib->require_subcommand(1);
    lib->footer(
        "selfparam lib COMMAND --help tells more. Exit status: 2 without a COMMAND, else the "
        "command's.");
    AddLibListCommand(*lib, status);
    AddLibCheckCommand(*lib, status);
    AddLibConvertCommand(*lib, status);
    CLI::App* unit = tool.add_subcommand(
        "unit", "one unit of the library placed at given sizes: show, cutlist, draw");
    unit->require_subcommand(1);
    unit->footer(
        "selfparam unit COMMAND --help tells more. Exit status: 2 without a COMMAND, else the "
        "command's.");
    AddUnitShowCommand(*unit, status);
    AddUnitCutlistCommand(*unit, status);
    AddUnitDrawCommand(*unit, status);
    AddJobCommand(tool, status);
    AddServeCommand(tool, status);
}
