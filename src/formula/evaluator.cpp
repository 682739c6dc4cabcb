#include "formula/evaluator.h"

#include "formula/rewrite_passes.h"
#include "frame/numbers.h"

bool IsFormulaOperator(char c) {
    switch (c) {
        case '+': case '-': case '*': case '(': case ')': case '/': case '%': case ',':
            return true;
        default:
            return false;
    }
}

// A value text holds no bracket, and nothing in front of a replaced unit text does,
// so the next first "[" and first "]" both lie behind it: one pass from the left.
std::string ReplaceUnitBrackets(const std::string& text) {
    std::string out;
    size_t from = 0;
    while (true) {
        const size_t open = text.find('[', from);
        if (open == std::string::npos) break;
        const size_t close = text.find(']', from);
        if (close == std::string::npos || close < open) break;
        out.append(text, from, open - from);
        out += kit_FtoS(ATOF(text.substr(open + 1, close - open - 1)), 10);
        from = close + 1;
    }
    out.append(text, from, std::string::npos);
    return out;
}

void kit_FormulaInterpretor(const char* text, double& result) {
    const std::string reduced =
        ReduceAllFunctions(FormulaFunctionNames(), ReplaceUnitBrackets(text ? text : ""));
    result = 0.0;
    EvaluateGroups(reduced, result);
}
