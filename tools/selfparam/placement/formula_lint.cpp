#include "placement/formula_lint.h"

#include <cstring>

#include "formula/evaluator.h"
#include "formula/rewrite_passes.h"
#include "frame/platform/text.h"

namespace {

struct Token {
    bool op = false;
    std::string text;
    bool blankBefore = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Operators one character each; everything between them, blanks trimmed, one word
// (a unit text in brackets stays in its word).
std::vector<Token> Tokens(const std::string& formula) {
    std::vector<Token> tokens;
    bool blank = false;
    for (size_t i = 0; i < formula.size();) {
        const char c = formula[i];
        if (IsBlank(c)) {
            blank = true;
            ++i;
        } else if (IsFormulaOperator(c)) {
            tokens.push_back({true, std::string(1, c), blank});
            blank = false;
            ++i;
        } else {
            Token word{false, "", blank};
            while (i < formula.size() && !IsFormulaOperator(formula[i]) && !IsBlank(formula[i])) {
                if (formula[i] == '[') {
                    const size_t close = formula.find(']', i);
                    const size_t end = close == std::string::npos ? formula.size() : close + 1;
                    word.text += formula.substr(i, end - i);
                    i = end;
                } else {
                    const size_t next = NextCharacter(formula, i);
                    word.text += formula.substr(i, next - i);
                    i = next;
                }
            }
            tokens.push_back(word);
            blank = false;
        }
    }
    return tokens;
}

bool IsFunctionName(const std::string& word) {
    static const std::vector<std::string> names = FormulaFunctionNames();
    for (const std::string& name : names)
        if (EqualNoCase(name, word)) return true;
    return false;
}

bool IsOneOf(const std::string& op, const char* set) {
    return op.size() == 1 && std::strchr(set, op[0]) != nullptr;
}

void Add(std::vector<std::string>& mistakes, const std::string& text) {
    for (const std::string& m : mistakes)
        if (m == text) return;
    mistakes.push_back(text);
}

}  // namespace

std::vector<std::string> FormulaMistakes(const std::string& formula) {
    const std::vector<Token> tokens = Tokens(formula.substr(0, std::strlen(formula.c_str())));
    std::vector<std::string> mistakes;
    if (tokens.empty()) return mistakes;

    // The groups open at each place: whether each one holds the arguments of max or min.
    std::vector<bool> groups;
    bool unopened = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (!t.op) continue;
        if (t.text == "(") {
            const bool arguments =
                i > 0 && !tokens[i - 1].op &&
                (EqualNoCase(tokens[i - 1].text, "max") || EqualNoCase(tokens[i - 1].text, "min"));
            groups.push_back(arguments);
        } else if (t.text == ")") {
            if (groups.empty())
                unopened = true;
            else
                groups.pop_back();
        } else if (t.text == "," && (groups.empty() || !groups.back())) {
            Add(mistakes, "a ',' outside the arguments of max( or min(");
        }
    }
    if (unopened) Add(mistakes, "a ')' without its '('");
    if (!groups.empty()) Add(mistakes, "a '(' that is never closed (it reads as 0)");

    const Token& first = tokens.front();
    if (first.op && IsOneOf(first.text, "*/%,"))
        Add(mistakes, "an operator at the start ('" + first.text + "')");
    const Token& last = tokens.back();
    if (last.op && last.text != ")") Add(mistakes, "an operator at the end ('" + last.text + "')");

    for (size_t i = 1; i < tokens.size(); ++i) {
        const Token& a = tokens[i - 1];
        const Token& b = tokens[i];
        if (!a.op && b.op && b.text == "(") {
            if (!IsFunctionName(a.text))
                Add(mistakes,
                    "no operator between a number or name and '(' (there is no implied "
                    "multiplication)");
        } else if (a.op && a.text == ")" && (!b.op || b.text == "(")) {
            Add(mistakes, "no operator after ')' (there is no implied multiplication)");
        } else if (a.op && b.op && a.text != ")") {
            const std::string pair = a.text + b.text;
            if (a.text == "(" && b.text == ")") {
                Add(mistakes, "an empty group '()'");
            } else if (b.text == "(") {
                continue;  // a group after an operator
            } else if (b.text == "-") {
                if (b.blankBefore && IsOneOf(a.text, "*/%-"))
                    Add(mistakes,
                        "a blank between '" + a.text + "' and '-' makes the '-' a subtraction");
            } else if (b.text == "+" && IsOneOf(a.text, "(,")) {
                continue;  // a sign that reads as it looks
            } else if (b.text == "+" && IsOneOf(a.text, "*/%-")) {
                Add(mistakes, "a '+' right after '" + a.text + "' reads as 0 ('" + pair + "')");
            } else {
                Add(mistakes, "two operators in a row ('" + pair + "')");
            }
        }
    }
    return mistakes;
}
