// selfparam job dxf: one DXF drawing per distinct part of a job, by material and
// thickness, with their index.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commands/commands.h"
#include "commands/job_command.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "workshop/dxf_part.h"
#include "workshop/parts_tables.h"

namespace {

struct DxfOptions {
    JobRequest job;
    std::string out;
};

int RunDxf(const DxfOptions& options) {
    const LoadedJob loaded = LoadJob(options.job);
    // Every drawing made before the first is written.
    std::vector<std::pair<std::string, std::string>> files;
    for (const Part& part : loaded.parts.parts)
        files.emplace_back(PartDxfPath(part), PartDxf(part));
    files.emplace_back("parts.csv", DxfIndexCsv(loaded.parts));
    WriteFilesInto(options.out, files);
    return kExitSuccess;
}

}  // namespace

void AddJobDxfCommand(CLI::App& group, int& status) {
    CLI::App* dxf = group.add_subcommand("dxf", "a DXF drawing of every distinct part of a job");
    auto options = std::make_shared<DxfOptions>();
    AddJobOptions(*dxf, options->job);
    dxf->add_option("-o,--output", options->out, "the folder to write into (made when missing)")
        ->required()
        ->type_name("DIR");
    dxf->footer(
        std::string(
            "Writes DIR/MATERIAL/THICKNESS/PART.dxf for each part of job parts, and\n"
            "DIR/parts.csv (part,name,material,thickness,length,width,count,file). Each\n"
            "drawing is DXF R2000 (AC1015) in millimetres: the part in its own plane, its\n"
            "blank's lower-left corner at 0,0, its outline one closed polyline on layer\n"
            "OUTLINE whose arcs are true arcs, its banded stretches on layer EDGE (the style\n"
            "attached to each), its grain on GRAIN and its id on LABEL.\n") +
        kJobExitStatus);
    dxf->callback([options, &status] { status = RunDxf(*options); });
}
