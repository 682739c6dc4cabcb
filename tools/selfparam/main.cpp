// selfparam: the command-line tool over the SelfParam library.
#include <cstdio>
#include <cstring>

#include "eval_command.h"

static void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: selfparam COMMAND [ARGS]\n"
                 "commands:\n"
                 "  eval      evaluate a formula over NAME=VALUE parameters\n"
                 "            (selfparam eval --help)\n"
                 "  --help    this text (also -h)\n");
}

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintUsage(argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    if (std::strcmp(argv[1], "eval") == 0) return RunEvalCommand(argc - 2, argv + 2);
    std::fprintf(stderr, "selfparam: unknown command '%s' (selfparam --help lists them)\n", argv[1]);
    return 2;
}
