#include "serve/job_answers.h"

#include "frame/platform/text.h"
#include "output/sheet_drawing.h"
#include "output/sheet_outputs.h"
#include "output/zip_archive.h"
#include "text/tool_error.h"
#include "workshop/dxf_part.h"
#include "workshop/job_placement.h"
#include "workshop/job_sheets.h"
#include "workshop/label_sheet.h"
#include "workshop/parts_tables.h"

namespace {

// The parts list, and the diagrams with a picture of each layout for the page.
Json SheetsAnswer(const Job& job, const PartsList& parts) {
    SheetsOptions options;
    options.timeLimitSeconds = kServedSheetsSeconds;
    const std::vector<SheetGroup> groups = CutJobSheets(job, parts, options);
    Json answer = SheetsJson(groups);
    Json pictures = Json::array();
    int number = 0;
    for (const SheetGroup& group : groups)
        for (const SheetLayout& layout : group.plan.layouts) {
            ++number;
            pictures.push_back(LayoutSvg(group, layout, LayoutTitle(number, group, layout)));
        }
    answer["pictures"] = pictures;
    return answer;
}

ApiAnswer Made(const Job& job, const PartsList& parts, JobRoute route) {
    switch (route) {
        case JobRoute::kParts:
            return JsonAnswer(PartsJson(parts));
        case JobRoute::kPartsCsv:
            return {200, "text/csv; charset=utf-8", PartsCsv(parts)};
        case JobRoute::kSheets:
            return JsonAnswer(SheetsAnswer(job, parts));
        case JobRoute::kDxfZip: {
            std::vector<std::pair<std::string, std::string>> files;
            for (const Part& part : parts.parts)
                files.emplace_back(PartDxfPath(part), PartDxf(part));
            files.emplace_back("parts.csv", DxfIndexCsv(parts));
            const std::vector<uint8_t> zip = ZipFiles(files);
            return {200, "application/zip", std::string(zip.begin(), zip.end())};
        }
        case JobRoute::kLabelsPdf:
            return {200, "application/pdf", LabelsPdf(parts, LabelLayout{})};
        case JobRoute::kSheetsPdf: {
            SheetsOptions options;
            options.timeLimitSeconds = kServedSheetsSeconds;
            return {200, "application/pdf", SheetsPdf(job.name, CutJobSheets(job, parts, options))};
        }
    }
    return ErrorAnswer(404, "no such job answer");
}

}  // namespace

ApiAnswer JobAnswer(const UnitStore& library, JobRoute route, const std::string& body) {
    Job job;
    std::vector<PlacedJobLine> lines;
    try {
        job = ReadJob(body, "job");
        // The code page is the process's: a served library keeps the one it was read in.
        if (job.codePage && job.codePage != GetActiveCodePage())
            return ErrorAnswer(400, "job: codePage: the library is served in code page " +
                                        std::to_string(GetActiveCodePage()) + ", not " +
                                        std::to_string(job.codePage));
        lines = PlaceJobUnits(job, library);
    } catch (const ToolError& e) {
        return ErrorAnswer(400, e.what());
    }
    // A line that does not place cleanly gives its findings, not numbers that look sound.
    const std::vector<std::string> findings = JobFindingTexts(job, lines);
    try {
        RefuseJobFindings(findings, "a job of units that place cleanly");
    } catch (const ToolError& e) {
        return JsonAnswer({{"error", e.what()}, {"findings", findings}}, 422);
    }
    try {
        return Made(job, JobParts(job, lines), route);
    } catch (const ToolError& e) {
        // A mistake in the job (no stock for a material) as on the command line.
        return ErrorAnswer(e.Status() == kExitUsage ? 400 : 422, e.what());
    }
}
