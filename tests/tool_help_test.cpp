// The selfparam tool's version, and the help of every command and group of its
// command tree (walked as main builds it), which states the exit status.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <regex>
#include <set>

#include "commands/commands.h"
#include "support/tool_run.h"

namespace {

using CommandPath = std::vector<std::string>;  // {"lib", "list"}; {} is the tool itself

// A command of the tree with the names of its own commands (a group's).
struct Command {
    CommandPath path;
    std::vector<std::string> commands;
};

void Walk(const CLI::App& app, const CommandPath& path, std::vector<Command>& found) {
    // Option groups are nameless subcommands in CLI11: not commands.
    const std::vector<const CLI::App*> subs =
        app.get_subcommands([](const CLI::App* a) { return !a->get_name().empty(); });
    Command command{path, {}};
    for (const CLI::App* sub : subs) command.commands.push_back(sub->get_name());
    found.push_back(command);
    for (const CLI::App* sub : subs) {
        CommandPath subPath = path;
        subPath.push_back(sub->get_name());
        Walk(*sub, subPath, found);
    }
}

std::vector<Command> EveryCommand() {
    CLI::App tool{"selfparam", "selfparam"};
    int status = 0;
    AddCommands(tool, status);
    std::vector<Command> found;
    Walk(tool, {}, found);
    return found;
}

std::string Shown(const CommandPath& path) {
    std::string shown = "selfparam";
    for (const std::string& name : path) shown += " " + name;
    return shown;
}

TEST(ToolHelp, VersionIsTheProjectsVersion) {
    const ToolRun run = RunTool({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(std::regex_match(run.out, std::regex("selfparam [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << run.out;
    EXPECT_EQ(run.out, std::string("selfparam ") + SELFPARAM_VERSION + "\n");
}

TEST(ToolHelp, EveryCommandsHelpStatesTheExitStatusAndListsItsCommands) {
    const std::vector<Command> commands = EveryCommand();
    std::set<CommandPath> paths;
    for (const Command& command : commands) {
        paths.insert(command.path);
        CommandPath args = command.path;
        args.push_back("--help");
        const ToolRun run = RunTool(args);
        const std::string shown = Shown(command.path);
        EXPECT_EQ(run.status, 0) << shown;
        EXPECT_EQ(run.err, "") << shown;
        EXPECT_NE(run.out.find("sage: " + shown + " "), std::string::npos)  // "Usage:" or "usage:"
            << shown << "\n"
            << run.out;
        EXPECT_NE(run.out.find("Exit status:"), std::string::npos) << shown << "\n" << run.out;
        for (const std::string& name : command.commands)
            EXPECT_NE(run.out.find("  " + name + " "), std::string::npos)
                << shown << " lists no " << name << "\n"
                << run.out;
    }
    // The walk reaches the whole tree: these at least are in it.
    for (const CommandPath& path : std::vector<CommandPath>{{},
                                                            {"eval"},
                                                            {"dump"},
                                                            {"pack"},
                                                            {"lib", "list"},
                                                            {"lib", "check"},
                                                            {"lib", "convert"},
                                                            {"unit", "show"},
                                                            {"unit", "cutlist"},
                                                            {"unit", "draw"},
                                                            {"serve"}})
        EXPECT_EQ(paths.count(path), 1u) << Shown(path) << " is not in the tree";

    const ToolRun none = RunTool({});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("--help"), std::string::npos);
}

}  // namespace
