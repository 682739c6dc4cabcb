// What the tool finds wrong in a unit, placed or checked, with its place: a
// formula that fails, a board size of 0 or below, and what evaluates but is almost
// surely a mistake (a formula's shape, a condition's operator, the library's names).
// Plain data: the commands print the text, the server and lib check --json the JSON.
#pragma once

#include <string>

class CabinetSelfDefParamUnit;

enum class FindingKind {
    // A formula that fails, so that placing takes nothing from it.
    kUnknownWord,   // a word that is no parameter, function or PI (in word)
    kEmptyFormula,  // an empty formula where a value is needed
    kBlankFormula,  // a formula of blanks
    kNoWord,        // operators only: ")", "()", "+"
    // A size of a board whose conditions hold that comes out 0 or below (in value).
    kSizeNotAboveZero,
    // What evaluates but is almost surely a mistake.
    kSuspectFormula,            // its shape (in detail): "a '(' that is never closed"
    kUnknownConditionOperator,  // the operator (in formula) is none the module knows
    kNameTwice,                 // the unit's name, used by another unit (in word) before it
    kEmptyName,
    kEmptyFolder,
};

// A formula that fails (the first four kinds).
bool IsFailingFormula(FindingKind kind);
// The kind as the JSON names it: "unknownWord", "sizeNotAboveZero", ...
const char* FindingKindName(FindingKind kind);

struct Finding {
    FindingKind kind = FindingKind::kUnknownWord;
    std::string unit, folder;  // the unit's name and folder (code page)
    int board = -1;            // index in m_arrBoard, or -1 for a place outside the boards
    std::string boardTexts;    // the board's texts m_strText1..4 that are not empty, joined by "/"
    std::string field;         // where it stands, e.g. "m_arrContour[2].m_Point.m_strY"
    std::string formula;       // the formula, or the text concerned (code page)
    std::string word;          // the unknown word; for kNameTwice the other unit's FOLDER/NAME
    double value = 0;          // the size, for kSizeNotAboveZero
    std::string detail;        // for kSuspectFormula: what is wrong (ASCII)
};

// A finding of that kind in the unit, at field (outside the boards until board is
// set), of the formula or text concerned.
Finding UnitFinding(FindingKind kind, const CabinetSelfDefParamUnit& unit, const std::string& field,
                    const std::string& formula);

// A board's texts m_strText1..4 that are not empty, joined by "/", as a finding
// names the board.
std::string JoinedBoardTexts(const std::string& text1, const std::string& text2,
                             const std::string& text3, const std::string& text4);

// What is wrong, for people (UTF-8): "'TT' is no parameter", "gives 0, and a
// board's size must be above 0", ...
std::string FindingCause(const Finding& f);
// The finding on one line, for people (UTF-8):
//   FOLDER/NAME: board INDEX (TEXTS): FIELD "FORMULA": CAUSE
std::string FindingText(const Finding& f);
