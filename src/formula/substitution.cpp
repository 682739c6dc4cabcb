#include "formula/substitution.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "formula/evaluator.h"
#include "formula/formula_cache.h"
#include "formula/number_word.h"
#include "formula/rewrite_passes.h"
#include "frame/numbers.h"
#include "frame/platform/message_box.h"
#include "frame/platform/text.h"
#include "frame/text_functions.h"

namespace {

constexpr char kPiName[] = "PI";
constexpr double kPiValue = 3.141592653589793;

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// A formula is a zero-terminated text: it ends at its first zero byte.
void CutAtZero(std::string& text) { text.resize(std::strlen(text.c_str())); }

bool IsKnownWord(const ParamDataArray& params, const std::string& word) {
    for (const ParamData& p : params)
        if (EqualNoCase(p.m_strName, word)) return true;
    static const std::vector<std::string> functions = FormulaFunctionNames();
    for (const std::string& f : functions)
        if (EqualNoCase(f, word)) return true;
    return EqualNoCase(word, kPiName);
}

// Every place where name occurs in text, overlapping places included.
std::vector<size_t> FindAll(const std::string& text, const std::string& name) {
    const size_t n = name.size();
    std::vector<size_t> border(n, 0);  // Knuth-Morris-Pratt failure table
    for (size_t i = 1, k = 0; i < n; ++i) {
        while (k > 0 && name[i] != name[k]) k = border[k - 1];
        if (name[i] == name[k]) ++k;
        border[i] = k;
    }
    std::vector<size_t> at;
    for (size_t i = 0, k = 0; i < text.size(); ++i) {
        while (k > 0 && text[i] != name[k]) k = border[k - 1];
        if (text[i] == name[k]) ++k;
        if (k == n) {
            at.push_back(i + 1 - n);
            k = border[k - 1];
        }
    }
    return at;
}

// Replaces every whole-word occurrence of name (upper case, not empty) in text by
// value, in one pass. The rule looks for the next occurrence one character behind
// the start of the last one, so after a replacement it looks inside the inserted
// value. There only a negative value's digits can begin a whole word (behind its
// "-"): a name made of those digits followed by more text is replaced again there.
// A name that is exactly those digits (a parameter "5" worth -5) would be found
// again behind every "-" it inserts, for ever; it is replaced once.
std::string ReplaceName(const std::string& text, const std::string& name,
                        const std::string& value) {
    const std::vector<size_t> at = FindAll(text, name);
    if (at.empty()) return text;
    const size_t n = name.size();

    std::vector<size_t> nextSolid(text.size() + 1);  // next place that is no blank or tab
    nextSolid[text.size()] = text.size();
    for (size_t k = text.size(); k > 0; --k)
        nextSolid[k - 1] = IsBlankOrTab(text[k - 1]) ? nextSolid[k] : k - 1;
    auto boundaryAfter = [&](size_t end) {
        const size_t k = nextSolid[end];
        return k == text.size() || IsFormulaOperator(text[k]);
    };

    std::string out;
    out.reserve(text.size());
    long lastSolid = -1;  // place in out of its last character that is no blank or tab
    auto append = [&](const char* p, size_t length) {
        for (size_t k = 0; k < length; ++k) {
            out += p[k];
            if (!IsBlankOrTab(p[k])) lastSolid = static_cast<long>(out.size()) - 1;
        }
    };
    auto boundaryBefore = [&] { return lastSolid < 0 || IsFormulaOperator(out[lastSolid]); };

    const size_t digits = value.size() - 1;  // of a negative value, behind its "-"
    const bool againInsideValue =
        value[0] == '-' && n > digits && name.compare(0, digits, value, 1, digits) == 0;

    size_t i = 0;  // text[0, i) is in out
    for (size_t q : at) {
        if (q < i) continue;  // overlapped a replaced occurrence
        append(text.data() + i, q - i);
        i = q;
        if (!boundaryBefore() || !boundaryAfter(q + n)) continue;
        append(value.data(), value.size());
        i = q + n;
        if (!againInsideValue) continue;
        const size_t more = n - digits;  // what the name takes from behind the value
        while (i + more <= text.size() && text.compare(i, more, name, digits, more) == 0 &&
               boundaryAfter(i + more)) {
            out.resize(out.size() - digits);
            append(value.data(), value.size());
            i += more;
        }
    }
    append(text.data() + i, text.size() - i);
    return out;
}

}  // namespace

bool IsNameBoundaryBefore(const std::string& text, long p) {
    p = std::min(p, static_cast<long>(text.size()));
    for (;; --p) {
        if (p <= 0) return true;
        const char c = text[p - 1];
        if (IsFormulaOperator(c)) return true;
        if (!IsBlankOrTab(c)) return false;
    }
}

bool IsNameBoundaryAfter(const std::string& text, long p) {
    const long length = static_cast<long>(text.size());
    p = std::max(p, -1L);
    for (;; ++p) {
        if (p >= length - 1) return true;
        const char c = text[p + 1];
        if (IsFormulaOperator(c)) return true;
        if (!IsBlankOrTab(c)) return false;
    }
}

FormulaWordCheck CheckFormulaWords(const ParamDataArray& params, std::string formula) {
    CutAtZero(formula);
    FormulaWordCheck check;
    if (formula.empty()) {
        check.problem = FormulaWordProblem::kEmpty;
        return check;
    }
    const std::string t = ReplaceUnitBrackets(formula);
    // A blank formula would give one empty word, which counts as a number; it is
    // rejected like an empty one.
    if (kit_IsVoidStr(t.c_str())) {
        check.problem = FormulaWordProblem::kBlank;
        return check;
    }
    std::vector<std::string> words;
    kit_StringSepreate(t.c_str(), "+-*()/%,", words);
    if (words.empty()) {
        check.problem = FormulaWordProblem::kNoWord;
        return check;
    }
    for (const std::string& word : words) {
        if (IsNumberWord(word) || IsKnownWord(params, word)) continue;
        check.problem = FormulaWordProblem::kUnknownWord;
        check.word = word;
        return check;
    }
    return check;
}

int kit_CheckParam(const ParamDataArray& params, std::string formula) {
    const FormulaWordCheck check = CheckFormulaWords(params, formula);
    if (check.problem == FormulaWordProblem::kNone) return 1;
    if (check.problem == FormulaWordProblem::kUnknownWord) {
        CutAtZero(formula);
        ShowMessageBox("Expression " + ReplaceUnitBrackets(formula) +
                       " has invalid parameter: " + check.word);
    }
    return 0;
}

int kit_ChangeParamToRealValue(const ParamDataArray& params, std::string formula,
                               std::string& out) {
    CutAtZero(formula);
    if (!kit_CheckParam(params, formula)) return 0;  // it knows "PI" as well

    // Longest name first; names of one length keep the array's order, "PI" last.
    std::vector<std::pair<std::string, double>> order;
    order.reserve(params.size() + 1);
    for (const ParamData& p : params) order.emplace_back(MakeUpperMultibyte(p.m_strName), p.m_dValue);
    order.emplace_back(kPiName, kPiValue);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });

    std::string text = MakeUpperMultibyte(formula);
    for (const auto& [name, value] : order) {
        // An unnamed parameter stands for no word (else its value would be put
        // between any two operators).
        if (name.empty()) continue;
        text = ReplaceName(text, name, kit_FtoS(value, 10));
    }
    out = std::move(text);
    return 1;
}

int kit_GetExpVal(const ParamDataArray& params, const char* formula, double& result) {
    if (formula) {
        if (const CompiledFormula* compiled = ThreadFormulaCache().Find(params, formula)) {
            result = compiled->Evaluate(params);
            return 1;
        }
    }
    return kit_GetExpValByRewriting(params, formula, result);
}

int kit_GetExpValByRewriting(const ParamDataArray& params, const char* formula, double& result) {
    std::string s;
    if (!kit_ChangeParamToRealValue(params, formula ? formula : "", s)) return 0;
    kit_FormulaInterpretor(s.c_str(), result);
    return 1;
}

int kit_ParamFormulaInterpretor(const ParamDataArray& params, const char* formula,
                                double& result) {
    return kit_GetExpVal(params, formula, result);
}
