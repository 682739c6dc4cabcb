#include "placement/finding.h"

#include "text/tool_text.h"
#include "units/param_unit.h"

bool IsFailingFormula(FindingKind kind) {
    return kind == FindingKind::kUnknownWord || kind == FindingKind::kEmptyFormula ||
           kind == FindingKind::kBlankFormula || kind == FindingKind::kNoWord;
}

const char* FindingKindName(FindingKind kind) {
    switch (kind) {
        case FindingKind::kUnknownWord:
            return "unknownWord";
        case FindingKind::kEmptyFormula:
            return "emptyFormula";
        case FindingKind::kBlankFormula:
            return "blankFormula";
        case FindingKind::kNoWord:
            return "noWord";
        case FindingKind::kSizeNotAboveZero:
            return "sizeNotAboveZero";
        case FindingKind::kSuspectFormula:
            return "suspectFormula";
        case FindingKind::kUnknownConditionOperator:
            return "unknownConditionOperator";
        case FindingKind::kNameTwice:
            return "nameTwice";
        case FindingKind::kEmptyName:
            return "emptyName";
        case FindingKind::kEmptyFolder:
            return "emptyFolder";
    }
    return "";
}

Finding UnitFinding(FindingKind kind, const CabinetSelfDefParamUnit& unit, const std::string& field,
                    const std::string& formula) {
    Finding f;
    f.kind = kind;
    f.unit = unit.m_strName;
    f.folder = unit.m_strFolder;
    f.field = field;
    f.formula = formula;
    return f;
}

std::string JoinedBoardTexts(const std::string& text1, const std::string& text2,
                             const std::string& text3, const std::string& text4) {
    std::string joined;
    for (const std::string* text : {&text1, &text2, &text3, &text4})
        if (!text->empty()) joined += (joined.empty() ? "" : "/") + *text;
    return joined;
}

std::string FindingCause(const Finding& f) {
    switch (f.kind) {
        case FindingKind::kUnknownWord:
            return "'" + ForPeople(f.word) + "' is no parameter";
        case FindingKind::kEmptyFormula:
            return "an empty formula, where a value is needed";
        case FindingKind::kBlankFormula:
            return "a formula of blanks, where a value is needed";
        case FindingKind::kNoWord:
            return "no number or name, only operators";
        case FindingKind::kSizeNotAboveZero:
            return "gives " + NumberText(f.value) + ", and a board's size must be above 0";
        case FindingKind::kSuspectFormula:
            return f.detail;
        case FindingKind::kUnknownConditionOperator:
            return "no condition operator the module knows (>, <, =, >=, <=, !=), so the "
                   "condition sets no requirement";
        case FindingKind::kNameTwice:
            return "the name is used by " + ForPeople(f.word) +
                   " too; the library finds units by name, so only one of them is found";
        case FindingKind::kEmptyName:
            return "the unit has no name, so it cannot be found by name";
        case FindingKind::kEmptyFolder:
            return "the unit's folder has no name";
    }
    return "";
}

std::string FindingText(const Finding& f) {
    std::string text = ForPeople(f.folder) + "/" + ForPeople(f.unit) + ": ";
    if (f.board >= 0)
        text += "board " + std::to_string(f.board) + " (" + ForPeople(f.boardTexts) + "): ";
    return text + f.field + " \"" + ForPeople(f.formula) + "\": " + FindingCause(f);
}
