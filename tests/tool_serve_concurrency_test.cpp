// selfparam serve over a real socket of 127.0.0.1, asked with a real HTTP client:
// each endpoint answers what the matching command prints, bad requests get their
// 4xx and a JSON message, 16 clients at once get what one client gets, and the
// tool itself prints its address and stops on SIGINT and SIGTERM.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <thread>

#include "frame/platform/message_box.h"
#include "text/json_fields.h"
#include "support/serve_run.h"
#include "support/tool_units.h"
#include "serve/unit_server.h"

namespace {

const char kGbkCorner[] = "Corner \xBF\xED\xB6\xC8";          // 宽度 in code page 936
const char kUtf8Corner[] = "Corner \xE5\xAE\xBD\xE5\xBA\xA6";
const char kUrlCorner[] = "corner%20%E5%AE%BD%E5%BA%A6";   // in other letter case

// A data folder of three units (one with a GBK name, one whose shelf names a
// parameter that is not there), served from a thread of the test on a free port.
class ToolServe : public ToolUnitLibraryTest {
protected:
    void SetUp() override {
        ToolUnitLibraryTest::SetUp();
        CabinetSelfDefParamUnit corner = ToolBaseUnit(), broken = ToolBaseUnit();
        corner.m_strName = kGbkCorner;
        broken.m_strName = "Broken";
        broken.m_arrBoard[5].m_strDim1 = "W-2*THICK";
        MakeLibraryFile({ToolBaseUnit(), corner, broken});
        previous = SetMessageBoxHandler([](const std::string&) {});
        ASSERT_NO_THROW(library = std::make_unique<ServedLibrary>(ServeStore(LoadUnitStore(StoreChoice{}))));
        ASSERT_NO_FATAL_FAILURE(serving.Start(std::make_unique<UnitServer>(*library)));
        port = serving.Port();
    }
    void TearDown() override {
        serving.Stop();
        SetMessageBoxHandler(previous);
        ToolUnitLibraryTest::TearDown();
    }

    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", port);
        client.set_url_encode(false);  // targets go as written, encoded or not
        client.set_connection_timeout(10);
        client.set_read_timeout(20);
        return client;
    }
    // GET target: status and body (status -1 when no answer came).
    std::pair<int, std::string> Get(const std::string& target) const {
        httplib::Client client = Client();
        const httplib::Result result = client.Get(target.c_str());
        return result ? std::make_pair(result->status, result->body) : std::make_pair(-1, std::string());
    }

    MessageBoxHandler previous;
    std::unique_ptr<ServedLibrary> library;
    ServingThread<UnitServer> serving;
    int port = -1;
};

struct SameAsCommand {
    std::string target;
    std::vector<std::string> command;  // its output is the answer's body; "-o" writes a file
    const char* contentType;
    bool json;
};

TEST_F(ToolServe, EveryEndpointAnswersWhatItsCommandPrints) {
    const std::string svg = folder.File("drawing.svg");
    const SameAsCommand cases[] = {
        {"/api/units", {"lib", "list", "--json"}, "application/json; charset=utf-8", true},
        {"/api/check", {"lib", "check", "--json"}, "application/json; charset=utf-8", true},
        {"/api/units/base%20600?size=900,500", {"unit", "show", "Base 600", "--json", "--size", "900,500"},
         "application/json; charset=utf-8", true},
        {"/api/units/Base%20600?size=900&extra=16", {"unit", "show", "Base 600", "--json", "--size", "900",
                                                      "--extra", "16"},
         "application/json; charset=utf-8", true},
        {"/api/units/Base%2FBase%20600?t=16&W=900", {"unit", "show", "base/base 600", "--json", "--set", "W=900",
                                                      "--set", "t=16"},
         "application/json; charset=utf-8", true},
        {std::string("/api/units/") + kUrlCorner, {"unit", "show", kUtf8Corner, "--json"},
         "application/json; charset=utf-8", true},
        {"/api/units/BASE%20600/cutlist?size=900", {"unit", "cutlist", "Base 600", "--json", "--size", "900"},
         "application/json; charset=utf-8", true},
        {"/api/units/Base%20600/cutlist.csv?size=900,500,720", {"unit", "cutlist", "Base 600", "--size",
                                                                 "900,500,720"},
         "text/csv; charset=utf-8", false},
        {"/api/units/Broken/cutlist.csv?allow-failing", {"unit", "cutlist", "Broken", "--allow-failing"},
         "text/csv; charset=utf-8", false},
        {"/api/units/Base%20600/drawing.svg?size=700", {"unit", "draw", "Base 600", "--size", "700", "-o", svg},
         "image/svg+xml; charset=utf-8", false},
        {std::string("/api/units/") + kUrlCorner + "/drawing.svg", {"unit", "draw", kUtf8Corner, "-o", svg},
         "image/svg+xml; charset=utf-8", false},
    };
    for (const SameAsCommand& c : cases) {
        const ToolRun run = Tool(c.command);
        ASSERT_TRUE(run.status == 0 || c.target == "/api/check") << c.target << ": " << run.err;
        const std::string expected = c.command[c.command.size() - 2] == "-o" ? Contents(svg) : run.out;
        httplib::Client client = Client();
        const httplib::Result result = client.Get(c.target.c_str());
        ASSERT_TRUE(result) << c.target;
        EXPECT_EQ(result->status, 200) << c.target << ": " << result->body;
        EXPECT_EQ(result->get_header_value("Content-Type"), c.contentType) << c.target;
        if (c.json)
            EXPECT_EQ(Json::parse(result->body), Json::parse(expected)) << c.target;
        else
            EXPECT_EQ(result->body, expected) << c.target;
    }
    // The values of the answers, not only their likeness to the commands'.
    const Json placed = Json::parse(Get("/api/units/Base%20600?size=900").second);
    EXPECT_EQ(placed["parameters"][4]["value"], 2);  // N = 1+int(W/800)
    EXPECT_EQ(placed["boards"][2]["sizes"][0], 864);
    const Json check = Json::parse(Get("/api/check").second);
    ASSERT_EQ(check["failures"].size(), 1u);
    EXPECT_EQ(check["failures"][0]["unit"], "Broken");
    EXPECT_EQ(check["failures"][0]["board"], 5);
    EXPECT_EQ(check["failures"][0]["word"], "THICK");
}

TEST_F(ToolServe, ThePageComesFromTheToolItself) {
    // Each file of web/ byte for byte as it lies there, with its type.
    const std::string web = std::string(SELFPARAM_TOOL_SOURCES) + "/serve/web/";
    const struct {
        const char* target;
        const char* file;
        const char* contentType;
    } assets[] = {
        {"/", "index.html", "text/html; charset=utf-8"},
        {"/page.css", "page.css", "text/css; charset=utf-8"},
        {"/page.js", "page.js", "text/javascript; charset=utf-8"},
    };
    std::set<std::string> served = {"embed.cmake"};  // the script that builds them in
    for (const auto& asset : assets) {
        served.insert(asset.file);
        httplib::Client client = Client();
        const httplib::Result result = client.Get(asset.target);
        ASSERT_TRUE(result) << asset.target;
        EXPECT_EQ(result->status, 200) << asset.target;
        const std::string file = Contents(web + asset.file);
        ASSERT_FALSE(file.empty()) << web + asset.file;
        EXPECT_TRUE(result->body == file) << asset.target << " is not " << web + asset.file;
        EXPECT_EQ(result->get_header_value("Content-Type"), asset.contentType) << asset.target;
        EXPECT_EQ(result->get_header_value("X-Content-Type-Options"), "nosniff");
        EXPECT_NE(result->get_header_value("Content-Security-Policy").find("default-src 'none'"), std::string::npos);
    }
    for (const auto& entry : std::filesystem::directory_iterator(web))
        EXPECT_EQ(served.count(entry.path().filename().string()), 1u) << entry.path() << " is not served";
    const std::string page = Get("/").second;
    EXPECT_NE(page.find("<script src=\"/page.js\"></script>"), std::string::npos);
    EXPECT_EQ(page.find("http"), std::string::npos) << "the page fetches nothing from outside";
}

struct BadRequest {
    std::string method, target;
    int status;
    const char* message;
};

TEST_F(ToolServe, BadRequestsGetA4xxWithAJsonMessage) {
    const BadRequest cases[] = {
        {"GET", "/api/units/Tall", 404, "no unit 'Tall' in "},
        {"GET", "/api/units/Tall/drawing.svg", 404, "no unit 'Tall'"},
        {"GET", "/api/units/Base%20600?size=wide", 400, "size wide: 'wide' is not a decimal number"},
        {"GET", "/api/units/Base%20600/cutlist?size=nan", 400, "'nan' is not a decimal number"},
        {"GET", "/api/units/Base%20600/cutlist.csv?size=1e999", 400, "'1e999' is beyond the range of a double"},
        {"GET", "/api/units/Base%20600?extra=18,1,7", 400, "extra: unit 'Base/Base 600' has 2 parameters after W, D, H"},
        {"GET", "/api/units/Base%20600?W=0", 400, "W=0: W must be above 0 (0 given)"},
        {"GET", "/api/units/Base%20600/drawing.svg?size=-600", 400, "size -600: W must be above 0 (-600 given)"},
        {"GET", "/api/units/Base%20600?N=3", 400, "N=3: N is a relative parameter, which follows its formula 1+int(W/800)"},
        {"GET", "/api/units/Base%20600?extra=18,1", 400, "extra 18,1: the value 1 is for N, a relative parameter"},
        {"GET", "/api/units/Base%20600/cutlist?X=1", 400, "X=1: unit 'Base/Base 600' has no parameter 'X'"},
        {"GET", "/api/units/Base%20600?W=700&w=800", 400, "w=800: W is given twice (by W=700 too)"},
        {"GET", "/api/units/Wall%2FBase%20600", 404, "no unit 'Wall/Base 600'"},
        {"GET", "/api/units/P%C5%82", 404, "no unit 'P\xC5\x82': '\xC5\x82' (U+0142) has no form in code page 936"},
        {"GET", "/api/boards", 404, "no such path: /api/boards"},
        {"GET", "/favicon.ico", 404, "no such path"},
        {"GET", "/../SelfParamUnit.lib", 400, "tries to leave the served folder"},
        {"GET", "/api/units/%2e%2e/%2e%2e/SelfParamUnit.lib", 400, "tries to leave the served folder"},
        {"GET", "/api/units/%2E%2E%2FSelfParamUnit.lib/drawing.svg", 400, "tries to leave the served folder"},
        {"GET", "/api/units/\xFF\xFE", 404, "no unit '\xEF\xBF\xBD\xEF\xBF\xBD'"},  // no UTF-8: shown as U+FFFD
        {"POST", "/api/units/Base%20600", 405, "the server only reads"},
        {"DELETE", "/api/check", 405, "the server only reads"},
    };
    for (const BadRequest& c : cases) {
        httplib::Client client = Client();
        const httplib::Result result = c.method == "GET"      ? client.Get(c.target.c_str())
                                       : c.method == "POST"   ? client.Post(c.target.c_str(), "{}", "application/json")
                                                              : client.Delete(c.target.c_str());
        ASSERT_TRUE(result) << c.target;
        EXPECT_EQ(result->status, c.status) << c.target;
        EXPECT_EQ(result->get_header_value("Content-Type"), "application/json; charset=utf-8") << c.target;
        const Json body = Json::parse(result->body);
        EXPECT_NE(body["error"].get<std::string>().find(c.message), std::string::npos) << c.target << ": " << body;
    }
    // A page of another site whose name was made to resolve to 127.0.0.1 sends its
    // own name as the host, and reads nothing.
    for (const char* host : {"evil.example", "evil.example:80", "127.0.0.1.evil.example"}) {
        httplib::Client client = Client();
        const httplib::Result result = client.Get("/api/units", {{"Host", host}});
        ASSERT_TRUE(result) << host;
        EXPECT_EQ(result->status, 403) << host;
        EXPECT_NE(Json::parse(result->body)["error"].get<std::string>().find("answers requests for localhost"),
                  std::string::npos);
    }
    httplib::Client client = Client();
    const httplib::Result local = client.Get("/api/units", {{"Host", "localhost:" + std::to_string(port)}});
    ASSERT_TRUE(local);
    EXPECT_EQ(local->status, 200);
    // Nothing of that wrote to the data folder.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"SelfParamUnit.lib"});
}

// A job is posted as JSON and answered whole from the served library; a body over
// the limit is refused from its length, and the data folder is never written.
TEST_F(ToolServe, AJobPostedIsAnsweredAndNothingIsWritten) {
    const std::string job = R"({"job": "Posted", "units": [{"unit": "Base 600", "set": {"W": 800}, "count": 2}],
        "stock": [{"material": "default", "thickness": 18, "length": 2800, "width": 2070}]})";
    httplib::Client client = Client();
    const httplib::Result parts = client.Post("/api/job/parts", job, "application/json");
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->status, 200) << parts->body;
    EXPECT_EQ(Json::parse(parts->body)["job"], "Posted");
    const httplib::Result sheets = client.Post("/api/job/sheets", job, "application/json");
    ASSERT_TRUE(sheets);
    ASSERT_EQ(sheets->status, 200) << sheets->body;
    EXPECT_EQ(Json::parse(sheets->body)["summary"]["all"]["parts"], Json::parse(parts->body)["instances"]);
    const httplib::Result pdf = client.Post("/api/job/sheets.pdf", job, "application/json");
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->get_header_value("Content-Type"), "application/pdf");
    EXPECT_EQ(pdf->body.compare(0, 5, "%PDF-"), 0);

    const httplib::Result bad = client.Post("/api/job/parts", "{\"job\": 1}", "application/json");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
    EXPECT_NE(Json::parse(bad->body)["error"].get<std::string>().find("job:1"), std::string::npos) << bad->body;
    const httplib::Result big = Client().Post("/api/job/parts", std::string((1 << 20) + 1, ' '), "application/json");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->status, 413);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"SelfParamUnit.lib"});
}

// A unit that does not place cleanly gets its findings, not numbers that look
// sound; allow-failing gives the answer anyway, as --allow-failing does.
TEST_F(ToolServe, AUnitThatDoesNotPlaceCleanlyGets422WithItsFindings) {
    for (const char* part : {"", "/cutlist", "/cutlist.csv", "/drawing.svg"}) {
        const std::string target = std::string("/api/units/Base%2FBroken") + part + "?size=700";
        httplib::Client client = Client();
        const httplib::Result result = client.Get(target.c_str());
        ASSERT_TRUE(result) << target;
        EXPECT_EQ(result->status, 422) << target;
        EXPECT_EQ(result->get_header_value("Content-Type"), "application/json; charset=utf-8") << target;
        const Json body = Json::parse(result->body);
        EXPECT_EQ(body["error"],
                  "1 finding while placing Base/Broken at W=700 D=560 H=720; the answer is left out "
                  "(allow-failing gives it anyway)")
            << target;
        ASSERT_EQ(body["findings"].size(), 1u) << target;
        const Json& f = body["findings"][0];
        EXPECT_EQ(f["kind"], "unknownWord");
        EXPECT_EQ(f["unit"], "Broken");
        EXPECT_EQ(f["folder"], "Base");
        EXPECT_EQ(f["board"], 5);
        EXPECT_EQ(f["field"], "m_strDim1");
        EXPECT_EQ(f["formula"], "W-2*THICK");
        EXPECT_EQ(f["word"], "THICK");
        EXPECT_EQ(f["text"], "Base/Broken: board 5 (Shelf, \"adjustable\"): m_strDim1 \"W-2*THICK\": 'THICK' is no "
                             "parameter");

        const std::pair<int, std::string> anyway = Get(target + "&allow-failing");
        EXPECT_EQ(anyway.first, 200) << target;
    }
    // A sound unit at sizes that make a board 0 wide.
    const std::pair<int, std::string> thin = Get("/api/units/Base%20600/cutlist?size=36");
    EXPECT_EQ(thin.first, 422);
    const Json body = Json::parse(thin.second);
    EXPECT_EQ(body["findings"][0]["kind"], "sizeNotAboveZero");
    EXPECT_EQ(body["findings"][0]["value"], 0);
}

TEST_F(ToolServe, SixteenClientsAtOnceGetWhatOneClientGets) {
    std::vector<std::string> targets;
    for (int width : {400, 600, 799, 800, 900, 1200})
        for (const char* part : {"", "/cutlist", "/cutlist.csv", "/drawing.svg"})
            targets.push_back("/api/units/Base%20600" + std::string(part) + "?size=" + std::to_string(width));
    targets.push_back(std::string("/api/units/") + kUrlCorner + "/drawing.svg?size=1000,600");
    targets.push_back("/api/units/Broken?size=700");
    targets.push_back("/api/check");
    targets.push_back("/api/units");
    targets.push_back("/api/units/Tall");
    std::vector<std::pair<int, std::string>> alone;
    for (const std::string& t : targets) alone.push_back(Get(t));

    const int clients = 16, rounds = 3;
    std::vector<std::vector<std::pair<int, std::string>>> answers(clients);
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            httplib::Client client = Client();  // one connection each, kept alive
            for (int r = 0; r < rounds; ++r)
                for (size_t k = 0; k < targets.size(); ++k) {
                    // Each client in an order of its own, so that different units and sizes meet.
                    const std::string& t = targets[(k + c * 7) % targets.size()];
                    const httplib::Result result = client.Get(t.c_str());
                    answers[c].push_back(result ? std::make_pair(result->status, result->body)
                                                : std::make_pair(-1, std::string()));
                }
        });
    for (std::thread& t : threads) t.join();
    for (int c = 0; c < clients; ++c) {
        ASSERT_EQ(answers[c].size(), targets.size() * rounds);
        for (size_t i = 0; i < answers[c].size(); ++i) {
            const size_t k = (i % targets.size() + c * 7) % targets.size();
            EXPECT_EQ(answers[c][i], alone[k]) << "client " << c << ": " << targets[k];
        }
    }
}

// A name two folders hold asks for FOLDER/NAME, listing both.
TEST_F(ToolUnitLibraryTest, AnAmbiguousNameGets400ListingTheUnitsItNames) {
    CabinetSelfDefParamUnit wall = ToolBaseUnit();
    wall.m_strFolder = "Wall";
    MakeLibraryFile({ToolBaseUnit(), wall});
    const ScopedMessageBoxHandler silent(ScopedMessageBoxHandler::Silent());
    const ServedLibrary library = ServeStore(LoadUnitStore(StoreChoice{}));
    ApiAnswer answer = Answer(library, "GET", "/api/units/base%20600/cutlist");
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(Json::parse(answer.body)["error"],
              "'base 600' names 2 units in " + LibPath() + ": Base/Base 600, Wall/Base 600 (give FOLDER/NAME)");
    answer = Answer(library, "GET", "/api/units/wall%2Fbase%20600/cutlist?W=900");
    EXPECT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(Json::parse(answer.body)["parameters"][0]["value"], 900);
}

// The tool itself: started as a user starts it, asked, and stopped by a signal.
struct StopCase {
    int signal;
    const char* name;
};

TEST_F(ToolServe, TheToolPrintsItsAddressAndStopsOnCtrlCAndSigterm) {
    for (const StopCase stop : {StopCase{SIGINT, "SIGINT"}, StopCase{SIGTERM, "SIGTERM"}}) {
        ServeRun serve(folder.path, {"--kitdat", folder.path});
        ASSERT_GT(serve.Port(), 0) << serve.Printed() << serve.Errors();
        EXPECT_NE(serve.Printed().find(LibPath() + " (3 units), read only\n"), std::string::npos) << serve.Printed();
        httplib::Client client("127.0.0.1", serve.Port());
        client.set_connection_timeout(10);
        const httplib::Result result = client.Get("/api/units");
        ASSERT_TRUE(result) << stop.name;
        EXPECT_EQ(Json::parse(result->body)["units"].size(), 3u);
        EXPECT_EQ(serve.Stop(stop.signal), 0) << stop.name;
        EXPECT_NE(serve.Errors().find("selfparam serve: stopped"), std::string::npos) << serve.Errors();
    }
}

TEST_F(ToolServe, UsageErrorsAndAPortInUseAreNamed) {
    ToolRun run = RunTool({"serve", "--kitdat", folder.File("nowhere"), "--port", "0"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("no data folder " + folder.File("nowhere")), std::string::npos) << run.err;
    run = Tool({"serve", "--port", "65536"});
    EXPECT_EQ(run.status, 2);
    run = Tool({"serve", "--port", std::to_string(port)});  // the fixture's server holds it
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot listen on 127.0.0.1 port " + std::to_string(port)), std::string::npos)
        << run.err;
    const std::string empty = folder.File("empty");
    mkdir(empty.c_str(), 0700);
    run = RunTool({"serve", "--kitdat", empty, "--port", "0"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no unit library in"), std::string::npos) << run.err;
    rmdir(empty.c_str());
    run = RunTool({"serve", "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("GET /api/units/NAME/drawing.svg"), std::string::npos);
}

}  // namespace
