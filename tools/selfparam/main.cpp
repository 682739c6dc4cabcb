// selfparam: the command-line tool over the SelfParam library.
#include <cstdio>
#include <cstring>

static void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: selfparam COMMAND [ARGS]\n"
                 "commands:\n"
                 "  --help    this text\n");
}

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintUsage(argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    std::fprintf(stderr, "selfparam: unknown command '%s'\n", argv[1]);
    return 2;
}
