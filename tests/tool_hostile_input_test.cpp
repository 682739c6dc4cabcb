// The tool under input a careful reviewer would try: outputs to devices, FIFOs and
// links, inputs that are no files or too large, a standard output that cannot be
// written, too little memory, texts that a spreadsheet or a terminal would run,
// sizes that overflow, passwords inside other keys, and stores that cannot be read
// for causes each message must name. Each run is bounded in time (and in memory
// where no sanitizer needs the address space), so that a fault ends the run
// rather than the machine.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <thread>

#include "frame/platform/message_box.h"
#include "serve/unit_server.h"
#include "support/serve_run.h"
#include "support/tool_units.h"
#include "text/json_fields.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TOOL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TOOL_SANITIZED 1
#endif
#endif

namespace {

#ifdef TOOL_SANITIZED
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

const uid_t kNobody = 65534;

struct BoundedOptions {
    std::string out;            // an existing file (a device) the standard output goes to instead
    size_t addressSpaceMb = 0;  // 0: the system's
    bool asNobody = false;      // run as the user nobody (the test runs as root)
};

// The tool run as RunTool runs it, ended by SIGALRM after 20 s.
ToolRun RunBounded(const std::vector<std::string>& args, const BoundedOptions& options = {}) {
    return RunTool(args, "", {}, [&options] {
        if (!options.out.empty()) dup2(open(options.out.c_str(), O_WRONLY), 1);
        if (options.addressSpaceMb) {
            const rlimit limit{options.addressSpaceMb << 20, options.addressSpaceMb << 20};
            setrlimit(RLIMIT_AS, &limit);
        }
        if (options.asNobody &&
            (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(126);
        alarm(20);
    });
}

bool IsKind(const std::string& path, mode_t kind) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == kind;
}

// Bytes read from a FIFO by a thread of its own, while the tool writes into it.
class FifoReader {
public:
    explicit FifoReader(const std::string& path) {
        mkfifo(path.c_str(), 0600);
        m_thread = std::thread([this, path] {
            // O_RDWR never waits for a writer; the tool's writing is what is read.
            const int fd = open(path.c_str(), O_RDWR);
            char buffer[65536];
            while (!m_end) {
                pollfd p{fd, POLLIN, 0};
                if (poll(&p, 1, 50) <= 0) continue;
                const ssize_t n = read(fd, buffer, sizeof buffer);
                if (n > 0) m_bytes.append(buffer, static_cast<size_t>(n));
            }
            close(fd);
        });
    }
    // What came, once nothing more comes for a while.
    std::string Bytes() {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        m_end = true;
        if (m_thread.joinable()) m_thread.join();
        return m_bytes;
    }
    ~FifoReader() { Bytes(); }

private:
    std::thread m_thread;
    std::atomic<bool> m_end{false};
    std::string m_bytes;
};

class ToolHostileInput : public ToolUnitLibraryTest {
protected:
    void SetUp() override {
        ToolUnitLibraryTest::SetUp();
        MakeLibraryFile({ToolBaseUnit()});
    }
    ToolRun Bounded(std::vector<std::string> args, BoundedOptions options = {}) {
        args.push_back("--kitdat");
        args.push_back(folder.path);
        return RunBounded(args, options);
    }
};

const char kZoneJson[] = R"({"class": "CDimZone", "codePage": 936, "fields": {"m_csLeft": "W"}})";

// The three commands that take -o, each with what it writes.
struct OutputCommand {
    const char* name;
    std::vector<std::string> args;  // -o OUT follows
};

TEST_F(ToolHostileInput, DashIsTheStandardOutputAFifoOrDeviceIsWrittenIntoALinksTargetReplaced) {
    const std::string json = folder.File("zone.json"), bin = folder.File("zone.bin");
    std::ofstream(json) << kZoneJson;
    ASSERT_EQ(RunTool({"pack", json, "-o", bin}).status, 0);
    const OutputCommand commands[] = {
        {"unit draw", {"unit", "draw", "Base 600", "--kitdat", folder.path}},
        {"dump", {"dump", bin, "--class", "CDimZone"}},
        {"pack", {"pack", json}},
    };
    for (const OutputCommand& c : commands) {
        const std::string file = folder.File("out.file");
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-o", file});
        ASSERT_EQ(RunBounded(args).status, 0) << c.name;
        const std::string expected = Contents(file);
        ASSERT_FALSE(expected.empty()) << c.name;

        args.back() = "-";
        const ToolRun dash = RunBounded(args);
        EXPECT_EQ(dash.status, 0) << c.name << ": " << dash.err;
        EXPECT_EQ(dash.out, expected) << c.name;
        EXPECT_FALSE(IsKind(folder.File("-"), S_IFREG)) << c.name << " wrote a file named -";

        {
            const std::string fifo = folder.File("out.fifo");
            FifoReader reader(fifo);
            args.back() = fifo;
            EXPECT_EQ(RunBounded(args).status, 0) << c.name;
            EXPECT_EQ(reader.Bytes(), expected) << c.name;
            EXPECT_TRUE(IsKind(fifo, S_IFIFO)) << c.name << " replaced the FIFO";
            unlink(fifo.c_str());
        }
        // A device: a node of the system's /dev/full made in the folder, so that a
        // fault replaces nothing of the system's (only root may make one).
        const std::string full = folder.File("full");
        if (mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
            args.back() = full;
            const ToolRun run = RunBounded(args);
            EXPECT_EQ(run.status, 1) << c.name;
            EXPECT_NE(run.err.find(full + ": cannot be written: No space left on device"),
                      std::string::npos)
                << run.err;
            EXPECT_TRUE(IsKind(full, S_IFCHR)) << c.name << " replaced the device";
            unlink(full.c_str());
        }
        // A link, relative or absolute, dangling or not: its target is replaced, the
        // link stays.
        for (bool relative : {false, true})
            for (bool dangling : {false, true}) {
                const std::string target = folder.File("target.file"),
                                  link = folder.File("out.link");
                unlink(target.c_str());
                if (!dangling) std::ofstream(target) << "old";
                ASSERT_EQ(symlink(relative ? "target.file" : target.c_str(), link.c_str()), 0);
                args.back() = link;
                EXPECT_EQ(RunBounded(args).status, 0) << c.name;
                EXPECT_TRUE(IsKind(link, S_IFLNK)) << c.name << " replaced the link";
                EXPECT_EQ(Contents(target), expected)
                    << c.name << (relative ? " relative" : " absolute");
                unlink(link.c_str());
                unlink(target.c_str());
            }
        // A regular file is replaced whole and keeps its permissions.
        std::ofstream(file) << "old";
        chmod(file.c_str(), 0640);
        args.back() = file;
        EXPECT_EQ(RunBounded(args).status, 0) << c.name;
        EXPECT_EQ(Contents(file), expected) << c.name;
        struct stat info;
        ASSERT_EQ(stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0640u) << c.name;
        // A folder is no file to write.
        args.back() = folder.path;
        const ToolRun run = RunBounded(args);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_NE(run.err.find(folder.path + ": is a folder"), std::string::npos) << run.err;
        unlink(file.c_str());
    }
}

TEST_F(ToolHostileInput, InputsThatAreNoRegularFilesOrLargerThanOneGibAreRefused) {
    const std::string large = folder.File("large.json"), fifo = folder.File("in.fifo");
    const int fd = open(large.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_EQ(ftruncate(fd, (off_t(1) << 30) + 1), 0);  // sparse: no disk taken
    close(fd);
    mkfifo(fifo.c_str(), 0600);
    const int holder = open(fifo.c_str(), O_RDWR);  // a writer that never writes
    const struct {
        std::string file;
        const char* cause;
    } inputs[] = {
        {"/dev/zero", "it is no regular file (a character device)"},
        {fifo, "it is no regular file (a FIFO)"},
        {folder.path, "it is a folder"},
        {large, "it is larger than 1 GiB, the most the tool reads"},
        {folder.File("missing"), "No such file or directory"},
    };
    const BoundedOptions bounded{"", kSanitized ? 0u : 512u, false};
    for (const auto& input : inputs)
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"dump", input.file, "--class", "ParamData"},
              std::vector<std::string>{"pack", input.file, "-o", folder.File("out.bin")}}) {
            const ToolRun run = RunBounded(args, bounded);
            EXPECT_EQ(run.status, 1) << args[0] << " " << input.file << ": " << run.err;
            EXPECT_NE(run.err.find("cannot read " + input.file + ": " + input.cause),
                      std::string::npos)
                << run.err;
        }
    close(holder);
    ToolRun help = RunTool({"dump", "--help"});
    EXPECT_NE(help.out.find("a regular file of at most 1 GiB"), std::string::npos) << help.out;
    help = RunTool({"pack", "--help"});
    EXPECT_NE(help.out.find("a regular file of at most 1 GiB"), std::string::npos) << help.out;
}

TEST_F(ToolHostileInput, AnAllocationThatFailsIsOutOfMemoryNeverAnAbort) {
    if (kSanitized) GTEST_SKIP() << "a sanitizer needs the address space a limit would take";
    // A 100 MB text in a document, under 256 MB of address space.
    const std::string json = folder.File("huge.json");
    std::ofstream(json) << R"({"class": "CDimZone", "codePage": 936, "fields": {"m_csLeft": ")"
                        << std::string(100 << 20, 'x') << "\"}}";
    const ToolRun run = RunBounded({"pack", json, "-o", folder.File("huge.bin")}, {"", 256, false});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err, "selfparam pack: out of memory\n");
    EXPECT_FALSE(IsKind(folder.File("huge.bin"), S_IFREG));
}

TEST_F(ToolHostileInput, EveryCommandFailsWhenItsStandardOutputCannotBeWritten) {
    if (!IsKind("/dev/full", S_IFCHR)) GTEST_SKIP() << "no /dev/full";
    const std::string json = folder.File("zone.json");
    std::ofstream(json) << kZoneJson;
    const std::vector<std::vector<std::string>> commands = {
        {"--help"},
        {"--version"},
        {"eval", "1+2"},
        {"eval", "--help"},
        {"dump", LibPath()},
        {"dump", "--help"},
        {"pack", json, "-o", "-"},
        {"lib", "list", "--kitdat", folder.path},
        {"lib", "list", "--help"},
        {"lib", "check", "--kitdat", folder.path},
        {"lib", "convert", LibPath(), folder.File("copy/selfparamunit.mdb"), "--help"},
        {"unit", "show", "Base 600", "--kitdat", folder.path},
        {"unit", "cutlist", "Base 600", "--kitdat", folder.path},
        {"unit", "draw", "Base 600", "--kitdat", folder.path, "-o", "-"},
        {"serve", "--help"},
    };
    for (const std::vector<std::string>& args : commands) {
        const ToolRun run = RunBounded(args, {"/dev/full", 0, false});
        EXPECT_EQ(run.status, 1) << args[0] << " " << args.back() << ": " << run.err;
        EXPECT_NE(run.err.find("cannot write the standard output: No space left on device"),
                  std::string::npos)
            << args[0] << ": " << run.err;
    }
}

// A unit whose names and texts hold what a spreadsheet or a terminal would run.
CabinetSelfDefParamUnit HostileUnit() {
    CabinetSelfDefParamUnit unit = ToolBaseUnit();
    unit.m_strName = "Evil\x1B]0;owned\x07\x1B[2J";
    unit.m_strFolder = "Base\r\x1B[1A";
    unit.m_arrBoard[0].m_strText1 = "=HYPERLINK(\"http://evil.example\",\"x\")";
    unit.m_arrBoard[1].m_strText1 = "@SUM(1+1)*cmd|' /C calc'!A0";
    unit.m_arrBoard[2].m_strText1 = "+1";
    unit.m_arrBoard[2].m_strText2 = "-2+3";
    unit.m_arrBoard[3].m_strText1 = "\tTab";
    unit.m_arrBoard[3].m_strText2 = "\rReturn";
    unit.m_arrBoard[4].m_strText1 = "a\x1B[31mred";
    unit.m_arrBoard[4].m_strDim1 = "0-5";  // a negative number stays a number
    unit.m_arrBoard[0].m_arrEdge[0].nStart = -1;
    unit.m_arrBoard[5].m_strDim1 = "W-2*Q\x1B[5m";  // a failing formula, for the check
    return unit;
}

TEST_F(ToolHostileInput, CsvTextsThatASpreadsheetWouldRunGetAnApostrophe) {
    MakeLibraryFile({HostileUnit()});
    const std::string name = "Evil\x1B]0;owned\x07\x1B[2J";
    // The unit does not place cleanly (its planted failing formula and negative size):
    // its rows are given anyway.
    const ToolRun run = Tool({"unit", "cutlist", name, "--allow-failing"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> rows = {
        "0,\"'=HYPERLINK(\"\"http://evil.example\"\",\"\"x\"\")\",,,,560,720,18,\"'-1-1 PVC 2; 2-3 "
        "PVC 2\",-1",
        "1,\"'@SUM(1+1)*cmd|' /C calc'!A0\",,,,560,720,18,0-1 PVC 2; 2-3 PVC 2,-1",
        "2,\"'+1\",\"'-2+3\",,,564,542,18,,-1",
        "3,\"'\tTab\",\"'\rReturn\",,,564,100,18,,-1",
        "4,a\\x1B[31mred,,,,-5,702,18,,-1",
    };
    for (const std::string& row : rows)
        EXPECT_NE(run.out.find(row + "\n"), std::string::npos) << row << "\n" << run.out;
}

TEST_F(ToolHostileInput, ControlCharactersOfNamesAndTextsAreShownNotSentToTheTerminal) {
    MakeLibraryFile({HostileUnit()});
    const std::string name = "Evil\x1B]0;owned\x07\x1B[2J";
    const std::vector<std::vector<std::string>> commands = {{"lib", "list"},
                                                            {"lib", "check"},
                                                            {"unit", "show", name},
                                                            {"unit", "cutlist", name},
                                                            {"unit", "show", "\x1B[2J"}};
    for (const std::vector<std::string>& args : commands) {
        const ToolRun run = Tool(args);
        for (const std::string* text : {&run.out, &run.err}) {
            EXPECT_EQ(text->find('\x1B'), std::string::npos) << args[1] << ": " << *text;
            EXPECT_EQ(text->find('\x07'), std::string::npos) << args[1] << ": " << *text;
        }
        if (args[1] == "list") {
            EXPECT_NE(run.out.find("Base\\x0D\\x1B[1A/Evil\\x1B]0;owned\\x07\\x1B[2J  "),
                      std::string::npos)
                << run.out;
        }
        if (args[1] == "check") {
            EXPECT_NE(run.out.find("\"W-2*Q\\x1B[5m\""), std::string::npos) << run.out;
        }
    }
    // The JSON forms escape them as JSON does.
    const ToolRun json = Tool({"lib", "list", "--json"});
    EXPECT_NE(json.out.find("Evil\\u001b]0;owned\\u0007\\u001b[2J"), std::string::npos) << json.out;
}

// A unit whose plan outline has an arc (a quarter circle about (W, -D)): at sizes
// near a double's range its points overflow, where formulas alone stay finite.
CabinetSelfDefParamUnit ArcUnit() {
    CabinetSelfDefParamUnit u = ToolBaseUnit();
    u.m_bRectContour = 0;
    auto point = [](const char* x, const char* y) {
        ParamPtWithSegProp p;
        p.m_Point.Set(x, y, "H");
        return p;
    };
    u.m_arrContour1 = {point("0", "0"), point("0", "-D"), point("W/2", "-D"), point("W", "-D/2"),
                       point("W", "0")};
    PtSegProp& arc = u.m_arrContour1[2].m_SegProp;
    arc.m_bLine = 0, arc.m_nArcType = 0, arc.m_nArcDir = 0;
    arc.m_ptArc.Set("W", "-D", "H");
    return u;
}

TEST_F(ToolHostileInput, SizesWhosePlacementOverflowsAreRefusedNamingTheSize) {
    MakeLibraryFile({ArcUnit()});
    for (const char* command : {"show", "cutlist", "draw"})
        for (bool json : {false, true}) {
            std::vector<std::string> args = {"unit", command, "Base 600", "--size",
                                             "1e155,1e155,1e155"};
            if (json && std::string(command) != "draw") args.push_back("--json");
            if (std::string(command) == "draw")
                args.insert(args.end(), {"-o", folder.File("x.svg")});
            const ToolRun run = Tool(args);
            EXPECT_EQ(run.status, 2) << command;
            EXPECT_EQ(run.out, "") << command;
            EXPECT_NE(
                run.err.find(
                    "--size 1e155,1e155,1e155: unit 'Base/Base 600' placed at these sizes has a value "
                    "beyond a double's range (outline 1)"),
                std::string::npos)
                << run.err;
        }
    // Sizes that stay in range place as ever, and a unit whose own sizes overflow fails.
    EXPECT_EQ(Tool({"unit", "show", "Base 600", "--size", "1e100,1e100,1e100"}).status, 0);
    CabinetSelfDefParamUnit unit = ArcUnit();
    unit.m_arrParam[0].m_dValue = unit.m_arrParam[1].m_dValue = unit.m_arrParam[2].m_dValue = 1e155;
    MakeLibraryFile({unit});
    const ToolRun own = Tool({"unit", "show", "Base 600"});
    EXPECT_EQ(own.status, 1);
    EXPECT_NE(own.err.find("placed at its own sizes has a value that is not finite (outline 1)"),
              std::string::npos)
        << own.err;
    // The server refuses the same.
    const ScopedMessageBoxHandler silent(ScopedMessageBoxHandler::Silent());
    UnitStore store;
    store.library.m_arrParamUnit = {ArcUnit()};
    const ServedLibrary served = ServeStore(std::move(store));
    const ApiAnswer answer = Answer(served, "GET", "/api/units/Base%20600?size=1e155,1e155,1e155");
    EXPECT_EQ(answer.status, 400);
    EXPECT_NE(
        answer.body.find("size=1e155,1e155,1e155&extra=: unit 'Base/Base 600' placed at these sizes"),
        std::string::npos)
        << answer.body;
    EXPECT_EQ(Answer(served, "GET", "/api/units/Base%20600?size=1e100,1e100,1e100").status, 200);
}

TEST_F(ToolHostileInput, APasswordInsidePqoptIsNeverShown) {
    const ToolRun run = RunBounded(
        {"lib", "list", "--db",
         "Driver={PostgreSQL Unicode};Servername=" + folder.File("no-server") +
             ";Port=1;Database=u;UID=anna;pqopt={password=SeCrEt-1 sslpassword=SeCrEt-2};"
             "SSLPassword=SeCrEt-3"});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err.find("SeCrEt"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("pqopt=***;SSLPassword=***"), std::string::npos) << run.err;
}

// The folder as nobody reaches it (when the test runs as root, a file of mode 000
// is still readable to root itself).
BoundedOptions AsUnprivileged(const TempFolder& folder) {
    if (geteuid() != 0) return {};
    chmod(folder.path.c_str(), 0755);
    return {"", 0, true};
}

TEST_F(ToolHostileInput, AStoreThatCannotBeReadIsNamedWithTheCause) {
    const std::string lib = LibPath();
    const BoundedOptions user = AsUnprivileged(folder);
    const auto list = [&](const std::string& kitdat) {
        return RunBounded({"lib", "list", "--kitdat", kitdat}, user);
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string message;
    };
    const std::string locked = folder.File("locked");
    const Case cases[] = {
        {"unreadable", [&] { chmod(lib.c_str(), 0); },
         lib + ": the unit library cannot be read: Permission denied"},
        {"empty", [&] { std::ofstream(lib, std::ios::trunc).flush(); },
         lib + ": the unit library cannot be read: it is empty"},
        {"a folder", [&] { unlink(lib.c_str()), mkdir(lib.c_str(), 0755); },
         lib + ": the unit library cannot be read: it is a folder"},
        {"a FIFO", [&] { unlink(lib.c_str()), mkfifo(lib.c_str(), 0644); },
         lib + ": the unit library cannot be read: it is no regular file (a FIFO)"},
        {"a database that is a folder",
         [&] { mkdir(folder.File("selfparamunit.mdb").c_str(), 0755); },
         folder.File("selfparamunit.mdb") + ": the unit database cannot be read: it is a folder"},
    };
    for (const Case& c : cases) {
        MakeLibraryFile({ToolBaseUnit()});
        chmod(lib.c_str(), 0644);
        c.make();
        const ToolRun run = list(folder.path);
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
        rmdir(folder.File("selfparamunit.mdb").c_str());
        rmdir(lib.c_str());
        unlink(lib.c_str());
    }
    // A data folder that cannot be searched hides both stores that are there.
    mkdir(locked.c_str(), 0755);
    std::ofstream(locked + "/SelfParamUnit.lib") << "x";
    chmod(locked.c_str(), 0);
    const ToolRun run = list(locked);
    chmod(locked.c_str(), 0755);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the data folder " + locked + " cannot be searched: Permission denied"),
              std::string::npos)
        << run.err;
}

TEST_F(ToolHostileInput, EmptyOptionsRepeatedKeysAndBoardsWithoutPositionAreNamed) {
    for (const char* option : {"--kitdat", "--db"}) {
        const ToolRun run = RunTool({"lib", "list", option, ""});
        EXPECT_EQ(run.status, 2) << option;
        EXPECT_NE(run.err.find(std::string(option) + ": an empty"), std::string::npos) << run.err;
    }
    EXPECT_EQ(RunTool({"unit", "show", "Base 600", "--kitdat", ""}).status, 2);

    const std::string json = folder.File("twice.json");
    std::ofstream(json) << R"({"class": "CDimZone", "codePage": 936,
        "fields": {"m_csLeft": "W", "m_csOperator": ">", "m_csLeft": "H"}})";
    ToolRun run = RunTool({"pack", json, "-o", folder.File("twice.bin")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("fields.m_csLeft: given twice"), std::string::npos) << run.err;
    std::ofstream(json) << R"({"class": "CDimZone", "class": "CDimZone", "fields": {}})";
    run = RunTool({"pack", json, "-o", folder.File("twice.bin")});
    EXPECT_NE(run.err.find("class: given twice"), std::string::npos) << run.err;

    // A board whose position base is -1 packs, and the message of the library
    // that holds it names the unit and the board.
    CabinetSelfDefParamUnit unit = ToolBaseUnit();
    unit.m_arrBoard[3].m_nPosBase = -1;
    MakeLibraryFile({ToolBaseUnit(), unit});
    run = Tool({"lib", "list"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("unit 'Base 600' (folder Base), board 3 (Top rail): m_nPosBase is -1"),
              std::string::npos)
        << run.err;
}

}  // namespace
