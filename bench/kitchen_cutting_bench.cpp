// The cutting diagrams of a generated kitchen: 20 units of the demo library at
// random widths, the carcass of grained oak, the backs and fronts of plain boards,
// a 4.2 mm kerf and a 10 mm trim; through `job sheets`' own steps (the job read,
// placed, listed, cut). For each material: sheets beside the lower bound, yield,
// cuts and time, every plan held against the checker.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "demo_store.h"
#include "ratio_table.h"
#include "workshop/cutting_bound.h"
#include "workshop/job_placement.h"
#include "workshop/job_sheets.h"
#include "workshop/layout_checker.h"
#include "workshop/parts_list.h"

namespace {

std::string GeneratedKitchen() {
    std::mt19937 random(20261231);
    const struct {
        const char* unit;
        int least, most;
    } kinds[] = {
        {"Base", 300, 1200}, {"Wall", 300, 1000}, {"Drawers", 300, 900}, {"Corner", 850, 1100}};
    std::string units;
    for (int i = 0; i < 20; ++i) {
        const auto& k = kinds[i % 4];
        const int width =
            std::uniform_int_distribution<int>(k.least / 10, k.most / 10)(random) * 10;
        units += std::string(i ? "," : "") + "{\"unit\": \"" + k.unit +
                 "\", \"set\": {\"W\": " + std::to_string(width) + "}}";
    }
    return R"({"job": "Generated kitchen", "units": [)" + units + R"(],
      "materials": {"default": "Oak", "rules": [{"front": true, "material": "MDF"},
                                                {"text2": "back", "material": "HDF"}]},
      "stock": [{"material": "Oak", "thickness": 18, "length": 2800, "width": 2070, "grain": true, "price": 92},
                {"material": "HDF", "thickness": 18, "length": 2800, "width": 2070, "price": 41},
                {"material": "MDF", "thickness": 18, "length": 2800, "width": 2070, "price": 120}],
      "saw": {"kerf": 4.2, "trim": 10, "minOffcut": 200}})";
}

std::string& Text() {
    static std::string text = "not measured in this run";
    return text;
}

void Kitchen(benchmark::State& state) {
    const Job job = ReadJob(GeneratedKitchen(), "generated.json");
    const PartsList parts = JobParts(job, PlaceJobUnits(job, DemoStore()));
    SheetsOptions options;
    options.timeLimitSeconds = 60;  // a cap only: the work budget ends first
    std::vector<SheetGroup> groups;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        groups = CutJobSheets(job, parts, options);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Text() = "sheets: material, ours, lower bound, yield, cuts, offcuts (" +
             std::to_string(parts.Instances()) + " part instances, " +
             std::to_string(parts.parts.size()) + " distinct)";
    const SawRules saw{job.saw.kerf, job.saw.trim, job.saw.minOffcut};
    for (const SheetGroup& g : groups) {
        const std::vector<std::string> faults = CheckCuttingPlan(g.parts, g.stock, saw, g.plan);
        if (!faults.empty()) {
            std::fprintf(stderr, "\nCUTTING CHECK FAILED for the kitchen's %s: %s\n",
                         g.material.c_str(), faults.front().c_str());
            std::exit(1);
        }
        const CuttingFigures& f = g.plan.figures;
        char line[200];
        std::snprintf(line, sizeof line, "\n  %-4s %4d %4d  %5.1f%%  %4d  %3d", g.material.c_str(),
                      f.sheets, SheetLowerBound(g.parts, g.stock[0], saw).Best(), 100 * f.yield,
                      f.cuts, f.offcuts);
        Text() += line;
    }
    char line[80];
    std::snprintf(line, sizeof line, "\n  time for the whole job: %.3f s", seconds);
    Text() += line;
}

const int registered = [] {
    benchmark::RegisterBenchmark("cutting/generated-kitchen", Kitchen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(1);
    AddNote("cutting: a generated kitchen of 20 demo units", [] { return Text(); });
    return 0;
}();

}  // namespace
