// selfparam: the command-line tool over the SelfParam library, one command per file.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <new>
#include <string>

#include "commands/commands.h"
#include "text/tool_error.h"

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
    std::fprintf(stderr, "selfparam%s%s: %s\n", command.empty() ? "" : " ", command.c_str(),
                 message.c_str());
    return status;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App tool{"selfparam: the command-line tool over the SelfParam library", "selfparam"};
    tool.set_version_flag("--version", std::string("selfparam ") + SELFPARAM_VERSION,
                          "print the version and exit");
    int status = kExitSuccess;
    AddCommands(tool, status);
    // The one place where a command's failure becomes its message and exit status.
    try {
        tool.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help goes to the standard output, a usage error to standard error.
        return tool.exit(e) == 0 ? kExitSuccess : kExitUsage;
    } catch (const ToolError& e) {
        return Report(tool, e.what(), e.Status());
    } catch (const std::bad_alloc&) {
        return Report(tool, "out of memory", kExitFailure);
    }
    if (tool.get_subcommands().empty()) {  // neither a command nor --version
        std::fputs("selfparam: a COMMAND is needed (selfparam --help lists them)\n", stderr);
        return kExitUsage;
    }
    return status;
}
