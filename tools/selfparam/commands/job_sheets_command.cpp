// selfparam job sheets: the cutting diagrams of a job's parts on its stock, for a
// panel saw, with their data, pictures and cut lists.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commands/commands.h"
#include "commands/job_command.h"
#include "output/sheet_drawing.h"
#include "output/sheet_outputs.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "text/tool_text.h"
#include "workshop/job_sheets.h"

namespace {

struct SheetsCommandOptions {
    JobRequest job;
    std::string out;
    bool json = false;
    SheetsOptions sheets;
};

std::string FiguresText(const CuttingFigures& f) {
    return Counted(f.sheets, "sheet") + ", cost " + NumberText(f.cost) + ", " +
           Counted(f.parts, "part") + ", yield " + NumberText(std::round(f.yield * 1000) / 10) +
           " %, " + Counted(f.cuts, "cut") + " (" +
           NumberText(std::round(f.cutLength * 100) / 100) + " m), " + Counted(f.offcuts, "offcut");
}

std::string SummaryText(const std::vector<SheetGroup>& groups) {
    std::string text;
    for (const SheetGroup& g : groups)
        text += g.material + " " + NumberText(g.thickness) + " mm: " + FiguresText(g.plan.figures) +
                "\n";
    return text + "all: " + FiguresText(TotalFigures(groups)) + "\n";
}

int RunSheets(const SheetsCommandOptions& options) {
    if (options.sheets.timeLimitSeconds <= 0)
        throw UsageError("--time-limit must be above 0 seconds");
    const LoadedJob loaded = LoadJob(options.job);
    const std::vector<SheetGroup> groups = CutJobSheets(loaded.job, loaded.parts, options.sheets);
    // Everything is made before the first file is written.
    const std::string json = SheetsJson(groups).dump(2) + "\n";
    std::vector<std::pair<std::string, std::string>> files = {
        {"sheets.json", json},
        {"cuts.csv", CutsCsv(groups)},
        {"sheets.pdf", SheetsPdf(loaded.job.name, groups)}};
    int number = 0;
    for (const SheetGroup& group : groups)
        for (const SheetLayout& layout : group.plan.layouts) {
            ++number;
            files.emplace_back("sheet-" + std::to_string(number) + ".svg",
                               LayoutSvg(group, layout, LayoutTitle(number, group, layout)));
        }
    WriteFilesInto(options.out, files);
    PrintOut(options.json ? json : SummaryText(groups));
    return kExitSuccess;
}

}  // namespace

void AddJobSheetsCommand(CLI::App& group, int& status) {
    CLI::App* sheets =
        group.add_subcommand("sheets", "cutting diagrams of a job's parts on its stock sheets");
    auto options = std::make_shared<SheetsCommandOptions>();
    AddJobOptions(*sheets, options->job);
    sheets->add_option("-o,--output", options->out, "the folder to write into (made when missing)")
        ->required()
        ->type_name("DIR");
    sheets->add_flag("--json", options->json, "print sheets.json instead of the summary");
    sheets
        ->add_option("--time-limit", options->sheets.timeLimitSeconds,
                     "the search's time for the whole job")
        ->type_name("SECONDS")
        ->capture_default_str();
    sheets->add_option("--seed", options->sheets.seed, "the search's seed")
        ->type_name("N")
        ->capture_default_str();
    sheets->footer(
        std::string(
            "Cuts the parts of job parts, one group for each material and thickness, from\n"
            "the job's stock of that material and thickness with its saw: every cut runs\n"
            "through the piece it cuts (a panel saw), each takes the kerf, the trim comes\n"
            "off every sheet edge first, a part with grain keeps its length along a grained\n"
            "sheet's length. The lowest stock cost wins (the sheet count without prices),\n"
            "then the largest kept offcut, then the fewest cuts. The same job and seed give\n"
            "the same diagrams whenever the search ends inside the time limit. Writes\n"
            "DIR/sheets.json, DIR/cuts.csv (sheet,cut,direction,position,length),\n"
            "DIR/sheets.pdf (the summary, then a page for each layout) and\n"
            "DIR/sheet-N.svg for each layout, and prints the summary. A missing stock is\n"
            "a usage error naming the material and thickness.\n") +
        kJobExitStatus);
    sheets->callback([options, &status] { status = RunSheets(*options); });
}
