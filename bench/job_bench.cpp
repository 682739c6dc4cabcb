// The workshop: a kitchen job of 50 units of the demo library at many widths, its
// parts listed (each line placed, its boards and fronts merged), a DXF drawing of
// every distinct part, and the labels of every part instance as a PDF. Each as
// time per job, and per part as parts (or instances) per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "demo_store.h"
#include "ratio_table.h"
#include "workshop/dxf_part.h"
#include "workshop/job_placement.h"
#include "workshop/label_sheet.h"
#include "workshop/parts_list.h"

namespace {

// 50 lines, one unit each: the four units of the demo at widths in steps of 50.
std::string KitchenJob() {
    const struct {
        const char* unit;
        int from, step, count;
    } kinds[] = {{"Base", 400, 50, 15},
                 {"Wall", 400, 50, 15},
                 {"Drawers", 300, 25, 14},
                 {"Corner", 900, 50, 6}};
    std::string job = R"({"job": "Bench kitchen", "materials": {"default": "Oak 18", "rules": [
        {"front": true, "material": "MDF"}, {"text2": "back", "material": "HDF"}]}, "units": [)";
    bool first = true;
    for (const auto& k : kinds)
        for (int i = 0; i < k.count; ++i) {
            job += std::string(first ? "" : ",") + "{\"unit\": \"" + k.unit +
                   "\", \"set\": {\"W\": " + std::to_string(k.from + i * k.step) + "}}";
            first = false;
        }
    return job + "]}";
}

PartsList KitchenParts() {
    const Job job = ReadJob(KitchenJob(), "bench.json");
    return JobParts(job, PlaceJobUnits(job, DemoStore()));
}

void Parts(benchmark::State& state) {
    const std::string text = KitchenJob();
    int64_t instances = 0;
    for (auto _ : state) {
        const Job job = ReadJob(text, "bench.json");
        const PartsList parts = JobParts(job, PlaceJobUnits(job, DemoStore()));
        instances = parts.Instances();
        benchmark::DoNotOptimize(parts.parts.data());
    }
    state.SetItemsProcessed(state.iterations() * instances);
}

void Dxf(benchmark::State& state) {
    const PartsList parts = KitchenParts();
    size_t bytes = 0;
    for (auto _ : state)
        for (const Part& part : parts.parts)
            bytes += PartDxf(part).size() + PartDxfPath(part).size();
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * parts.parts.size());
}

void Labels(benchmark::State& state) {
    const PartsList parts = KitchenParts();
    for (auto _ : state) benchmark::DoNotOptimize(LabelsPdf(parts, LabelLayout()).size());
    state.SetItemsProcessed(state.iterations() * parts.Instances());
}

const int registered = [] {
    const PartsList parts = KitchenParts();
    const std::string size = " (" + std::to_string(parts.Instances()) + " instances of " +
                             std::to_string(parts.parts.size()) + " parts)";
    benchmark::RegisterBenchmark("job/parts-50-units", Parts)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("job/dxf-every-part", Dxf)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("job/labels-pdf", Labels)->Unit(benchmark::kMillisecond);
    AddNote("job of 50 demo units" + size, [] { return std::string("time per job; per second"); });
    AddRate("job parts: read, place, list (goal < 20 ms; instances/s)", "job/parts-50-units");
    AddRate("job dxf: every distinct part (goal < 200 ms; parts/s)", "job/dxf-every-part");
    AddRate("job labels: the PDF (goal < 1 s; labels/s)", "job/labels-pdf");
    return 0;
}();

}  // namespace
