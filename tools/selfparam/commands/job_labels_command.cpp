// selfparam job labels: a label for every part instance of a job.
#include "commands/commands.h"
void AddJobLabelsCommand(CLI::App&, int&) {}
