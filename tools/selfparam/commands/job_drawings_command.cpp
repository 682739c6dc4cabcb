// selfparam job drawings: a page per unit line of a job, as a PDF.
#include <memory>
#include <string>

#include "commands/commands.h"
#include "commands/job_command.h"
#include "output/job_drawings.h"
#include "text/tool_error.h"

namespace {

struct DrawingsOptions {
    JobRequest job;
    std::string out;
};

int RunDrawings(const DrawingsOptions& options) {
    const LoadedJob loaded = LoadJob(options.job);
    WriteJobOutput(options.out, JobDrawingsPdf(loaded.job, loaded.lines, loaded.parts));
    return kExitSuccess;
}

}  // namespace

void AddJobDrawingsCommand(CLI::App& group, int& status) {
    CLI::App* drawings =
        group.add_subcommand("drawings", "a drawing of every unit line of a job (PDF)");
    auto options = std::make_shared<DrawingsOptions>();
    AddJobOptions(*drawings, options->job);
    drawings->add_option("-o,--output", options->out, "the PDF to write (- for standard output)")
        ->required()
        ->type_name("FILE.pdf");
    drawings->footer(
        std::string(
            "One A4 page per unit line: the unit's plan, front, side and isometric views at\n"
            "the line's sizes, as unit draw draws them, each board marked with its number\n"
            "in the cut list and its part in job parts (fronts with F1, F2, ... and their\n"
            "parts), and the line's parts table: number, part, name, sizes, material, count.\n") +
        kJobExitStatus);
    drawings->callback([options, &status] { status = RunDrawings(*options); });
}
