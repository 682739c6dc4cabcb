// Cutting quality on the classic instances of two-dimensional bin packing (Berkey
// and Wang's classes I to VI, 300 instances; parts may turn, no kerf, no trim,
// guillotine cuts): our sheets per class and in all, beside the lower bound and
// Jylanki's reference heuristics run here on the same data (the best of the 36
// GuillotineBinPack pairs and of the 5 MaxRects rules, each filling one sheet as far
// as it places, then the next), with our time per instance.
#include "cutting_bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "ratio_table.h"
#include "workshop/cutting_bound.h"
#include "workshop/layout_checker.h"

#ifdef SELFPARAM_RECTANGLE_BIN_PACK
#include "GuillotineBinPack.h"
#include "MaxRectsBinPack.h"
#endif

CheckedCutting CutAndCheck(const std::string& name, const std::vector<CutPart>& parts,
                           const std::vector<StockSheet>& stock, const SawRules& saw,
                           const CuttingOptions& options) {
    CheckedCutting run;
    const auto start = std::chrono::steady_clock::now();
    run.plan = OptimizeCutting(parts, stock, saw, options);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::vector<std::string> faults = CheckCuttingPlan(parts, stock, saw, run.plan);
    if (!faults.empty()) {
        std::fprintf(stderr, "\nCUTTING CHECK FAILED for %s:\n", name.c_str());
        for (const std::string& f : faults) std::fprintf(stderr, "  %s\n", f.c_str());
        std::exit(1);
    }
    return run;
}

namespace {

struct Instance {
    std::string name;
    int kind = 0;  // the class, 1 to 6
    int length = 0, width = 0;
    std::vector<std::pair<int, int>> items;
};

// instance,sheet_w,sheet_h,item_w,item_h per line, '#' lines aside.
std::vector<Instance> ReadInstances(const std::string& path) {
    std::ifstream in(path);
    std::vector<Instance> instances;
    std::map<std::string, size_t> at;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, field;
        std::getline(fields, name, ',');
        int v[4] = {0, 0, 0, 0};
        for (int& n : v) {
            std::getline(fields, field, ',');
            n = std::atoi(field.c_str());
        }
        auto known = at.emplace(name, instances.size());
        if (known.second) {
            Instance i;
            i.name = name;
            i.kind = name.size() > 8 ? std::atoi(name.substr(6, 2).c_str()) : 0;
            i.length = v[0];
            i.width = v[1];
            instances.push_back(i);
        }
        instances[known.first->second].items.push_back({v[2], v[3]});
    }
    return instances;
}

constexpr int kClasses = 6;

struct Figures {
    bool measured = false;
    std::string why;
    int ours[kClasses + 1] = {}, bound[kClasses + 1] = {}, strongBound[kClasses + 1] = {};
    int guillotine[kClasses + 1] = {}, maxRects[kClasses + 1] = {};
    bool peers = false;
    double median = 0, largest = 0;
    int instances = 0;
};

Figures& Measured() {
    static Figures figures;
    return figures;
}

#ifdef SELFPARAM_RECTANGLE_BIN_PACK
// Sheets a reference heuristic opens: it fills one as far as it places, then the next.
template <typename Fill>
int PeerSheets(const Instance& instance, const Fill& fill) {
    std::vector<rbp::RectSize> left;
    for (auto [w, h] : instance.items) left.push_back({w, h});
    int sheets = 0;
    while (!left.empty()) {
        const size_t before = left.size();
        fill(left);
        ++sheets;
        if (left.size() == before) return 1 << 20;  // it places nothing more
    }
    return sheets;
}

// Per instance the fewest sheets of any of the heuristics, summed per class and in
// all (as the figures of the data's README are).
void MeasurePeers(const std::vector<Instance>& instances, Figures& f) {
    for (const Instance& i : instances) {
        int guillotine = 1 << 20, maxRects = 1 << 20;
        for (int choice = 0; choice < 6; ++choice)
            for (int split = 0; split < 6; ++split)
                guillotine = std::min(
                    guillotine, PeerSheets(i, [&](std::vector<rbp::RectSize>& left) {
                        rbp::GuillotineBinPack bin(i.length, i.width);
                        bin.Insert(left, true,
                                   rbp::GuillotineBinPack::FreeRectChoiceHeuristic(choice),
                                   rbp::GuillotineBinPack::GuillotineSplitHeuristic(split));
                    }));
        for (int rule = 0; rule < 5; ++rule)
            maxRects = std::min(maxRects, PeerSheets(i, [&](std::vector<rbp::RectSize>& left) {
                                    rbp::MaxRectsBinPack bin(i.length, i.width, true);
                                    std::vector<rbp::Rect> placed;
                                    bin.Insert(left, placed,
                                               rbp::MaxRectsBinPack::FreeRectChoiceHeuristic(rule));
                                }));
        for (int k : {i.kind, 0}) {
            f.guillotine[k] += guillotine;
            f.maxRects[k] += maxRects;
        }
    }
    f.peers = true;
}
#endif

void BerkeyWang(benchmark::State& state) {
    Figures& f = Measured();
    const std::string path = std::string(SELFPARAM_2BP_DATA) + "/berkey-wang-1987.csv";
    const std::vector<Instance> instances = ReadInstances(path);
    if (instances.empty()) {
        f.why = "no instances at " + path;
        state.SkipWithError(f.why.c_str());
        return;
    }
    std::vector<double> seconds;
    for (auto _ : state) {
        for (const Instance& i : instances) {
            std::vector<CutPart> parts;
            for (auto [w, h] : i.items)
                parts.push_back({std::to_string(parts.size() + 1), double(w), double(h), false, 1});
            const std::vector<StockSheet> stock{
                {0, double(i.length), double(i.width), false, -1, {}}};
            CuttingOptions options;
            options.timeLimitSeconds = 5;  // a cap only: the work budget ends first
            const CheckedCutting run = CutAndCheck(i.name, parts, stock, {}, options);
            seconds.push_back(run.seconds);
            const SheetBound bound = SheetLowerBound(parts, stock[0], {});
            for (int k : {i.kind, 0}) {
                f.ours[k] += run.plan.figures.sheets;
                f.bound[k] += bound.Simple();
                f.strongBound[k] += bound.Best();
            }
        }
    }
#ifdef SELFPARAM_RECTANGLE_BIN_PACK
    MeasurePeers(instances, f);
#endif
    std::sort(seconds.begin(), seconds.end());
    f.instances = static_cast<int>(seconds.size());
    f.median = seconds[seconds.size() / 2];
    f.largest = seconds.back();
    f.measured = true;
}

std::string Table() {
    const Figures& f = Measured();
    if (!f.measured) return f.why.empty() ? "not measured in this run" : "not measured: " + f.why;
    static const char* names[] = {"all", "I", "II", "III", "IV", "V", "VI"};
    std::string text =
        "sheets: class, ours, lower bound (area or halves), lower bound (best of ours, with dual "
        "feasible functions), GuillotineBinPack best of 36, MaxRects best of 5";
    char line[200];
    for (int k = 1; k <= kClasses + 1; ++k) {
        const int c = k % (kClasses + 1);
        std::snprintf(line, sizeof line, "\n  %-4s %6d %6d %6d", names[c], f.ours[c], f.bound[c],
                      f.strongBound[c]);
        text += line;
        if (f.peers) {
            std::snprintf(line, sizeof line, " %6d %6d   ours vs best peer %+d", f.guillotine[c],
                          f.maxRects[c], f.ours[c] - std::min(f.guillotine[c], f.maxRects[c]));
            text += line;
        }
    }
    if (!f.peers) text += "\n  (reference heuristics not run: no ../shared/peers/RectangleBinPack)";
    const std::string goal =
        f.ours[0] <= 2800 ? "met" : "missed by " + std::to_string(f.ours[0] - 2800);
    std::snprintf(line, sizeof line,
                  "\n  ours %.1f%% over the lower bound, %.1f%% over the stronger one; goal 2800: "
                  "%s\n  time per instance: median %.3f s, largest %.3f s (%d instances)",
                  100.0 * (f.ours[0] - f.bound[0]) / f.bound[0],
                  100.0 * (f.ours[0] - f.strongBound[0]) / f.strongBound[0], goal.c_str(), f.median,
                  f.largest, f.instances);
    text += line;
    return text;
}

const int registered = [] {
    benchmark::RegisterBenchmark("cutting/berkey-wang", BerkeyWang)
        ->Unit(benchmark::kSecond)
        ->Iterations(1)
        ->Repetitions(1);
    AddNote("cutting: Berkey-Wang 2BP|R|G, 300 instances", Table);
    return 0;
}();

}  // namespace
