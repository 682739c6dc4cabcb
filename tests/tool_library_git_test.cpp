// The demo library kept in a git repository as its exported folder: a change of
// one board's formula through the JSON touches one file, lib diff names that field,
// lib import gives a library that lib check passes, and lib export of it gives the
// committed files back byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "support/temp_folder.h"
#include "support/tool_run.h"

namespace {

class ToolLibraryGit : public ::testing::Test {
protected:
    // git in the repository, with a configuration of the test's own only.
    ToolRun Git(std::vector<std::string> args) {
        args.insert(args.begin(), {"-C", repo, "-c", "user.name=Designer", "-c",
                                   "user.email=designer@example.org", "-c", "commit.gpgsign=false",
                                   "-c", "core.autocrlf=false"});
        return RunProgram("git", args, "",
                          {{"HOME", home.path.c_str()},
                           {"GIT_CONFIG_NOSYSTEM", "1"},
                           {"GIT_CONFIG_GLOBAL", "/dev/null"},
                           {"LC_ALL", "C"}});
    }
    void Expect(const ToolRun& run, const std::string& what) {
        EXPECT_EQ(run.status, 0) << what << "\n" << run.out << run.err;
    }

    TempFolder home, kitdat, imported;
    std::string repo = home.File("units");
};

TEST_F(ToolLibraryGit, AFormulaChangedInTheJsonIsOneFileOneFieldAndComesBackWhole) {
    const std::string demo =
        std::string(SELFPARAM_SOURCES) + "/../examples/kitdat/SelfParamUnit.lib.json";
    Expect(RunTool({"pack", demo, "-o", kitdat.File("SelfParamUnit.lib")}), "pack");
    Expect(RunTool({"lib", "export", "--kitdat", kitdat.path, "-o", repo}), "export");
    Expect(Git({"init", "-q"}), "git init");
    Expect(Git({"add", "-A"}), "git add");
    Expect(Git({"commit", "-q", "-m", "the demo library"}), "git commit");

    // A designer changes the bottom's width formula by hand.
    const std::string base = repo + "/Base/Base.json";
    std::string text = Contents(base);
    const std::string before = "\"m_strDim1\": \"W-2*T\"";
    const size_t at = text.find(before);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, before.size(), "\"m_strDim1\": \"W-2*T-4\"");
    std::ofstream(base, std::ios::binary) << text;

    const ToolRun stat = Git({"diff", "--stat"});
    Expect(stat, "git diff --stat");
    EXPECT_TRUE(std::regex_search(
        stat.out,
        std::regex("^ Base/Base\\.json \\| 2 \\+-\n 1 file changed, 1 insertion\\(\\+\\), "
                   "1 deletion\\(-\\)\n$")))
        << stat.out;

    const ToolRun diff = RunTool({"lib", "diff", kitdat.File("SelfParamUnit.lib"), repo});
    EXPECT_EQ(diff.status, 1) << diff.err;
    EXPECT_TRUE(std::regex_search(
        diff.out, std::regex("\nchanged Base/Base\n  m_arrBoard\\[[0-9]+\\]\\.m_strDim1: "
                             "\"W-2\\*T\" -> \"W-2\\*T-4\"  seen by "
                             "CabinetParamBoard::operator==\n0 units added, 0 removed, 0 "
                             "renamed, 1 changed \\(1 field\\)")))
        << diff.out;

    Expect(Git({"commit", "-q", "-a", "-m", "a narrower bottom"}), "git commit");
    Expect(RunTool({"lib", "import", repo, "--kitdat", imported.path}), "import");
    Expect(RunTool({"lib", "check", "--kitdat", imported.path}), "check");
    Expect(RunTool({"lib", "export", "--kitdat", imported.path, "-o", repo}), "export again");
    const ToolRun status = Git({"status", "--porcelain"});
    Expect(status, "git status");
    EXPECT_EQ(status.out, "");
}

}  // namespace
