#include "placement/formula_check.h"

#include "formula/formula_cache.h"
#include "formula/substitution.h"
#include "placement/door_opening.h"
#include "placement/formula_lint.h"
#include "units/param_unit.h"

namespace {

// Where a formula stands, as a chain of parts that becomes text only for a
// finding: a placement looks at hundreds of formulas and finds none in most units.
struct Field {
    const Field* parent;
    const char* name;  // appended as it is: "m_strDim1", ".m_strX"
    long index = -1;   // then "[index]", when not negative

    std::string Text() const {
        std::string text = parent ? parent->Text() : std::string();
        text += name;
        if (index >= 0) text += "[" + std::to_string(index) + "]";
        return text;
    }
};

// Looks at formulas against one parameter list and collects the findings.
class Checker {
public:
    Checker(const CabinetSelfDefParamUnit& unit, UnitFindings& out, bool warnings)
        : m_unit(unit), m_out(out), m_warnings(warnings) {}

    void SetBoard(int index, const CabinetParamBoard* board) {
        m_board = index;
        m_boardOfTexts = board;
    }

    void Formula(const ParamDataArray& params, const Field& field, const std::string& formula) {
        // A formula the evaluator has compiled passes its check: placing has just
        // compiled most of them, so only the others are looked at word by word.
        const FormulaWordCheck check = ThreadFormulaCache().Find(params, formula.c_str())
                                           ? FormulaWordCheck()
                                           : CheckFormulaWords(params, formula);
        switch (check.problem) {
            case FormulaWordProblem::kNone:
                if (!m_warnings) return;
                for (const std::string& mistake : FormulaMistakes(formula)) {
                    Finding f = Place(FindingKind::kSuspectFormula, field, formula);
                    f.detail = mistake;
                    m_out.warnings.push_back(f);
                }
                return;
            case FormulaWordProblem::kUnknownWord: {
                Finding f = Place(FindingKind::kUnknownWord, field, formula);
                f.word = check.word;
                m_out.errors.push_back(f);
                return;
            }
            case FormulaWordProblem::kEmpty:
                m_out.errors.push_back(Place(FindingKind::kEmptyFormula, field, formula));
                return;
            case FormulaWordProblem::kBlank:
                m_out.errors.push_back(Place(FindingKind::kBlankFormula, field, formula));
                return;
            case FormulaWordProblem::kNoWord:
                m_out.errors.push_back(Place(FindingKind::kNoWord, field, formula));
                return;
        }
    }

    void Condition(const Field& field, const CDimZone& zone) {
        if (m_warnings && !IsConditionOperator(zone.m_csOperator))
            m_out.warnings.push_back(
                Place(FindingKind::kUnknownConditionOperator, field, zone.m_csOperator));
    }

    void Point(const ParamDataArray& params, const Field& field, const ParamPoint& p) {
        Formula(params, {&field, ".m_strX"}, p.m_strX);
        Formula(params, {&field, ".m_strY"}, p.m_strY);
        Formula(params, {&field, ".m_strZ"}, p.m_strZ);
    }

    // A closed outline (the unit's) draws a segment from every element, the last one's
    // back to the first; an open one (a board's) none from its last element.
    void Outline(const ParamDataArray& params, const Field& field,
                 const std::vector<ParamPtWithSegProp>& outline, bool closed) {
        for (size_t i = 0; i < outline.size(); ++i) {
            const Field at{&field, "", static_cast<long>(i)};
            Point(params, {&at, ".m_Point"}, outline[i].m_Point);
            if (!closed && i + 1 == outline.size()) break;
            const PtSegProp& seg = outline[i].m_SegProp;
            if (seg.m_bLine) continue;
            if (seg.m_nArcType == kArcAboutCentre || seg.m_nArcType == kArcThroughPoint)
                Point(params, {&at, ".m_SegProp.m_ptArc"}, seg.m_ptArc);
            if (seg.m_nArcType == kArcOfRadius)
                Formula(params, {&at, ".m_SegProp.m_strRadius"}, seg.m_strRadius);
        }
    }

    void Points(const ParamDataArray& params, const Field& field,
                const std::vector<ParamPoint>& points) {
        for (size_t i = 0; i < points.size(); ++i)
            Point(params, {&field, "", static_cast<long>(i)}, points[i]);
    }

    void Board(const ParamDataArray& params, const Field& prefix, const CabinetParamBoard& b) {
        Formula(params, {&prefix, "m_strDim1"}, b.m_strDim1);
        Formula(params, {&prefix, "m_strDim2"}, b.m_strDim2);
        Formula(params, {&prefix, "m_strDim3"}, b.m_strDim3);
        Point(params, {&prefix, "m_ptOrigin"}, b.m_ptOrigin);
        if (b.m_nUcsType == kUcsThreePoint) {
            Point(params, {&prefix, "m_ptXDir"}, b.m_ptXDir);
            Point(params, {&prefix, "m_ptYDir"}, b.m_ptYDir);
        }
        if (b.m_nContourMode != 0)
            Outline(params, {&prefix, "m_arrContour"}, b.m_arrContour, false);
        for (size_t i = 0; i < b.m_arrDimCheck.size(); ++i) {
            const Field at{&prefix, "m_arrDimCheck", static_cast<long>(i)};
            Formula(params, {&at, ".m_csLeft"}, b.m_arrDimCheck[i].m_csLeft);
            Formula(params, {&at, ".m_csRight"}, b.m_arrDimCheck[i].m_csRight);
            Condition({&at, ".m_csOperator"}, b.m_arrDimCheck[i]);
        }
    }

private:
    Finding Place(FindingKind kind, const Field& field, const std::string& formula) const {
        Finding f = UnitFinding(kind, m_unit, field.Text(), formula);
        f.board = m_board;
        if (m_boardOfTexts)
            f.boardTexts = JoinedBoardTexts(m_boardOfTexts->m_strText1, m_boardOfTexts->m_strText2,
                                            m_boardOfTexts->m_strText3, m_boardOfTexts->m_strText4);
        return f;
    }

    const CabinetSelfDefParamUnit& m_unit;
    UnitFindings& m_out;
    const bool m_warnings;
    int m_board = -1;
    const CabinetParamBoard* m_boardOfTexts = nullptr;
};

// The opening of a door: the names a placed door's segments see (the words are
// looked at, not the values).
ParamDataArray OpeningParams() {
    ParamDataArray list(3);
    for (int k = 0; k < 3; ++k) list[k].m_strName = DoorOpening::kNames[k];
    return list;
}

}  // namespace

UnitFindings CheckUnitFormulas(const CabinetSelfDefParamUnit& unit, bool warnings) {
    UnitFindings findings;
    Checker check(unit, findings, warnings);
    ParamDataArray params;
    unit.SortParamDataArray(params);

    // Relative formulas see the unsorted lists, as the relative pass does.
    ParamDataArray working = unit.m_arrParam;
    working.insert(working.end(), unit.m_arrParam2.begin(), unit.m_arrParam2.end());
    // A formula of blanks still makes a parameter relative, and it fails.
    for (size_t i = 0; i < unit.m_arrParam.size(); ++i) {
        if (!unit.m_arrParam[i].IsInnerRelativeParam()) continue;
        const Field param{nullptr, "m_arrParam", static_cast<long>(i)};
        check.Formula(working, {&param, ".m_strRelFormula"}, unit.m_arrParam[i].m_strRelFormula);
    }

    const Field none{nullptr, ""};
    for (size_t i = 0; i < unit.m_arrBoard.size(); ++i) {
        check.SetBoard(static_cast<int>(i), &unit.m_arrBoard[i]);
        check.Board(params, none, unit.m_arrBoard[i]);
    }
    check.SetBoard(-1, nullptr);

    if (!unit.m_bRectContour) {
        check.Outline(params, {nullptr, "m_arrContour1"}, unit.m_arrContour1, true);
        if (!unit.m_bContour2Same)
            check.Outline(params, {nullptr, "m_arrContour2"}, unit.m_arrContour2, true);
        check.Points(params, {nullptr, "m_arrWallEdge1"}, unit.m_arrWallEdge1);
        check.Points(params, {nullptr, "m_arrWallEdge2"}, unit.m_arrWallEdge2);
        check.Points(params, {nullptr, "m_arrWallEdge3"}, unit.m_arrWallEdge3);
        check.Points(params, {nullptr, "m_arrWallEdge4"}, unit.m_arrWallEdge4);
    }

    const ParamDataArray opening = OpeningParams();
    for (size_t d = 0; d < unit.m_arrDoorDiv.size(); ++d) {
        const CabinetSelfDefDoorDiv& div = unit.m_arrDoorDiv[d];
        const Field at{nullptr, "m_arrDoorDiv", static_cast<long>(d)};
        check.Board(params, {&at, ".m_Board."}, div.m_Board);
        const std::vector<SegDoor>& segments = div.m_Door.m_arrSegDoor;
        for (size_t s = 0; s < segments.size(); ++s) {
            const Field seg{&at, ".m_Door.m_arrSegDoor", static_cast<long>(s)};
            check.Formula(opening, {&seg, ".m_csLength"}, segments[s].m_csLength);
            check.Formula(opening, {&seg, ".m_csHeight"}, segments[s].m_csHeight);
            check.Formula(opening, {&seg, ".m_csX"}, segments[s].m_csX);
            check.Formula(opening, {&seg, ".m_csY"}, segments[s].m_csY);
        }
    }

    for (size_t i = 0; i < unit.m_arrDimInfo.size(); ++i) {
        const CabinetSelfDefParamUnitDimInfo& info = unit.m_arrDimInfo[i];
        const Field at{nullptr, "m_arrDimInfo", static_cast<long>(i)};
        check.Point(params, {&at, ".m_ptStart"}, info.m_ptStart);
        check.Point(params, {&at, ".m_ptEnd"}, info.m_ptEnd);
        check.Point(params, {&at, ".m_ptDir"}, info.m_ptDir);
        check.Formula(params, {&at, ".m_strValue1"}, info.m_strValue1);
        check.Formula(params, {&at, ".m_strValue2"}, info.m_strValue2);
    }
    return findings;
}
