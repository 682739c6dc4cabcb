// Test support: runs the selfparam tool as a user runs it, with its standard
// input, output and error in files, and gives its exit status and both outputs.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

struct ToolRun {
    int status = -1;
    std::string out, err;
};

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An environment variable the tool runs with: set to value, or unset when value is null.
struct ToolVariable {
    std::string name;
    const char* value;
};

// Runs a program (a path) with args, input on its standard input, the environment
// changed by variables, and inChild run in the child just before the program starts
// (to bound it, or to give it another standard output).
inline ToolRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                          const std::string& input = "", const std::vector<ToolVariable>& variables = {},
                          const std::function<void()>& inChild = {}) {
    std::string dir = testing::TempDir() + "selfparam-run-XXXXXX";
    if (!mkdtemp(dir.data())) return {};
    const std::string in = dir + "/in", out = dir + "/out", err = dir + "/err";
    std::ofstream(in, std::ios::binary) << input;
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(open(in.c_str(), O_RDONLY), 0);
        dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        for (const ToolVariable& v : variables) v.value ? setenv(v.name.c_str(), v.value, 1) : unsetenv(v.name.c_str());
        if (inChild) inChild();
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    ToolRun run;
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    for (const std::string& f : {in, out, err}) unlink(f.c_str());
    rmdir(dir.c_str());
    return run;
}

// Runs the tool as RunProgram runs a program.
inline ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = "",
                       const std::vector<ToolVariable>& variables = {},
                       const std::function<void()>& inChild = {}) {
    return RunProgram(SELFPARAM_TOOL, args, input, variables, inChild);
}
