// The benchmark program: runs every registered benchmark (five repetitions by
// default, medians reported) and closes with the table of ratios ours/peer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ratio_table.h"

namespace {

struct Row {
    std::string figure, ours, peer, why;  // peer empty: a rate; why set: missing
    std::function<std::string()> note;    // set: a note
};

std::vector<Row>& Rows() {
    static std::vector<Row> rows;
    return rows;
}

struct Median {
    double nanoseconds = 0;      // real time per iteration
    double itemsPerSecond = 0;
};

// Passes everything on to the console and keeps the medians (or, with a single
// repetition, the one run) by benchmark name.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            const bool single = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
            if (!median && !single) continue;
            Median& m = medians[r.run_name.str()];
            m.nanoseconds = r.GetAdjustedRealTime() *
                            (r.time_unit == benchmark::kNanosecond    ? 1.0
                             : r.time_unit == benchmark::kMicrosecond ? 1e3
                             : r.time_unit == benchmark::kMillisecond ? 1e6
                                                                      : 1e9);
            auto items = r.counters.find("items_per_second");
            if (items != r.counters.end()) m.itemsPerSecond = items->second.value;
        }
    }
    std::map<std::string, Median> medians;
};

std::string Time(double ns) {
    char text[64];
    if (ns < 1e3)
        std::snprintf(text, sizeof text, "%.1f ns", ns);
    else if (ns < 1e6)
        std::snprintf(text, sizeof text, "%.2f us", ns / 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
    return text;
}

void PrintTable(const std::map<std::string, Median>& medians) {
    std::printf("\n%-58s %12s %12s %10s\n", "figure (medians of one run)", "ours", "peer",
                "ours/peer");
    std::printf("%s\n", std::string(95, '-').c_str());
    for (const Row& row : Rows()) {
        if (row.note) {
            std::printf("%-58s %s\n", row.figure.c_str(), row.note().c_str());
            continue;
        }
        if (!row.why.empty()) {
            std::printf("%-58s %s\n", row.figure.c_str(), ("not measured: " + row.why).c_str());
            continue;
        }
        auto ours = medians.find(row.ours);
        if (ours == medians.end()) continue;  // filtered out
        if (row.peer.empty()) {
            char rate[64];
            std::snprintf(rate, sizeof rate, "%.0f /s", ours->second.itemsPerSecond);
            std::printf("%-58s %12s %12s\n", row.figure.c_str(), Time(ours->second.nanoseconds).c_str(),
                        rate);
            continue;
        }
        auto peer = medians.find(row.peer);
        if (peer == medians.end()) continue;
        std::printf("%-58s %12s %12s %9.3fx\n", row.figure.c_str(),
                    Time(ours->second.nanoseconds).c_str(), Time(peer->second.nanoseconds).c_str(),
                    ours->second.nanoseconds / peer->second.nanoseconds);
    }
}

}  // namespace

void AddRatio(const std::string& figure, const std::string& ours, const std::string& peer) {
    Rows().push_back({figure, ours, peer, "", nullptr});
}

void AddRate(const std::string& figure, const std::string& ours) {
    Rows().push_back({figure, ours, "", "", nullptr});
}

void AddMissing(const std::string& figure, const std::string& why) {
    Rows().push_back({figure, "", "", why, nullptr});
}

void AddNote(const std::string& figure, std::function<std::string()> text) {
    Rows().push_back({figure, "", "", "", std::move(text)});
}

int main(int argc, char** argv) {
    // Medians of five repetitions unless the caller chose otherwise, the repetitions
    // of all benchmarks in a random order: a slow spell of a shared machine then
    // falls on ours and the peers alike instead of on whichever ran during it.
    std::vector<char*> args(argv, argv + argc);
    auto given = [&](const char* option) {
        for (int i = 1; i < argc; ++i)
            if (std::string(argv[i]).rfind(option, 0) == 0) return true;
        return false;
    };
    static char repetitions[] = "--benchmark_repetitions=5";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    if (!given("--benchmark_repetitions")) {
        args.push_back(repetitions);
        args.push_back(aggregatesOnly);
    }
    if (!given("--benchmark_enable_random_interleaving")) args.push_back(interleaving);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintTable(reporter.medians);
    benchmark::Shutdown();
    return 0;
}
