// The closing table of ./run bench: each figure is a pair of benchmarks from the
// same run, ours and a peer's, printed with their medians and the ratio ours/peer.
// A figure whose time is "per item" (a rate) prints items per second as well.
#pragma once

#include <functional>
#include <string>

// Registers a row of the table; the names are full benchmark names (with their
// arguments, as Google Benchmark prints them). Call before the benchmarks run.
void AddRatio(const std::string& figure, const std::string& ours, const std::string& peer);

// A row that shows one benchmark alone, as a rate (items per second).
void AddRate(const std::string& figure, const std::string& ours);

// A row for a figure that could not be measured in this build, with the reason.
void AddMissing(const std::string& figure, const std::string& why);

// A row of text that is made when the table is printed (after the benchmarks ran).
void AddNote(const std::string& figure, std::function<std::string()> text);
