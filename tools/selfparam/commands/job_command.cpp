// selfparam job: the commands over a kitchen job file (parts, dxf, labels,
// drawings) and what they share.
#include "commands/job_command.h"

#include <cstdio>

#include "commands/command_options.h"
#include "commands/commands.h"
#include "frame/platform/message_box.h"
#include "frame/platform/text.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "text/tool_text.h"

const char* const kJobExitStatus =
    "Exit status: 0 when the output was written, 1 when the library is not there\n"
    "or does not load, a part has no size or an output cannot be written, 2 for a\n"
    "usage error or a mistake in the job (the message names its line and key); on\n"
    "any error nothing is written.";

void AddJobOptions(CLI::App& command, JobRequest& request) {
    command.add_option("JOB", request.file, "the job file (JSON, see docs/job-format.md)")
        ->required()
        ->type_name("");
    AddStoreOptions(command, request.store);
    AddCodePageOption(command, &request.codePage);
    command.add_flag(
        "--allow-failing", request.allowFailing,
        "give the output although a line's unit does not place cleanly (its findings on "
        "standard error)");
    request.command = "job " + command.get_name();
}

LoadedJob LoadJob(const JobRequest& request) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(request.file, bytes)) throw Failure("cannot read " + request.file);
    LoadedJob loaded;
    loaded.job = ReadJob(std::string(bytes.begin(), bytes.end()), request.file);
    if (loaded.job.codePage && !request.codePage) SetActiveCodePage(loaded.job.codePage);
    loaded.store = LoadUnitStore(request.store);
    {
        // What placing finds wrong is told as findings, not as the evaluator's boxes.
        const ScopedMessageBoxHandler silent(ScopedMessageBoxHandler::Silent());
        loaded.lines = PlaceJobUnits(loaded.job, loaded.store);
    }
    const std::vector<std::string> findings = JobFindingTexts(loaded.job, loaded.lines);
    for (const std::string& f : findings)
        std::fprintf(stderr, "selfparam %s: %s\n", request.command.c_str(),
                     MessageForTerminal(f).c_str());
    if (!request.allowFailing) RefuseJobFindings(findings, "--allow-failing");
    loaded.parts = JobParts(loaded.job, loaded.lines);
    return loaded;
}

void WriteJobOutput(const std::string& path, const std::string& text) {
    if (path == "-")
        PrintOut(text);
    else
        WriteOut(path, text);
}

void AddJobCommand(CLI::App& tool, int& status) {
    CLI::App* job = tool.add_subcommand("job",
                                        "a kitchen job of many units: its parts, their DXF "
                                        "drawings, labels, drawings, cutting diagrams");
    job->require_subcommand(1);
    job->footer(
        "selfparam job COMMAND --help tells more. Exit status: 2 without a COMMAND, else the "
        "command's.");
    AddJobPartsCommand(*job, status);
    AddJobDxfCommand(*job, status);
    AddJobLabelsCommand(*job, status);
    AddJobDrawingsCommand(*job, status);
    AddJobSheetsCommand(*job, status);
}
