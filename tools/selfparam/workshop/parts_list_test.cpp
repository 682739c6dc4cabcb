#include "workshop/parts_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/demo_library.h"
#include "support/message_recorder.h"
#include "text/tool_error.h"
#include "workshop/job_placement.h"

namespace {

PartsList PartsOf(const std::string& text, const UnitStore& store) {
    const Job job = ReadJob(text, "job.json");
    return JobParts(job, PlaceJobUnits(job, store));
}

const Part* Named(const PartsList& list, const std::string& name) {
    for (const Part& part : list.parts)
        if (part.name == name) return &part;
    return nullptr;
}

class DemoParts : public testing::Test {
protected:
    const UnitStore store = DemoStore();
};

TEST_F(DemoParts, IdenticalBoardsAreOnePartWithEveryUse) {
    const PartsList list = PartsOf(R"({"job": "j", "units": [
        {"unit": "Base", "set": {"W": 600}, "count": 2, "label": "sink"},
        {"unit": "Base/Drawers"}]})",
                                   store);
    // Both sides of both lines: the same material, sizes, grain and bands.
    const Part* sides = Named(list, "Left side / Right side");
    ASSERT_NE(sides, nullptr);
    EXPECT_EQ(sides->count, 6);
    ASSERT_EQ(sides->uses.size(), 4u);
    EXPECT_EQ(sides->uses[0].label, "sink");
    EXPECT_EQ(sides->uses[0].unit, "Base/Base");
    EXPECT_EQ(sides->uses[0].count, 2);
    EXPECT_EQ(sides->uses[3].board, 1);
    EXPECT_EQ(sides->uses[3].line, 1u);
    // The sides' grain runs up: the height is their length.
    EXPECT_TRUE(sides->grain);
    EXPECT_EQ(sides->length, 720);
    EXPECT_EQ(sides->width, 560);
    EXPECT_EQ(list.Instances(), 2 * 7 + 5 + 2);  // Base at 600: 7 boards; Drawers: 5 and two fronts
    // Ids follow the list's order, three digits at least.
    for (size_t i = 0; i < list.parts.size(); ++i) {
        char id[32];
        std::snprintf(id, sizeof id, "P%03zu", i + 1);
        EXPECT_EQ(list.parts[i].id, id);
    }
}

TEST_F(DemoParts, FrontsAreTheSegmentsOfTheDoorDivisionsAtTheDivisionsThickness) {
    const PartsList list =
        PartsOf(R"({"job": "j", "units": [{"unit": "Drawers", "set": {"W": 500}}],
        "materials": {"default": "Oak", "rules": [{"front": true, "material": "MDF"}]}})",
                store);
    std::vector<std::pair<double, double>> fronts;
    for (const Part& part : list.parts) {
        if (part.uses[0].kind != PartUse::Kind::kFront) continue;
        EXPECT_EQ(part.material, "MDF");
        EXPECT_EQ(part.thickness, 18);
        EXPECT_EQ(part.name, "Drawer front");
        fronts.emplace_back(part.length, part.width);
    }
    // The division is 496 x 716; the segments int(716*0.6)-2 and 716-int(716*0.6)-2 high.
    std::sort(fronts.begin(), fronts.end());
    EXPECT_EQ(fronts, (std::vector<std::pair<double, double>>{{496, 285}, {496, 427}}));
    EXPECT_EQ(Named(list, "Bottom")->material, "Oak");
}

TEST_F(DemoParts, TheCurvedCornerBottomIsShapedWithItsArcAndBandedArc) {
    const PartsList list = PartsOf(R"({"job": "j", "units": [{"unit": "Corner"}]})", store);
    const Part* bottom = Named(list, "Bottom / Top");
    ASSERT_NE(bottom, nullptr);
    EXPECT_TRUE(bottom->shaped);
    EXPECT_EQ(bottom->count, 2);
    EXPECT_EQ(bottom->length, 900);
    EXPECT_EQ(bottom->width, 900);
    const auto arc = std::find_if(bottom->outline.begin(), bottom->outline.end(),
                                  [](const OutlinePiece& p) { return p.arc; });
    ASSERT_NE(arc, bottom->outline.end());
    // About the unit's front right corner, W - C = 340 round, a quarter clockwise.
    EXPECT_NEAR(arc->centre.x, 900, 1e-9);
    EXPECT_NEAR(arc->centre.y, 0, 1e-9);
    EXPECT_NEAR(arc->Radius(), 340, 1e-9);
    EXPECT_FALSE(arc->counterclockwise);
    EXPECT_NEAR(arc->Sweep(), M_PI / 2, 1e-12);
    // The band 2-3 is the arc alone.
    ASSERT_EQ(bottom->edges.size(), 1u);
    ASSERT_EQ(bottom->edges[0].pieces.size(), 1u);
    EXPECT_TRUE(bottom->edges[0].pieces[0].arc);
    EXPECT_NEAR(bottom->edges[0].Length(), 340 * M_PI / 2, 1e-9);
    EXPECT_FALSE(Named(list, "Back")->shaped);
}

TEST_F(DemoParts, EdgingTotalsEachStyleWithTheAllowancePerStretch) {
    const PartsList list = PartsOf(R"({"job": "j", "edgeAllowance": 25,
        "units": [{"unit": "Wall", "set": {"W": 600}}]})",
                                   store);
    // Wall at 600: sides 320 (PVC 2 mm), bottom and top 564 (PVC 2 mm), shelf 562 (PVC 0.8 mm).
    ASSERT_EQ(list.edging.size(), 2u);
    EXPECT_EQ(list.edging[0].style, "PVC 0.8 mm");
    EXPECT_EQ(list.edging[0].stretches, 1);
    EXPECT_NEAR(list.edging[0].metres, (562 + 25) / 1000.0, 1e-12);
    EXPECT_EQ(list.edging[1].stretches, 4);
    EXPECT_NEAR(list.edging[1].metres, (2 * 320 + 2 * 564 + 4 * 25) / 1000.0, 1e-12);
}

TEST_F(DemoParts, HandPartsTakeTheirOwnMaterialOrTheRules) {
    const PartsList list = PartsOf(R"({"job": "j", "materials": {"default": "Oak",
        "rules": [{"text1": "work*", "material": "Laminate"}]},
        "parts": [{"name": "Plinth", "length": 100, "width": 2400, "thickness": 16, "count": 3},
                  {"name": "Worktop", "length": 3000, "width": 600, "thickness": 38, "grain": true},
                  {"name": "Panel", "length": 300, "width": 700, "thickness": 19, "grain": true,
                   "material": "Walnut"}]})",
                                   store);
    const Part* plinth = Named(list, "Plinth");
    EXPECT_EQ(plinth->material, "Oak");
    EXPECT_EQ(plinth->length, 2400);  // without grain the larger size is the length
    EXPECT_EQ(plinth->count, 3);
    EXPECT_EQ(plinth->uses[0].kind, PartUse::Kind::kHandPart);
    EXPECT_EQ(Named(list, "Worktop")->material, "Laminate");
    const Part* panel = Named(list, "Panel");
    EXPECT_EQ(panel->material, "Walnut");
    EXPECT_EQ(panel->length, 300);  // along the grain, as given
    EXPECT_TRUE(panel->grain);
}

TEST(PartsOfUnits, BandsOfARectangleMergeWhicheverSideTheyAreOn) {
    // Two shelves of one size, banded on opposite long sides, and one banded on
    // both: the first two are one part.
    CabinetSelfDefParamUnit unit;
    unit.m_strName = "Shelves";
    unit.m_arrParam[0].m_dValue = 600;
    for (int k = 0; k < 3; ++k) {
        CabinetParamBoard board;
        board.m_strText1 = "Shelf";
        board.m_strDim1 = "W", board.m_strDim2 = "300", board.m_strDim3 = "18";
        board.m_nContourMode = 0;
        tagBoardEdge front;
        front.nStart = k == 1 ? 2 : 0, front.nEnd = front.nStart + 1, front.csStyle = "ABS";
        board.m_arrEdge = {front};
        if (k == 2) {
            front.nStart = 2, front.nEnd = 3;
            board.m_arrEdge.push_back(front);
        }
        unit.m_arrBoard.push_back(board);
    }
    UnitStore store;
    store.library.m_arrParamUnit = {unit};
    const PartsList list = PartsOf(R"({"job": "j", "units": [{"unit": "Shelves"}]})", store);
    ASSERT_EQ(list.parts.size(), 2u);
    EXPECT_EQ(list.parts[0].count + list.parts[1].count, 3);
    const Part& once = list.parts[0].count == 2 ? list.parts[0] : list.parts[1];
    ASSERT_EQ(once.edges.size(), 1u);
    EXPECT_NEAR(once.edges[0].Length(), 600, 1e-12);
}

TEST(PartsOfUnits, AGrainAlongTheFirstSizeOrAnAngleNearItKeepsItAsTheLength) {
    CParamTexture texture;
    struct Case {
        int style, dirDefault;
        double angle;
        GrainRun run;
    } cases[] = {
        {-1, 1, 90, GrainRun::kNone},      {0, 0, 0, GrainRun::kNone},
        {1, 1, 0, GrainRun::kSecondSize},  {1, 0, 0, GrainRun::kFirstSize},
        {2, 0, 180, GrainRun::kFirstSize}, {1, 0, -30, GrainRun::kFirstSize},
        {1, 0, 60, GrainRun::kSecondSize}, {1, 0, 90, GrainRun::kSecondSize},
    };
    for (const Case& c : cases) {
        texture.m_nStyle = c.style, texture.m_bDirDefault = c.dirDefault, texture.m_Ang = c.angle;
        EXPECT_EQ(GrainOf(texture), c.run) << c.style << " " << c.dirDefault << " " << c.angle;
    }
}

TEST_F(DemoParts, MistakesOfTheLinesNameTheirLineAndKey) {
    struct Case {
        const char* units;
        const char* message;
    } cases[] = {
        {R"([{"unit": "Tall"}])", "job.json:1: units[0].unit: no unit 'Tall' in the demo library"},
        {R"([{"unit": "Wall/Base"}])",
         "job.json:1: units[0].unit: no unit 'Wall/Base' in the demo library"},
        {"[{\"unit\": \"Base\",\n \"set\": {\"X\": 5}}]",
         "job.json:2: units[0].set.X: unit 'Base/Base' has no parameter 'X' (its parameters: W, D, H, T, "
         "N)"},
        {R"([{"unit": "Base", "set": {"N": 2}}])",
         "job.json:1: units[0].set.N: N is a relative parameter, which follows its formula 1+int(W/800)"},
        {R"([{"unit": "Base", "size": "600", "set": {"w": 900}}])",
         "job.json:1: units[0].set.w: W is given twice (by job.json:1: units[0].size 600 too)"},
        {R"([{"unit": "Base", "size": "600,x"}])",
         "job.json:1: units[0].size 600,x: 'x' is not a decimal number"},
        {R"([{"unit": "Wall", "extra": "18,1"}])",
         "job.json:1: units[0].extra: unit 'Wall/Wall' has 1 parameters after W, D, H"},
        {R"([{"unit": "Base", "set": {"D": 0}}])", "job.json:1: units[0].set.D: D must be above 0 (0 given)"},
        {R"([{"unit": "Base", "extra": "18,2"}])",
         "job.json:1: units[0].extra 18,2: the value 2 is for N, a relative parameter, which follows its "
         "formula 1+int(W/800)"},
    };
    for (const Case& c : cases) {
        try {
            PartsOf(std::string("{\"job\": \"j\", \"units\": ") + c.units + "}", store);
            ADD_FAILURE() << c.units;
        } catch (const ToolError& e) {
            EXPECT_EQ(e.Status(), kExitUsage);
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(DemoParts, SetSizesKeepTheUnitsOwnBeforeThem) {
    const Job job = ReadJob(
        R"({"job": "j", "units": [{"unit": "Corner", "set": {"H": 500, "C": 400}}]})", "job.json");
    const PlacementSizes sizes = JobLineSizes(job, job.units[0], *FindJobUnit(store, "Corner"));
    EXPECT_EQ(sizes.size, (std::vector<double>{900, 900, 500}));
    EXPECT_EQ(sizes.extras, (std::vector<double>{18, 400}));
}

TEST_F(DemoParts, ABoardWithoutSizeOrABandOffItsOutlineFails) {
    MessageRecorder messages;
    // Base at 30 wide: the back is 30 - 2*18 wide.
    try {
        PartsOf(R"({"job": "j", "units": [{"unit": "Base", "set": {"W": 30}}]})", store);
        ADD_FAILURE();
    } catch (const ToolError& e) {
        EXPECT_EQ(e.Status(), kExitFailure);
        EXPECT_EQ(
            std::string(e.what()),
            "job.json:1: units[0] (Base/Base): board 2 Bottom is -6 x 542 x 18: a part needs a "
            "length, width and thickness above 0");
    }
    UnitStore flat = store;
    // The corner's bottom drawn along one line: an outline without a width.
    for (ParamPtWithSegProp& point : flat.library.m_arrParamUnit[2].m_arrBoard[2].m_arrContour)
        point.m_Point.m_strY = "0", point.m_SegProp.m_bLine = 1;
    try {
        PartsOf(R"({"job": "j", "units": [{"unit": "Corner"}]})", flat);
        ADD_FAILURE();
    } catch (const ToolError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "job.json:1: units[0] (Base/Corner): board 2 Bottom: its outline's box is 900 x 0: a "
                  "part needs a length and width above 0");
    }
    UnitStore banded = store;
    banded.library.m_arrParamUnit[0].m_arrBoard[0].m_arrEdge[0].nEnd = 4;
    try {
        PartsOf(R"({"job": "j", "units": [{"unit": "Base"}]})", banded);
        ADD_FAILURE();
    } catch (const ToolError& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "job.json:1: units[0] (Base/Base): board 0 Left side: edge band 0-4 names a point "
            "its outline does not have (it has 0 to 3)");
    }
}

}  // namespace
