// selfparam job labels: a label for every part instance of a job, as a PDF.
#include <memory>
#include <string>

#include "commands/commands.h"
#include "commands/job_command.h"
#include "text/tool_error.h"
#include "workshop/label_sheet.h"

namespace {

struct LabelsOptions {
    JobRequest job;
    std::string out, layout, size;
};

int RunLabels(const LabelsOptions& options) {
    const LabelLayout layout = ReadLabelLayout(options.layout, options.size);
    const LoadedJob loaded = LoadJob(options.job);
    WriteJobOutput(options.out, LabelsPdf(loaded.parts, layout));
    return kExitSuccess;
}

}  // namespace

void AddJobLabelsCommand(CLI::App& group, int& status) {
    CLI::App* labels =
        group.add_subcommand("labels", "a label for every part instance of a job (PDF)");
    auto options = std::make_shared<LabelsOptions>();
    AddJobOptions(*labels, options->job);
    labels->add_option("-o,--output", options->out, "the PDF to write (- for standard output)")
        ->required()
        ->type_name("FILE.pdf");
    labels
        ->add_option("--layout", options->layout,
                     "labels across and down an A4 sheet (default 3x8)")
        ->type_name("COLUMNSxROWS");
    labels
        ->add_option("--label-size", options->size,
                     "a label's width and height in mm (default 70x37)")
        ->type_name("WxH");
    labels->footer(
        std::string("One label per part instance of job parts, in its order: the job and the line\n"
                    "the part comes from, the part's name and id, its length x width x thickness,\n"
                    "its material, its outline with the banded edges thick, an arrow along its\n"
                    "grain, and a QR code holding \"job: NAME\" and \"part: ID\" on two lines.\n") +
        kJobExitStatus);
    labels->callback([options, &status] { status = RunLabels(*options); });
}
