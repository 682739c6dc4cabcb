#include "serve/job_answers.h"

#include <gtest/gtest.h>

#include <fstream>

#include "frame/platform/message_box.h"
#include "support/demo_library.h"
#include "support/tool_run.h"

namespace {

const char kJob[] =
    R"({"job": "Posted", "units": [{"unit": "Base", "set": {"W": 800}}, {"unit": "Drawers"}],
  "materials": {"default": "Oak", "rules": [{"front": true, "material": "MDF"}]},
  "stock": [{"material": "Oak", "thickness": 18, "length": 2800, "width": 2070},
            {"material": "MDF", "thickness": 18, "length": 2800, "width": 2070}]})";

class JobAnswers : public testing::Test {
protected:
    const ScopedMessageBoxHandler silent{ScopedMessageBoxHandler::Silent()};
    const UnitStore library = DemoStore();
    TempFolder folder;
    std::string Saved(const ApiAnswer& answer, const std::string& name) {
        std::ofstream(folder.File(name), std::ios::binary) << answer.body;
        return folder.File(name);
    }
};

TEST_F(JobAnswers, EachRouteAnswersWithItsOutput) {
    const ApiAnswer parts = JobAnswer(library, JobRoute::kParts, kJob);
    ASSERT_EQ(parts.status, 200) << parts.body;
    const Json list = Json::parse(parts.body);
    EXPECT_GT(list["instances"].get<int>(), 10);

    const ApiAnswer sheets = JobAnswer(library, JobRoute::kSheets, kJob);
    ASSERT_EQ(sheets.status, 200) << sheets.body;
    const Json diagrams = Json::parse(sheets.body);
    size_t layouts = 0;
    for (const Json& group : diagrams["groups"]) layouts += group["sheets"].size();
    EXPECT_EQ(diagrams["pictures"].size(), layouts);
    EXPECT_EQ(diagrams["summary"]["all"]["parts"], list["instances"]);

    const ApiAnswer csv = JobAnswer(library, JobRoute::kPartsCsv, kJob);
    EXPECT_EQ(csv.contentType, "text/csv; charset=utf-8");
    EXPECT_EQ(csv.body.compare(0, 10, "part,name,"), 0) << csv.body;

    // The zip read by another reader: parts.csv and a drawing of every part.
    const ApiAnswer zip = JobAnswer(library, JobRoute::kDxfZip, kJob);
    ASSERT_EQ(zip.status, 200);
    const ToolRun names =
        RunProgram("/usr/bin/python3", {"-c",
                                        "import zipfile,sys; z=zipfile.ZipFile(sys.argv[1]); "
                                        "print(sum(n.endswith('.dxf') for n in z.namelist()), "
                                        "'parts.csv' in z.namelist())",
                                        Saved(zip, "parts.zip")});
    EXPECT_EQ(names.out, std::to_string(list["parts"].size()) + " True\n") << names.err;

    for (const JobRoute route : {JobRoute::kLabelsPdf, JobRoute::kSheetsPdf}) {
        const ApiAnswer pdf = JobAnswer(library, route, kJob);
        ASSERT_EQ(pdf.status, 200);
        EXPECT_EQ(pdf.contentType, "application/pdf");
        EXPECT_NE(
            RunProgram("/usr/bin/pdftotext", {Saved(pdf, "answer.pdf"), "-"}).out.find("Posted"),
            std::string::npos);
    }
}

TEST_F(JobAnswers, ABadJobIs400WithItsErrorAndNamesWhere) {
    const struct {
        const char* job;
        const char* message;
    } cases[] = {
        {"{", "job:1"},
        {R"({"job": "x", "units": [{"unit": "Base", "cuont": 2}]})", "units[0].cuont: unknown key"},
        {R"({"job": "x", "units": [{"unit": "Nothing"}]})", "Nothing"},
        {R"({"job": "x", "codePage": 1250, "units": []})", "served in code page 936, not 1250"},
        {R"({"job": "x", "units": [{"unit": "Base"}]})", "no stock for material 'default' 18 mm"},
    };
    for (const auto& c : cases) {
        const ApiAnswer answer = JobAnswer(library, JobRoute::kSheets, c.job);
        EXPECT_EQ(answer.status, 400) << c.job;
        EXPECT_NE(Json::parse(answer.body)["error"].get<std::string>().find(c.message),
                  std::string::npos)
            << c.job << ": " << answer.body;
    }
}

TEST_F(JobAnswers, ALineThatDoesNotPlaceCleanlyIs422WithItsFindings) {
    const ApiAnswer answer =
        JobAnswer(library, JobRoute::kParts,
                  R"({"job": "x", "units": [{"unit": "Base", "set": {"W": 20}}]})");
    EXPECT_EQ(answer.status, 422);
    const Json body = Json::parse(answer.body);
    EXPECT_EQ(body["error"],
              "5 findings while placing the job's lines; nothing is given (a job of units that "
              "place cleanly gives it anyway)");
    ASSERT_EQ(body["findings"].size(), 5u);
    EXPECT_EQ(body["findings"][0],
              "job:1: units[0]: Base/Base: board 2 (Bottom/bottom): m_strDim1 \"W-2*T\": "
              "gives -16, and a board's size must be above 0");
}

}  // namespace
