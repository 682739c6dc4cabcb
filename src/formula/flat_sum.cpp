#include "formula/flat_sum.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "frame/numbers.h"
#include "frame/platform/decimal.h"

namespace {
// The characters behind which a "-" is a sign rather than a subtraction.
bool IsSignContext(char c) { return c == '-' || c == '+' || c == '*' || c == '/' || c == '%'; }
bool IsProductOperator(char c) { return c == '*' || c == '/' || c == '%'; }

double Remainder(double dividend, double divisor) {
    const int64_t a = TruncateToInt32(dividend);
    const int64_t b = TruncateToInt32(divisor);
    // Done in 64 bits so that INT32_MIN % -1 cannot trap.
    return b == 0 ? 0.0 : static_cast<double>(a % b);
}
}  // namespace

int TruncateToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int>(value);
}

void SplitSum(const std::string& s, std::vector<std::string>& terms, std::vector<char>& signs) {
    terms.clear();
    signs.clear();
    size_t start = 0, last = 0;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        const char c = s[i];
        bool separator = false;
        if (c == '+') {
            separator = true;
        } else if (c == '-') {
            if (i == 0)
                last = 0;
            else if (IsSignContext(s[i - 1]))
                last = i;
            else
                separator = true;
        } else {
            last = i;
        }
        if (separator) {
            terms.push_back(s.substr(start, last - start + 1));
            signs.push_back(c);
            start = last = i + 1;
        }
    }
    terms.push_back(s.substr(start));
}

void SplitProduct(const std::string& term, std::vector<double>& values,
                  std::vector<char>& operators) {
    values.clear();
    operators.clear();
    size_t start = 0, last = 0;
    for (size_t i = 0; i + 1 < term.size(); ++i) {
        if (IsProductOperator(term[i])) {
            values.push_back(ReadDecimal(term.data() + start, last - start + 1));
            operators.push_back(term[i]);
            start = last = i + 1;
        } else {
            last = i;
        }
    }
    values.push_back(ReadDecimal(term.data() + start, term.size() - start));
}

void EvaluateProduct(const std::string& term, double& value) {
    std::vector<double> values;
    std::vector<char> operators;
    SplitProduct(term, values, operators);
    value = values[0];
    for (size_t j = 0; j < operators.size(); ++j) {
        const double next = values[j + 1];
        switch (operators[j]) {
            case '*': value *= next; break;
            case '/': value /= next; break;
            default: value = Remainder(value, next); break;
        }
    }
}

std::string EvaluateSum(const std::string& text) {
    std::string s;
    s.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            s += '+';
            ++i;
        } else {
            s += text[i];
        }
    }
    std::vector<std::string> terms;
    std::vector<char> signs;
    SplitSum(s, terms, signs);
    double sum = 0.0;
    EvaluateProduct(terms[0], sum);
    for (size_t j = 0; j < signs.size(); ++j) {
        double value = 0.0;
        EvaluateProduct(terms[j + 1], value);
        sum = signs[j] == '+' ? sum + value : sum - value;
    }
    return kit_FtoS(sum, 10);
}
