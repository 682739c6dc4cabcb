// selfparam: the command-line tool over the SelfParam library, one command per file.
#include <CLI/CLI.hpp>

#include "dump_command.h"
#include "eval_command.h"
#include "pack_command.h"

int main(int argc, char** argv) {
    CLI::App tool{"selfparam: the command-line tool over the SelfParam library", "selfparam"};
    tool.require_subcommand(1);
    tool.footer("selfparam COMMAND --help tells more of each command.");
    int status = 0;
    AddEvalCommand(tool, status);
    AddDumpCommand(tool, status);
    AddPackCommand(tool, status);
    try {
        tool.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help goes to the standard output, a usage error to standard error.
        return tool.exit(e) == 0 ? 0 : 2;
    }
    return status;
}
