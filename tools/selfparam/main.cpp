// selfparam: the command-line tool over the SelfParam library, one command per file.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "commands/commands.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "text/tool_text.h"

namespace {
// "lib check": the command that ran, as its messages name it.
std::string CommandPath(const CLI::App& tool) {
    std::string path;
    for (const CLI::App* app = &tool; !app->get_subcommands().empty();) {
        app = app->get_subcommands().front();
        path += (path.empty() ? "" : " ") + app->get_name();
    }
    return path;
}

int Report(const CLI::App& tool, const std::string& message, int status) {
    const std::string command = CommandPath(tool);
    // A message may quote a name or a formula: its control characters are shown, not sent.
    std::fprintf(stderr, "selfparam%s%s: %s\n", command.empty() ? "" : " ", command.c_str(),
                 MessageForTerminal(message).c_str());
    return status;
}

// Parses and runs the command; the exit status of help, a usage error or the command.
int Run(CLI::App& tool, int argc, char** argv, const int& status) {
    try {
        tool.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help goes to the standard output, a usage error to standard error.
        const int code = tool.exit(e) == 0 ? kExitSuccess : kExitUsage;
        if (code == kExitSuccess) FinishStandardOutput();
        return code;
    }
    if (tool.get_subcommands().empty()) {  // neither a command nor --version
        std::fputs("selfparam: a COMMAND is needed (selfparam --help lists them)\n", stderr);
        return kExitUsage;
    }
    // What the command printed is part of its success.
    if (status == kExitSuccess) FinishStandardOutput();
    return status;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App tool{"selfparam: the command-line tool over the SelfParam library", "selfparam"};
    int status = kExitSuccess;
    // The one place where a command's failure becomes its message and exit status,
    // and where running out of memory anywhere is a failure, never an abort.
    try {
        tool.set_version_flag("--version", std::string("selfparam ") + SELFPARAM_VERSION,
                              "print the version and exit");
        AddCommands(tool, status);
        return Run(tool, argc, argv, status);
    } catch (const ToolError& e) {
        return Report(tool, e.what(), e.Status());
    } catch (const std::bad_alloc&) {
        return Report(tool, "out of memory", kExitFailure);
    } catch (const std::exception& e) {
        return Report(tool, std::string("unexpected failure: ") + e.what(), kExitFailure);
    }
}
