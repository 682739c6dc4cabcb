// The code page of the library's texts through the tool: pack takes the document's
// own and --code-page overrides it, every reading command takes --code-page (and
// SELFPARAM_CODE_PAGE as its default), and a text the code page cannot hold is
// refused, naming where it stands and the character. Polish names need code page
// 1250, German ones 1252; neither is 936, the default.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <fstream>

#include "support/serve_run.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"
#include "text/json_fields.h"

namespace {

// A library document of one unit in folder, its texts in UTF-8: the unit's name,
// its width's description and the name of its second board, a shelf.
std::string LibraryDocument(const char* codePage, const std::string& folder, const std::string& name,
                            const std::string& width, const std::string& shelf) {
    const std::string page = codePage ? std::string("\"codePage\": ") + codePage + ", " : "";
    return R"({"class": "CabinetSelfDefParamUnitLib", )" + page + R"("fields": {"m_arrParamUnit": [{
      "m_strFolder": ")" + folder + R"(", "m_strName": ")" + name + R"(",
      "m_arrParam": [{"m_strName": "W", "m_strText1": ")" + width + R"(", "m_dValue": 600},
                     {"m_strName": "D", "m_dValue": 560}, {"m_strName": "H", "m_dValue": 720},
                     {"m_strName": "T", "m_dValue": 18}],
      "m_arrBoard": [
        {"m_strText1": "Side", "m_strDim1": "D", "m_strDim2": "H", "m_strDim3": "T", "m_nUcsType": 0,
         "m_ptOrigin": {"m_strX": "0", "m_strY": "-D", "m_strZ": "0"}},
        {"m_strText1": ")" + shelf + R"(", "m_strDim1": "W-2*T", "m_strDim2": "D-20", "m_strDim3": "T",
         "m_nUcsType": 1, "m_ptOrigin": {"m_strX": "T", "m_strY": "-D", "m_strZ": "H/2"}}]}]}})";
}

const std::string kPolka = "P\xC3\xB3\xC5\x82ka";           // Półka
const std::string kSzerokosc = "szeroko\xC5\x9B\xC4\x87";  // szerokość
const std::string kRegal = "Regal ge\xC3\xB6lt";            // Regal geölt
const std::string kBoden = "Boden ge\xC3\xB6lt";
const std::string kKueche = "K\xC3\xBC" "che";  // Küche

class ToolCodePage : public ::testing::Test {
protected:
    // Packs the document into a data folder of its own, name; the tool's run.
    ToolRun Pack(const std::string& document, const std::string& name, std::vector<std::string> options = {},
                 const std::vector<ToolVariable>& variables = {}) {
        std::ofstream(folder.File(name + ".json")) << document;
        mkdir(folder.File(name).c_str(), 0700);
        std::vector<std::string> args = {"pack", folder.File(name + ".json"), "-o",
                                         folder.File(name + "/SelfParamUnit.lib")};
        args.insert(args.end(), options.begin(), options.end());
        return RunTool(args, "", variables);
    }
    std::string Library(const std::string& name) { return Contents(folder.File(name + "/SelfParamUnit.lib")); }

    TempFolder folder;
};

// "Półka" was refused by pack, naming neither the field nor the character.
TEST_F(ToolCodePage, PackTakesTheDocumentsCodePageAndTheOptionOverridesIt) {
    const std::string polish = LibraryDocument("1250", "Szafki", kPolka, kSzerokosc, kPolka);
    ASSERT_EQ(Pack(polish, "own").status, 0);
    // The bytes of code page 1250: ó 0xF3, ł 0xB3.
    EXPECT_NE(Library("own").find("P\xF3\xB3ka"), std::string::npos);

    const std::string copied = LibraryDocument("936", "Szafki", kPolka, kSzerokosc, kPolka);
    ToolRun run = Pack(copied, "refused");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("m_arrParamUnit[0].m_strName: '\xC5\x82' (U+0142) has no form in code page 936"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(Library("refused"), "");
    // --code-page wins over the document's, the variable does not.
    EXPECT_EQ(Pack(copied, "refused", {}, {{"SELFPARAM_CODE_PAGE", "1250"}}).status, 1);
    ASSERT_EQ(Pack(copied, "overridden", {"--code-page", "1250"}).status, 0);
    EXPECT_EQ(Library("overridden"), Library("own"));
    // A document that names none takes --code-page, else the variable.
    const std::string unnamed = LibraryDocument(nullptr, "Szafki", kPolka, kSzerokosc, kPolka);
    EXPECT_EQ(Pack(unnamed, "unnamed").status, 1);
    ASSERT_EQ(Pack(unnamed, "unnamed", {}, {{"SELFPARAM_CODE_PAGE", "1250"}}).status, 0);
    EXPECT_EQ(Library("unnamed"), Library("own"));
    run = Pack(polish, "bad", {"--code-page", "65001"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--code-page 65001: not a code page the tool takes"), std::string::npos) << run.err;
}

// "geölt" packed under 1252 printed as "ge鰈t", since no reading command took a code page.
TEST_F(ToolCodePage, ReadingCommandsShowTheTextsInTheirCodePage) {
    ASSERT_EQ(Pack(LibraryDocument("1252", kKueche, kRegal, "Breite", kBoden), "german").status, 0);
    const std::string kitdat = folder.File("german");
    const std::vector<ToolVariable> western = {{"SELFPARAM_CODE_PAGE", "1252"}};
    ToolRun run = RunTool({"lib", "list", "--kitdat", kitdat});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find(kRegal), std::string::npos) << run.out;  // 0xF6 0x6C is one GBK character
    for (const auto& [args, variables] :
         {std::make_pair(std::vector<std::string>{"lib", "list", "--kitdat", kitdat, "--code-page", "1252"},
                         std::vector<ToolVariable>{}),
          std::make_pair(std::vector<std::string>{"lib", "list", "--kitdat", kitdat}, western)}) {
        run = RunTool(args, "", variables);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(kKueche + "/" + kRegal + "  2 boards  W=600"), std::string::npos) << run.out;
    }
    run = RunTool({"lib", "list", "--kitdat", kitdat, "--json", "--parameters"}, "", western);
    EXPECT_EQ(Json::parse(run.out)["codePage"], 1252);

    run = RunTool({"unit", "show", kKueche + "/" + kRegal, "--kitdat", kitdat}, "", western);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind(kKueche + "/" + kRegal + "\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("board 1 " + kBoden + ": 564 x 540 x 18"), std::string::npos) << run.out;
    run = RunTool({"unit", "cutlist", kRegal, "--kitdat", kitdat, "--code-page", "1252", "--set", "W=700"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\n1," + kBoden + ",,,,664,540,18,,"), std::string::npos) << run.out;
    // Under 936 the name cannot be given: its ö has no form there.
    run = RunTool({"unit", "cutlist", kRegal, "--kitdat", kitdat});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("NAME '" + kRegal + "': '\xC3\xB6' (U+00F6) has no form in code page 936"),
              std::string::npos)
        << run.err;
}

// The server reads and answers in its code page, and the names of a request are put into it.
TEST_F(ToolCodePage, TheServerTakesItsCodePage) {
    ASSERT_EQ(Pack(LibraryDocument("1250", "Szafki", kPolka, kSzerokosc, kPolka), "polish").status, 0);
    ServeRun serve(folder.path, {"--kitdat", folder.File("polish"), "--code-page", "1250"});
    ASSERT_GT(serve.Port(), 0) << serve.Printed() << serve.Errors();
    httplib::Client client("127.0.0.1", serve.Port());
    client.set_connection_timeout(10);
    client.set_read_timeout(20);
    client.set_url_encode(false);
    httplib::Result result = client.Get("/api/units");
    ASSERT_TRUE(result);
    const Json units = Json::parse(result->body);
    EXPECT_EQ(units["codePage"], 1250);
    EXPECT_EQ(units["units"][0]["name"], kPolka);
    EXPECT_EQ(units["units"][0]["parameters"][0]["description"], kSzerokosc);
    result = client.Get("/api/units/Szafki%2FP%C3%B3%C5%82ka/cutlist?W=700");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200) << result->body;
    const Json cutlist = Json::parse(result->body);
    EXPECT_EQ(cutlist["unit"], kPolka);
    EXPECT_EQ(cutlist["boards"][1]["texts"][0], kPolka);
    EXPECT_EQ(cutlist["boards"][1]["sizes"][0], 664);
    EXPECT_EQ(serve.Stop(SIGINT), 0);

    // Under 936 the name has no form: the answer says which character.
    const TempFolder elsewhere;  // the output files of a run of its own
    ServeRun chinese(elsewhere.path, {"--kitdat", folder.File("polish")});
    ASSERT_GT(chinese.Port(), 0) << chinese.Printed() << chinese.Errors();
    httplib::Client other("127.0.0.1", chinese.Port());
    other.set_connection_timeout(10);
    other.set_url_encode(false);
    result = other.Get("/api/units/P%C3%B3%C5%82ka");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 404);
    EXPECT_NE(Json::parse(result->body)["error"].get<std::string>().find("(U+0142) has no form in code page 936"),
              std::string::npos)
        << result->body;
}

}  // namespace
