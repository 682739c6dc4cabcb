// selfparam eval: evaluates formulas over NAME=VALUE parameters, or raw texts,
// from the command line or one per line from standard input.
#pragma once

// argv holds the arguments behind "eval". Gives the exit status: 0 when every
// formula was evaluated, 1 when one was rejected, 2 for a usage error.
int RunEvalCommand(int argc, char** argv);
