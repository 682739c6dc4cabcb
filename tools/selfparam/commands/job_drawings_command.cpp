// selfparam job drawings: a page per unit line of a job.
#include "commands/commands.h"
void AddJobDrawingsCommand(CLI::App&, int&) {}
