// Fuzzes the job file and what follows it: a text read as a job fails, if at
// all, only with a usage error naming its file and line; a job that reads is
// placed against a small library of two units (one of them with an arc in its
// bottom's outline) and listed, which fails, if at all, with a usage error or a
// failure; a list that is made counts its instances once, and gives its tables
// and a DXF drawing of every part, each whole.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "support/message_recorder.h"
#include "support/sample_unit.h"
#include "text/tool_error.h"
#include "workshop/dxf_part.h"
#include "workshop/job.h"
#include "workshop/job_placement.h"
#include "workshop/parts_list.h"
#include "workshop/parts_tables.h"

namespace {

const UnitStore& Store() {
    static const UnitStore store = [] {
        UnitStore s;
        CabinetSelfDefParamUnit base = SampleBaseUnit(), corner = SampleBaseUnit();
        corner.m_strName = "Corner";
        CabinetParamBoard& bottom = corner.m_arrBoard[2];
        const char* points[][2] = {{"0", "0"},   {"W", "0"}, {"W", "D/2"},
                                   {"W/2", "D"}, {"0", "D"}, {"0", "0"}};
        for (const auto& p : points) {
            ParamPtWithSegProp e;
            e.m_Point.Set(p[0], p[1], "0");
            bottom.m_arrContour.push_back(e);
        }
        bottom.m_nContourMode = 1;
        PtSegProp& arc = bottom.m_arrContour[2].m_SegProp;
        arc.m_bLine = 0, arc.m_nArcType = 2, arc.m_strRadius = "D", arc.m_nArcDir = 1;
        tagBoardEdge band;
        band.nStart = 1, band.nEnd = 4, band.csStyle = "ABS 2";
        bottom.m_arrEdge = {band};
        s.library.m_arrParamUnit = {base, corner};
        s.path = "the fuzz library";
        return s;
    }();
    return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_fuzzInput = {data, size};
    MessageRecorder messages;  // the evaluator's, kept
    const std::string text(reinterpret_cast<const char*>(data), size);
    Job job;
    try {
        job = ReadJob(text, "job.json");
    } catch (const ToolError& e) {
        FuzzCheck(e.Status() == kExitUsage,
                  std::string("a job that does not read fails with ") + e.what());
        FuzzCheck(std::string(e.what()).rfind("job.json:", 0) == 0,
                  std::string("no line: ") + e.what());
        return 0;
    }
    if (job.units.size() > 20) return 0;  // placing is the library's, fuzzed elsewhere
    PartsList list;
    try {
        list = JobParts(job, PlaceJobUnits(job, Store()));
    } catch (const ToolError& e) {
        FuzzCheck(std::string(e.what()).rfind("job.json:", 0) == 0,
                  std::string("no line: ") + e.what());
        return 0;
    }
    int64_t uses = 0;
    for (const Part& part : list.parts) {
        int64_t count = 0;
        for (const PartUse& use : part.uses) count += use.count;
        FuzzCheck(count == part.count, part.id + ": its uses do not sum to its count");
        uses += count;
        const std::string dxf = PartDxf(part);
        FuzzCheck(dxf.size() > 4 && dxf.compare(dxf.size() - 4, 4, "EOF\n") == 0,
                  part.id + ": no whole DXF");
    }
    FuzzCheck(uses == list.Instances(), "the instances are not the uses");
    FuzzCheck(!PartsCsv(list).empty() && PartsJson(list).is_object(), "no tables");
    return 0;
}
