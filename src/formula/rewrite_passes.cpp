#include "formula/rewrite_passes.h"

#include <cmath>
#include <cstring>

#include "formula/flat_sum.h"
#include "frame/numbers.h"
#include "frame/platform/decimal.h"
#include "frame/platform/text.h"
#include "frame/text_functions.h"

// Both passes keep their working text as L + R: L is a prefix of the text they
// started from, only ever cut shorter, and R is what has been written behind it.
// R is held reversed, so that putting text in front of it costs only that text.
// A pass always rewrites at the end of L, and R never holds what the pass looks
// for (a function name, a "("), so every character is looked at a bounded number
// of times.

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

void PrependReversed(std::string& reversed, const char* begin, const char* end) {
    while (end != begin) reversed += *--end;
}

using Function = FormulaFunction;

double CallValue(Function f, const std::string& argument) {
    double v = 0.0;
    if (f == Function::kMax || f == Function::kMin) {
        // The first piece still begins with "(" and the last ends with ")";
        // EvaluateGroups reads both as the numbers inside.
        std::vector<std::string> pieces;
        kit_StringDivide(argument.c_str(), ',', pieces);
        if (pieces.empty()) return 0.0;
        EvaluateGroups(pieces[0], v);
        for (size_t k = 1; k < pieces.size(); ++k) {
            double w = 0.0;
            EvaluateGroups(pieces[k], w);
            if (f == Function::kMax ? w > v : w < v) v = w;
        }
        return v;
    }
    EvaluateGroups(argument, v);
    return ApplyFormulaFunction(f, v);
}

// The function-call pass. The search for the chosen call leaves no function name
// behind the end of the chosen one, and a value text holds no letters; so after a
// call is replaced, L ends where the call began and R holds no name. Every name's
// occurrences in the upper-cased text are found once; those that no longer fit
// inside L are dropped from the back as L gets shorter.
class FunctionReducer {
public:
    FunctionReducer(const std::vector<std::string>& list, const std::string& text)
        : m_upper(MakeUpperAscii(text)), m_prefix(m_upper.size()) {
        for (const std::string& name : list) {
            Name n;
            n.upper = MakeUpperAscii(name);
            n.function = FormulaFunctionOf(n.upper);
            if (!n.upper.empty())
                for (size_t q = m_upper.find(n.upper); q != std::string::npos;
                     q = m_upper.find(n.upper, q + n.upper.size()))
                    n.at.push_back(q);
            n.fitting = n.at.size();
            m_names.push_back(std::move(n));
        }
    }

    bool Step() {
        const Name* chosen = nullptr;
        size_t best = 0, searchFrom = 0;
        for (Name& n : m_names) {
            while (n.fitting > 0 && n.at[n.fitting - 1] + n.upper.size() > m_prefix) --n.fitting;
            if (n.fitting > 0 && n.at[n.fitting - 1] >= searchFrom) {
                chosen = &n;
                best = n.at[n.fitting - 1];
                searchFrom = best + n.upper.size();
            }
        }
        if (!chosen) return false;

        // The argument: through the rest of L, then on into R.
        std::string argument;
        size_t opens = 0, closes = 0;
        bool closed = false;
        auto take = [&](char c) {
            argument += c;
            if (c == '(') ++opens;
            if (c == ')') ++closes;
            closed = opens > 0 && opens == closes;
        };
        size_t i = searchFrom;
        while (i < m_prefix && !closed) take(m_upper[i++]);
        while (!closed && !m_restReversed.empty()) {
            take(m_restReversed.back());
            m_restReversed.pop_back();
        }

        const std::string value = kit_FtoS(CallValue(chosen->function, argument), 10);
        PrependReversed(m_restReversed, m_upper.data() + i, m_upper.data() + m_prefix);
        PrependReversed(m_restReversed, value.data(), value.data() + value.size());
        m_prefix = best;
        return true;
    }

    std::string Text() const {
        std::string t = m_upper.substr(0, m_prefix);
        t.append(m_restReversed.rbegin(), m_restReversed.rend());
        return t;
    }

private:
    struct Name {
        std::string upper;
        Function function = Function::kOther;
        std::vector<size_t> at;  // every occurrence in m_upper, in order
        size_t fitting = 0;      // how many of them lie inside L
    };
    std::string m_upper;
    size_t m_prefix;  // L = m_upper[0, m_prefix)
    std::string m_restReversed;
    std::vector<Name> m_names;
};

}  // namespace

std::vector<std::string> FormulaFunctionNames() {
    return {"sin", "cos", "tan", "sqrt", "int", "max", "min", "abs"};
}

FormulaFunction FormulaFunctionOf(const std::string& upperName) {
    static const char* const kUpper[] = {"SIN", "COS", "TAN", "SQRT", "INT", "MAX", "MIN", "ABS"};
    for (int k = 0; k < 8; ++k)
        if (upperName == kUpper[k]) return static_cast<FormulaFunction>(k);
    return FormulaFunction::kOther;
}

double ApplyFormulaFunction(FormulaFunction f, double v) {
    switch (f) {
        case Function::kSin: return std::sin(v * kRadiansPerDegree);
        case Function::kCos: return std::cos(v * kRadiansPerDegree);
        case Function::kTan: return std::tan(v * kRadiansPerDegree);
        case Function::kSqrt: return std::sqrt(v);  // negative: not a number, written as 0
        case Function::kInt: return TruncateToInt32(v);
        case Function::kAbs: return std::fabs(v);
        default: return v;
    }
}

bool ReduceInnermostFunction(const std::vector<std::string>& list, std::string& text) {
    FunctionReducer reducer(list, text);
    const bool reduced = reducer.Step();
    text = reducer.Text();
    return reduced;
}

std::string ReduceAllFunctions(const std::vector<std::string>& list, const std::string& text) {
    FunctionReducer reducer(list, text);
    while (reducer.Step()) {
    }
    return reducer.Text();
}

// The group pass: the last "(" lies in L, and neither the text behind it nor a value
// text holds a "(", so R never does. R's ")" characters are kept as a stack of
// their places in the reversed text, so the first ")" of R is found at once even
// when many "(" are never closed.
void EvaluateGroups(const std::string& text, double& value) {
    value = 0.0;
    std::string s = text;
    kit_StrTrimSpace(s);
    if (s.empty()) return;

    size_t prefix = s.size();  // L = s[0, prefix)
    std::string restReversed;
    std::vector<size_t> closers;  // places of ")" in restReversed, ascending
    auto prepend = [&](const char* begin, const char* end) {
        while (end != begin) {
            const char c = *--end;
            if (c == ')') closers.push_back(restReversed.size());
            restReversed += c;
        }
    };

    size_t scan = prefix;
    while (true) {
        while (scan > 0 && s[scan - 1] != '(') --scan;
        if (scan == 0) break;
        const size_t open = scan - 1;
        std::string inner;
        size_t restOfL = prefix;  // where the part of L behind the group begins
        const char* tail = s.data() + open + 1;
        const void* closer = std::memchr(tail, ')', prefix - open - 1);
        if (closer) {
            const size_t close = static_cast<const char*>(closer) - s.data();
            inner = s.substr(open + 1, close - open - 1);
            restOfL = close + 1;
        } else if (!closers.empty()) {
            // Closed inside R: everything of L behind the "(" and R up to the ")".
            const size_t place = closers.back();
            closers.pop_back();
            inner = s.substr(open + 1, prefix - open - 1);
            for (size_t k = restReversed.size(); k > place + 1; --k) inner += restReversed[k - 1];
            restReversed.resize(place);
        } else {
            restOfL = open + 1;  // no ")" anywhere: the group is empty, the rest stays
        }
        const std::string sum = EvaluateSum(inner);
        prepend(s.data() + restOfL, s.data() + prefix);
        prepend(sum.data(), sum.data() + sum.size());
        prefix = open;
        scan = open;
    }

    std::string flat = s.substr(0, prefix);
    flat.append(restReversed.rbegin(), restReversed.rend());
    value = ReadDecimal(EvaluateSum(flat));
}
