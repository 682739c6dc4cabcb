// selfparam job parts: every part of a job, identical ones merged, with their uses.
#include <memory>
#include <string>

#include "commands/commands.h"
#include "commands/job_command.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "workshop/parts_tables.h"

namespace {

struct PartsOptions {
    JobRequest job;
    bool json = false;
    std::string out = "-";
};

int RunParts(const PartsOptions& options) {
    const LoadedJob loaded = LoadJob(options.job);
    WriteJobOutput(options.out,
                   options.json ? PartsJson(loaded.parts).dump(2) + "\n" : PartsCsv(loaded.parts));
    return kExitSuccess;
}

}  // namespace

void AddJobPartsCommand(CLI::App& group, int& status) {
    CLI::App* parts = group.add_subcommand(
        "parts", "every part of a job, identical parts merged, with their materials and uses");
    auto options = std::make_shared<PartsOptions>();
    AddJobOptions(*parts, options->job);
    parts->add_flag("--json", options->json,
                    "JSON instead of CSV, with the edge banding each style needs");
    parts->add_option("-o,--output", options->out, "the file to write (default -: standard output)")
        ->type_name("FILE");
    parts->footer(
        std::string(
            "Each unit line is placed at its sizes; its boards whose conditions hold and the\n"
            "segments of its door divisions (the fronts) are its parts, with the parts the job\n"
            "adds by hand. Parts of the same material, thickness, sizes, grain, outline and\n"
            "edge bands are one part with the sum of their counts and the list of their uses.\n"
            "The length runs along the grain where the texture has one, else it is the larger\n"
            "size. CSV columns: part,name,material,thickness,length,width,count,grain,shaped,\n"
            "edges,uses.\n") +
        kJobExitStatus);
    parts->callback([options, &status] { status = RunParts(*options); });
}
