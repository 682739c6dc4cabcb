#include "boards/param_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/bytes.h"
#include "support/message_recorder.h"
#include "support/params.h"

namespace {

using Edit = std::function<void(CabinetParamBoard&)>;
using Names = std::vector<std::string>;

ArchiveBuilder& Point(ArchiveBuilder& b, const char* x, const char* y, const char* z) {
    return b.Int(1).Text(x).Text(y).Text(z);
}

// A board archive of version v as that version wrote it, every field holding a
// value that differs from the defaults.
Bytes OldBoard(int v, int posBase = 2) {
    ArchiveBuilder b;
    b.Int(v).Int(5).Text("t1").Text("t2").Text("t3").Text("t4").Text("W").Text("D").Text("H").Int(3).Int(posBase);
    Point(b, "1", "2", "3");
    Point(b, "4", "5", "6");
    Point(b, "7", "8", "9");
    b.Int(4).Int(2);
    if (v >= 10) b.Int(6);
    b.Int(1).Int(1);  // one contour element
    Point(b, "W", "0", "0").Int(1).Int(1).Int(0);
    Point(b, "0", "0", "0").Text("100").Int(1);
    if (v < 2) return b.Done();
    b.Int(1).Int(2).Text("W").Text(">").Text("600");  // one condition
    if (v >= 7) b.Text("t5");
    if (v >= 3) b.Int(7);
    if (v >= 5) b.Int(8);
    if (v >= 4) b.Int(2).Int(0).Double(45).Int(1).Text("100").Text("100").Int(3);
    if (v >= 8) b.Int(1).Int(1).Int(0).Int(1).Int(2).Int(0).Text("ABS");  // one edge: 0..1
    if (v >= 9) b.Int(1).Int(1).Int(0).Int(4).Int(9);                    // one material range
    if (v >= 6) b.Text("t6");
    if (v >= 11) b.Text("t7");
    return b.Done();
}

// The fields that differ from a new board's.
Names ChangedFields(const CabinetParamBoard& b) {
    const CabinetParamBoard d;
    const std::pair<const char*, bool> fields[] = {
        {"code", b.m_nCode != d.m_nCode},
        {"texts1-4", b.m_strText1 == "t1" && b.m_strText4 == "t4"},
        {"dims", b.m_strDim1 == "W" && b.m_strDim3 == "H"},
        {"ucs", b.m_nUcsType != d.m_nUcsType},
        {"pos base", b.m_nPosBase != d.m_nPosBase},
        {"points", b.m_ptOrigin.m_strX == "1" && b.m_ptXDir.m_strY == "5" && b.m_ptYDir.m_strZ == "9"},
        {"option1", b.m_nOption1 != d.m_nOption1},
        {"contour mode", b.m_nContourMode != d.m_nContourMode},
        {"contour param", b.m_nContourParam != d.m_nContourParam},
        {"contour", b.m_arrContour.size() == 1 && b.m_arrContour[0].m_Point.m_strX == "W"},
        {"dim check", b.m_arrDimCheck.size() == 1 && b.m_arrDimCheck[0].m_csRight == "600"},
        {"text5", b.m_strText5 != d.m_strText5},
        {"option2", b.m_nOption2 != d.m_nOption2},
        {"option3", b.m_nOption3 != d.m_nOption3},
        {"texture", b.m_Texture.m_nStyle == 3 && b.m_Texture.m_Ang == 45},
        {"edges", b.m_arrEdge.size() == 1 && b.m_arrEdge[0].csStyle == "ABS"},
        {"edge materials", b.m_arrEdgeMaterial.size() == 1 && b.m_arrEdgeMaterial[0].Type == 9},
        {"text6", b.m_strText6 != d.m_strText6},
        {"text7", b.m_strText7 != d.m_strText7},
    };
    Names changed;
    for (const auto& [name, isChanged] : fields)
        if (isChanged) changed.push_back(name);
    return changed;
}

TEST(ParamBoardArchive, EachVersionReadsTheFieldsItHolds) {
    const Names v1 = {"code",    "texts1-4",     "dims",   "ucs",    "pos base",
                      "points",  "option1",      "contour mode", "contour"};
    auto with = [&](Names more) {
        Names all = v1;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    struct Case {
        int version;
        Names changed;
    };
    const Case cases[] = {
        {0, {}},
        {-1, {}},
        {1, v1},
        {2, with({"dim check"})},
        {3, with({"dim check", "option2"})},
        {4, with({"dim check", "option2", "texture"})},
        {5, with({"dim check", "option2", "option3", "texture"})},
        {6, with({"dim check", "option2", "option3", "texture", "text6"})},
        {7, with({"dim check", "text5", "option2", "option3", "texture", "text6"})},
        {8, with({"dim check", "text5", "option2", "option3", "texture", "edges", "text6"})},
        {9, with({"dim check", "text5", "option2", "option3", "texture", "edges", "edge materials", "text6"})},
        {10, with({"contour param", "dim check", "text5", "option2", "option3", "texture", "edges", "edge materials", "text6"})},
        {11, with({"contour param", "dim check", "text5", "option2", "option3", "texture", "edges", "edge materials", "text6",
                   "text7"})},
    };
    for (const Case& c : cases) {
        CabinetParamBoard b;
        const Bytes bytes = c.version < 1 ? ArchiveBuilder().Int(c.version).Done() : OldBoard(c.version);
        EXPECT_EQ(LoadBytes(b, bytes), 0u) << "version " << c.version;
        Names expected = c.changed, changed = ChangedFields(b);
        std::sort(expected.begin(), expected.end());
        std::sort(changed.begin(), changed.end());
        EXPECT_EQ(changed, expected) << "version " << c.version;
    }
    // A newer version reads as the newest layout.
    CabinetParamBoard newer, eleven;
    Bytes twelve = OldBoard(11);
    twelve[0] = 12;
    EXPECT_EQ(LoadBytes(newer, twelve), 0u);
    LoadBytes(eleven, OldBoard(11));
    EXPECT_EQ(StoreBytes(newer), StoreBytes(eleven));
}

TEST(ParamBoardArchive, VersionOneEndsAfterTheContourAndVersionTwoHoldsTheConditionsOnly) {
    CabinetParamBoard one;
    one.m_strText6 = "kept";
    const Bytes bytes1 = ArchiveBuilder().Int(1).Int(0).Text("").Text("").Text("").Text("").Text("a").Text("b")
                             .Text("c").Int(1).Int(0).Int(1).Text("0").Text("0").Text("0").Int(1).Text("0").Text("0")
                             .Text("0").Int(1).Text("0").Text("0").Text("0").Int(0).Int(0).Int(0)
                             .Text("trailing bytes are not read").Done();
    EXPECT_EQ(LoadBytes(one, bytes1), 28u);
    EXPECT_EQ(one.m_strDim2, "b");
    EXPECT_EQ(one.m_nUcsType, 1);
    EXPECT_EQ(one.m_nContourMode, 0);
    EXPECT_EQ(one.m_strText6, "kept");
    EXPECT_TRUE(one.m_arrDimCheck.empty());
    EXPECT_EQ(one.m_Texture, CParamTexture());

    CabinetParamBoard two;
    const Bytes bytes2 = ArchiveBuilder().Int(2).Int(0).Text("").Text("").Text("").Text("").Text("").Text("").Text("")
                             .Int(0).Int(0).Int(1).Text("0").Text("0").Text("0").Int(1).Text("0").Text("0").Text("0")
                             .Int(1).Text("0").Text("0").Text("0").Int(0).Int(1).Int(0)
                             .Int(2).Int(1).Text("W").Text("<").Double(2.5)       // a version-1 condition
                             .Int(2).Text("H").Text("!=").Text("0").Done();
    EXPECT_EQ(LoadBytes(two, bytes2), 0u);
    ASSERT_EQ(two.m_arrDimCheck.size(), 2u);
    EXPECT_EQ(two.m_arrDimCheck[0], CDimZone("W", "<", "2.5")) << two.m_arrDimCheck[0];
    EXPECT_EQ(two.m_arrDimCheck[1], CDimZone("H", "!=", "0"));
    EXPECT_EQ(two.m_nOption2, 0);
}

TEST(ParamBoardArchive, DefaultBoardBytes) {
    CabinetParamBoard b;
    ArchiveBuilder expected;
    expected.Int(11).Int(0);
    for (int i = 0; i < 7; ++i) expected.Text("");
    expected.Int(0).Int(0);
    for (int i = 0; i < 3; ++i) Point(expected, "0", "0", "0");
    expected.Int(0).Int(1).Int(0).Int(0).Int(0).Text("").Int(0).Int(0);
    expected.Int(2).Int(1).Double(90).Int(1).Text("100").Text("100").Int(-1);
    expected.Int(0).Int(0).Text("").Text("");
    EXPECT_EQ(StoreBytes(b), expected.Done());
}

TEST(ParamBoardArchive, PositionBaseMinusOneIsReportedRightAfterThePoints) {
    MessageRecorder rec;
    CabinetParamBoard stored;
    stored.m_nPosBase = -1;
    StoreBytes(stored);
    EXPECT_TRUE(rec.messages.empty());

    CabinetParamBoard b;
    EXPECT_EQ(LoadBytes(b, OldBoard(11, -1)), 0u);
    EXPECT_EQ(rec.messages, Names{"m_nPosBase==-1"});
    EXPECT_EQ(b.m_strText7, "t7");  // loading went on

    // cut right behind the three points: the message comes before the end of data
    rec.messages.clear();
    const Bytes full = OldBoard(11, -1);
    const size_t points = 4 + 4 + 4 * 3 + 3 * 2 + 4 + 4 + 3 * 10;
    CabinetParamBoard cut;
    EXPECT_THROW(LoadBytes(cut, Bytes(full.begin(), full.begin() + points)), CArchiveException);
    EXPECT_EQ(rec.messages, Names{"m_nPosBase==-1"});
    EXPECT_THROW(LoadBytes(cut, Bytes(full.begin(), full.begin() + points - 1)), CArchiveException);
    EXPECT_EQ(rec.messages.size(), 1u);
}

TEST(ParamBoardArchive, MemoryOnlyPointsAreNotStoredButCopied) {
    CabinetParamBoard b;
    b.m_ptSpare1 = {"1", "2", "3"};
    b.m_ptSpare3 = {"W", "D", "H"};
    b.m_arrEdge.resize(1);
    b.m_arrEdge[0].Section = {{1, 2, 3}};
    CabinetParamBoard copy(b);
    EXPECT_EQ(copy.m_ptSpare1, b.m_ptSpare1);
    EXPECT_EQ(copy.m_ptSpare3, b.m_ptSpare3);
    EXPECT_EQ(copy.m_arrEdge[0].Section.size(), 1u);
    CabinetParamBoard assigned;
    assigned = b;
    EXPECT_EQ(assigned.m_ptSpare3, b.m_ptSpare3);

    EXPECT_EQ(StoreBytes(b), StoreBytes(assigned));
    CabinetParamBoard back;
    EXPECT_EQ(LoadBytes(back, StoreBytes(b)), 0u);
    EXPECT_EQ(back, b);
    EXPECT_EQ(back.m_ptSpare1, ParamPoint("0", "0", "0"));
    EXPECT_EQ(back.m_ptSpare3, ParamPoint("0", "0", "0"));
}

TEST(ParamBoardArchive, TruncatedOrDamagedArchivesRaiseTheArchiveError) {
    const Bytes full = OldBoard(11);
    ExpectEveryCutRaises<CabinetParamBoard>(full);
    // a contour count far beyond the bytes left
    Bytes huge = OldBoard(1);
    const size_t countAt = huge.size() - 44 - 4;  // before the one 44-byte element
    huge[countAt + 3] = 0x7F;
    CabinetParamBoard back;
    EXPECT_THROW(LoadBytes(back, huge), CArchiveException);
}

TEST(ParamBoardCompare, PerFieldRules) {
    struct Case {
        const char* name;
        Edit both, other;
        int equal;
    };
    const Edit none = [](CabinetParamBoard&) {};
    const Edit ucs3 = [](CabinetParamBoard& b) { b.m_nUcsType = 3; };
    const Edit oneContour = [](CabinetParamBoard& b) { b.m_arrContour.resize(1); };
    const Case cases[] = {
        {"defaults", none, none, 1},
        {"code", none, [](CabinetParamBoard& b) { b.m_nCode = 1; }, 0},
        {"texts in another case", [](CabinetParamBoard& b) { b.m_strText1 = "Side"; b.m_strDim1 = "w-18"; },
         [](CabinetParamBoard& b) { b.m_strText1 = "SIDE"; b.m_strDim1 = "W-18"; }, 1},
        {"text4", none, [](CabinetParamBoard& b) { b.m_strText4 = "x"; }, 0},
        {"dim3", none, [](CabinetParamBoard& b) { b.m_strDim3 = "18"; }, 0},
        {"text7", none, [](CabinetParamBoard& b) { b.m_strText7 = "x"; }, 0},
        {"text7 in another case", [](CabinetParamBoard& b) { b.m_strText7 = "a"; },
         [](CabinetParamBoard& b) { b.m_strText7 = "A"; }, 1},
        {"ucs type", none, ucs3, 0},
        {"pos base", none, [](CabinetParamBoard& b) { b.m_nPosBase = -1; }, 0},
        {"origin, kind 0", none, [](CabinetParamBoard& b) { b.m_ptOrigin.m_strX = "W"; }, 1},
        {"origin, kind 1", [](CabinetParamBoard& b) { b.m_nUcsType = 1; },
         [](CabinetParamBoard& b) { b.m_ptOrigin.m_strX = "W"; }, 1},
        {"origin, kind 2", [](CabinetParamBoard& b) { b.m_nUcsType = 2; },
         [](CabinetParamBoard& b) { b.m_ptOrigin.m_strX = "W"; }, 1},
        {"origin, kind 3", ucs3, [](CabinetParamBoard& b) { b.m_ptOrigin.m_strX = "W"; }, 0},
        {"x point, kind 3", ucs3, [](CabinetParamBoard& b) { b.m_ptXDir.m_strZ = "1"; }, 0},
        {"y point, kind 3", ucs3, [](CabinetParamBoard& b) { b.m_ptYDir.m_strY = "1"; }, 0},
        {"points in another case, kind 3", [](CabinetParamBoard& b) { b.m_nUcsType = 3; b.m_ptYDir.m_strY = "h"; },
         [](CabinetParamBoard& b) { b.m_ptYDir.m_strY = "H"; }, 1},
        {"memory-only points", ucs3, [](CabinetParamBoard& b) { b.m_ptSpare2.m_strX = "9"; }, 1},
        {"option1", none, [](CabinetParamBoard& b) { b.m_nOption1 = 1; }, 0},
        {"contour mode", none, [](CabinetParamBoard& b) { b.m_nContourMode = 2; }, 0},
        {"contour param, mode 1", none, [](CabinetParamBoard& b) { b.m_nContourParam = 5; }, 1},
        {"contour param, mode 2", [](CabinetParamBoard& b) { b.m_nContourMode = 2; },
         [](CabinetParamBoard& b) { b.m_nContourParam = 5; }, 0},
        {"contours differ, mode 1", oneContour, [](CabinetParamBoard& b) { b.m_arrContour[0].m_Point.m_strX = "W"; },
         0},
        {"contour lengths differ, mode 1", none, oneContour, 0},
        {"contours differ, mode 0", [](CabinetParamBoard& b) { b.m_nContourMode = 0; }, oneContour, 1},
        {"contour in another case", [](CabinetParamBoard& b) { b.m_arrContour.resize(1); b.m_arrContour[0].m_Point.m_strX = "w"; },
         [](CabinetParamBoard& b) { b.m_arrContour[0].m_Point.m_strX = "W"; }, 1},
        {"contour order counts",
         [](CabinetParamBoard& b) { b.m_arrContour.resize(2); b.m_arrContour[1].m_Point.m_strX = "W"; },
         [](CabinetParamBoard& b) { std::swap(b.m_arrContour[0], b.m_arrContour[1]); }, 0},
        {"conditions in another order",
         [](CabinetParamBoard& b) { b.m_arrDimCheck = {CDimZone("W", ">", "300"), CDimZone("H", "<", "900")}; },
         [](CabinetParamBoard& b) { std::swap(b.m_arrDimCheck[0], b.m_arrDimCheck[1]); }, 1},
        {"conditions in another case", [](CabinetParamBoard& b) { b.m_arrDimCheck = {CDimZone("W", ">", "d1")}; },
         [](CabinetParamBoard& b) { b.m_arrDimCheck = {CDimZone("w", ">", "D1")}; }, 1},
        {"condition lengths differ", [](CabinetParamBoard& b) { b.m_arrDimCheck = {CDimZone("W", ">", "300")}; },
         [](CabinetParamBoard& b) { b.m_arrDimCheck.push_back(CDimZone("W", ">", "300")); }, 0},
        {"a condition differs", [](CabinetParamBoard& b) { b.m_arrDimCheck = {CDimZone("W", ">", "300")}; },
         [](CabinetParamBoard& b) { b.m_arrDimCheck[0].m_csOperator = ">="; }, 0},
        {"conditions {A, A} against {A, B}: found from this side",
         [](CabinetParamBoard& b) { b.m_arrDimCheck = {CDimZone("W", ">", "300"), CDimZone("W", ">", "300")}; },
         [](CabinetParamBoard& b) { b.m_arrDimCheck[1] = CDimZone("H", "<", "900"); }, 1},
        {"conditions {A, B} against {A, A}: B not found",
         [](CabinetParamBoard& b) { b.m_arrDimCheck = {CDimZone("W", ">", "300"), CDimZone("H", "<", "900")}; },
         [](CabinetParamBoard& b) { b.m_arrDimCheck[1] = CDimZone("W", ">", "300"); }, 0},
        {"text5 in another case", [](CabinetParamBoard& b) { b.m_strText5 = "a"; },
         [](CabinetParamBoard& b) { b.m_strText5 = "A"; }, 1},
        {"text5", none, [](CabinetParamBoard& b) { b.m_strText5 = "x"; }, 0},
        {"option2", none, [](CabinetParamBoard& b) { b.m_nOption2 = 1; }, 0},
        {"option3", none, [](CabinetParamBoard& b) { b.m_nOption3 = 1; }, 0},
        {"texture style", none, [](CabinetParamBoard& b) { b.m_Texture.m_nStyle = 1; }, 0},
        {"texture angle with the default direction", none, [](CabinetParamBoard& b) { b.m_Texture.m_Ang = 1; }, 1},
        {"text6", none, [](CabinetParamBoard& b) { b.m_strText6 = "x"; }, 0},
        {"text6 in another case", [](CabinetParamBoard& b) { b.m_strText6 = "a"; },
         [](CabinetParamBoard& b) { b.m_strText6 = "A"; }, 1},
        {"edge lengths differ", none, [](CabinetParamBoard& b) { b.m_arrEdge.resize(1); }, 0},
        {"edges differ", [](CabinetParamBoard& b) { b.m_arrEdge.resize(1); },
         [](CabinetParamBoard& b) { b.m_arrEdge[0].nEnd = 3; }, 0},
        {"edge sections differ", [](CabinetParamBoard& b) { b.m_arrEdge.resize(1); },
         [](CabinetParamBoard& b) { b.m_arrEdge[0].Section = {{1, 1, 1}}; }, 1},
        {"edge order counts",
         [](CabinetParamBoard& b) { b.m_arrEdge.resize(2); b.m_arrEdge[1].nStart = 1; },
         [](CabinetParamBoard& b) { std::swap(b.m_arrEdge[0], b.m_arrEdge[1]); }, 0},
        {"edge material lengths differ", none, [](CabinetParamBoard& b) { b.m_arrEdgeMaterial.resize(1); }, 0},
        {"edge materials differ", [](CabinetParamBoard& b) { b.m_arrEdgeMaterial.resize(1); },
         [](CabinetParamBoard& b) { b.m_arrEdgeMaterial[0].Type = 2; }, 0},
    };
    for (const Case& c : cases) {
        CabinetParamBoard a;
        c.both(a);
        CabinetParamBoard b = a;
        c.other(b);
        EXPECT_EQ(a == b, c.equal) << c.name << "\n" << a << "\n" << b;
    }
    CabinetParamBoard self;
    EXPECT_EQ(self == self, 1);
}

TEST(ParamBoardClass, IsCreatedByName) {
    auto object = CreateObjectByName("CabinetParamBoard");
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, "CabinetParamBoard");
    EXPECT_EQ(object->GetRuntimeClass()->m_wSchema, 1);
    EXPECT_EQ(static_cast<CabinetParamBoard*>(object.get())->m_nContourMode, 1);
}

}  // namespace

namespace {

const ParamDataArray kUnit = Params({{"W", 600}, {"D", 560}, {"H", 720}});

TEST(ParamBoardDimension, EvaluatesTheThreeSizes) {
    MessageRecorder rec;
    CabinetParamBoard b;
    b.m_strDim1 = "W-36";
    b.m_strDim2 = "d";
    b.m_strDim3 = "";  // fails without a message: the output keeps its value
    double d1 = -1, d2 = -1, d3 = -1;
    b.GetDimension(kUnit, d1, d2, d3);
    EXPECT_EQ(d1, 564);
    EXPECT_EQ(d2, 560);
    EXPECT_EQ(d3, -1);
    EXPECT_TRUE(rec.messages.empty());

    b.m_strDim1 = "Q";
    b.GetDimension(kUnit, d1, d2, d3);
    EXPECT_EQ(d1, 564);
    EXPECT_EQ(rec.messages, Names{"Expression Q has invalid parameter: Q"});
}

TEST(ParamBoardCoordSystem, ByKind) {
    struct Case {
        const char* name;
        int kind;
        ParamPoint origin, xDir, yDir;
        Point3d o, x, y, z;
    };
    const Point3d unset(-7, -7, -7);
    const Case cases[] = {
        {"kind 0 at the origin", 0, {}, {}, {}, {0, 0, 0}, {0, 100, 0}, {0, 0, 100}, {100, 0, 0}},
        {"kind 1 at the origin", 1, {}, {}, {}, {0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {0, 0, 100}},
        {"kind 2 at the origin", 2, {}, {}, {}, {0, 0, 0}, {100, 0, 0}, {0, 0, 100}, {0, -100, 0}},
        {"kind 1 moved", 1, {"W", "D/2", "18"}, {}, {}, {600, 280, 18}, {700, 280, 18}, {600, 380, 18},
         {600, 280, 118}},
        {"kind 2 moved", 2, {"1", "2", "3"}, {}, {}, {1, 2, 3}, {101, 2, 3}, {1, 2, 103}, {1, -98, 3}},
        {"kind 3: directions as evaluated, normal at 100", 3, {"0", "0", "0"}, {"W", "0", "0"}, {"0", "H", "0"},
         {0, 0, 0}, {600, 0, 0}, {0, 720, 0}, {0, 0, 100}},
        {"kind 3 moved, skewed Y", 3, {"10", "0", "0"}, {"10", "5", "0"}, {"0", "3", "0"}, {10, 0, 0}, {10, 5, 0},
         {0, 3, 0}, {10, 0, 100}},
        {"kind 3 turned: X along Z", 3, {"0", "0", "0"}, {"0", "0", "2"}, {"0", "9", "0"}, {0, 0, 0}, {0, 0, 2},
         {0, 9, 0}, {-100, 0, 0}},
        {"kind 3 degenerate: x point on the origin", 3, {"5", "5", "5"}, {"5", "5", "5"}, {"5", "9", "5"},
         {5, 5, 5}, {5, 5, 5}, {5, 9, 5}, {5, 5, 5}},
        {"kind 3 degenerate: parallel directions", 3, {"0", "0", "0"}, {"1", "0", "0"}, {"W", "0", "0"},
         {0, 0, 0}, {1, 0, 0}, {600, 0, 0}, {0, 0, 0}},
        {"kind 7: only the origin", 7, {"W", "D", "H"}, {"1", "1", "1"}, {"2", "2", "2"}, {600, 560, 720}, unset,
         unset, unset},
        {"kind -1: only the origin", -1, {}, {}, {}, {0, 0, 0}, unset, unset, unset},
    };
    for (const Case& c : cases) {
        CabinetParamBoard b;
        b.m_nUcsType = c.kind;
        b.m_ptOrigin = c.origin;
        b.m_ptXDir = c.xDir;
        b.m_ptYDir = c.yDir;
        Point3d o = unset, x = unset, y = unset, z = unset;
        b.GetCoordSystemByUcs(kUnit, o, x, y, z);
        EXPECT_TRUE(o.Equal(c.o, 1e-9)) << c.name << ": origin " << o;
        EXPECT_TRUE(x.Equal(c.x, 1e-9)) << c.name << ": x " << x;
        EXPECT_TRUE(y.Equal(c.y, 1e-9)) << c.name << ": y " << y;
        EXPECT_TRUE(z.Equal(c.z, 1e-9)) << c.name << ": z " << z;
    }
}

TEST(ParamBoardCoordSystem, AFailingCoordinateKeepsTheCallersValue) {
    MessageRecorder rec;
    CabinetParamBoard b;
    b.m_nUcsType = 3;
    b.m_ptOrigin = {"", "1", "X"};
    b.m_ptXDir = {"", "1", "0"};
    b.m_ptYDir = {"0", "Y", "0"};
    Point3d o(4, 4, 4), x(9, 9, 9), y(2, 2, 2), z;
    b.GetCoordSystemByUcs(kUnit, o, x, y, z);
    EXPECT_TRUE(o.Equal(Point3d(4, 1, 4), 1e-12)) << o;
    EXPECT_TRUE(x.Equal(Point3d(9, 1, 0), 1e-12)) << x;
    EXPECT_TRUE(y.Equal(Point3d(0, 2, 0), 1e-12)) << y;
    EXPECT_NEAR(z.distanceTo(o), 100, 1e-9);
    EXPECT_EQ(rec.messages, (Names{"Expression X has invalid parameter: X", "Expression Y has invalid parameter: Y"}));
}

TEST(ParamBoardDimCheck, Conditions) {
    struct Case {
        const char* name;
        std::vector<CDimZone> zones;
        double w;
        int ok;
        size_t messages;
    };
    const Case cases[] = {
        {"no conditions", {}, 600, 1, 0},
        {"an empty operator sets nothing", {CDimZone("W", "", "9999")}, 600, 1, 0},
        {"an unknown operator sets nothing", {CDimZone("W", "=>", "9999")}, 600, 1, 0},
        {"operators match exactly", {CDimZone("W", " >", "9999")}, 600, 1, 0},
        {"> fails on equal", {CDimZone("W", ">", "600")}, 600, 0, 0},
        {"> passes above", {CDimZone("W", ">", "600")}, 601, 1, 0},
        {"< fails on equal", {CDimZone("W", "<", "600")}, 600, 0, 0},
        {"< passes below", {CDimZone("W", "<", "600")}, 599, 1, 0},
        {">= passes on equal", {CDimZone("W", ">=", "600")}, 600, 1, 0},
        {">= fails below", {CDimZone("W", ">=", "600")}, 599, 0, 0},
        {"<= passes on equal", {CDimZone("W", "<=", "600")}, 600, 1, 0},
        {"<= fails above", {CDimZone("W", "<=", "600")}, 601, 0, 0},
        {"= passes on equal values", {CDimZone("0.1+0.2", "=", "0.3")}, 600, 1, 0},
        {"= fails beyond", {CDimZone("W", "=", "600.001")}, 600, 0, 0},
        {"!= fails on equal values", {CDimZone("0.1+0.2", "!=", "0.3")}, 600, 0, 0},
        {"!= passes beyond", {CDimZone("W", "!=", "D")}, 600, 1, 0},
        {"an unknown left name skips the condition", {CDimZone("X", ">", "Y")}, 600, 1, 1},
        {"an unknown right name skips the condition", {CDimZone("W", "<", "Y")}, 600, 1, 1},
        {"an empty right side skips without a message", {CDimZone("W", "<", "")}, 600, 1, 0},
        {"an empty left side skips without a message", {CDimZone("", ">", "1")}, 600, 1, 0},
        {"the first failing condition decides", {CDimZone("W", ">", "1"), CDimZone("W", "<", "1"), CDimZone("X", ">", "1")}, 600,
         0, 0},
        {"a skipped condition does not save a failing one", {CDimZone("X", ">", "1"), CDimZone("D", ">", "W")}, 600, 0, 1},
        {"all hold", {CDimZone("W", ">", "300"), CDimZone("H", "<=", "720"), CDimZone("D", "!=", "0")}, 600, 1, 0},
    };
    for (const Case& c : cases) {
        MessageRecorder rec;
        CabinetParamBoard b;
        b.m_arrDimCheck = c.zones;
        EXPECT_EQ(b.CheckDimOk(Params({{"W", c.w}, {"D", 560}, {"H", 720}})), c.ok) << c.name;
        EXPECT_EQ(rec.messages.size(), c.messages) << c.name;
    }
}

// The operators the check says are known are those that set a requirement: each
// one's condition fails for some values, and any other text never fails.
TEST(ParamBoardDimCheck, TheKnownOperatorsAreThoseThatSetARequirement) {
    const ParamDataArray params = Params({{"W", 600}, {"D", 560}, {"H", 720}});
    for (const char* op : {">", "<", "=", ">=", "<=", "!=", "=>", "=<", "==", "<>", " >", "", "GT"}) {
        bool fails = false;
        for (const char* right : {"599", "600", "601"}) {
            CabinetParamBoard b;
            b.m_arrDimCheck = {CDimZone("W", op, right)};
            fails = fails || !b.CheckDimOk(params);
        }
        EXPECT_EQ(IsConditionOperator(op), fails) << "'" << op << "'";
    }
}

}  // namespace
