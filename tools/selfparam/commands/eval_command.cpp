// selfparam eval: evaluates formulas over NAME=VALUE parameters, or raw texts,
// from the command line or one per line from standard input.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "commands/command_options.h"
#include "commands/commands.h"
#include "formula/evaluator.h"
#include "formula/substitution.h"
#include "frame/numbers.h"
#include "placement/formula_lint.h"
#include "text/number_argument.h"
#include "text/tool_error.h"

namespace {

const char kEvalHelp[] =
    "usage: selfparam eval FORMULA [NAME=VALUE ...]\n"
    "       selfparam eval --raw TEXT\n"
    "\n"
    "Evaluates FORMULA against the parameters NAME=VALUE and prints its value with\n"
    "at most six decimals. Every word of FORMULA must be a number, a parameter name,\n"
    "PI or a function: sin cos tan (in degrees), sqrt, int, max, min, abs. Names are\n"
    "compared without regard to case; a name given twice keeps its first value. A\n"
    "VALUE is a decimal number such as 600, -2.5 or 1e3.\n"
    "\n"
    "  --raw   evaluate TEXT alone: no parameters and no check of its words (a word\n"
    "          that is no function reads as 0)\n"
    "  --code-page N\n"
    "          the code page whose characters the texts are cut into and names are\n"
    "          compared by (default: SELFPARAM_CODE_PAGE, else 936)\n"
    "  -       as FORMULA or TEXT: read one formula per line from standard input and\n"
    "          print one line for each, its value or \"error\"\n"
    "  --help, -h\n"
    "          this text\n"
    "\n"
    "A rejected formula prints nothing on standard output and its cause on standard\n"
    "error: a word that is no parameter, or an empty formula, one of blanks, one of\n"
    "operators only. A formula that evaluates but is almost surely a mistake prints\n"
    "its value and a warning for each mistake on standard error: a '(' never closed\n"
    "or a ')' without its '(', an operator at the start or the end, two in a row,\n"
    "no operator before '(' or after ')' (there is no implied multiplication: 2(3)\n"
    "gives 23), a blank between an operator and '-', a ',' outside max( or min(.\n"
    "Exit status: 0 when every formula was evaluated, 1 when one was rejected, 2 for\n"
    "a usage error.\n";

ToolError EvalUsageError(const std::string& text) {
    return UsageError(text + "\n(selfparam eval --help tells more)");
}

// "NAME=VALUE" to a parameter; gives an error text when it is not one.
std::string ParseParameter(const std::string& pair, ParamData& param) {
    const size_t eq = pair.find('=');
    if (eq == std::string::npos) return "'" + pair + "' is not NAME=VALUE";
    if (eq == 0) return "'" + pair + "' has no name";
    double number = 0.0;
    const std::string problem = ReadNumberArgument(pair.substr(eq + 1), number);
    if (!problem.empty()) return "the value of '" + pair + "' " + problem;
    param.m_strName = pair.substr(0, eq);
    param.m_dValue = number;
    return "";
}

// Why the module's check refuses a formula without a word to blame, as its own
// message for an unknown word reads; empty for the other outcomes.
std::string RefusalText(const FormulaWordCheck& check, const std::string& formula) {
    switch (check.problem) {
        case FormulaWordProblem::kEmpty:
            return "Expression is empty: there is nothing to evaluate";
        case FormulaWordProblem::kBlank:
            return "Expression of blanks: there is nothing to evaluate";
        case FormulaWordProblem::kNoWord:
            return "Expression " + formula + " has no number or name: there is nothing to evaluate";
        default:
            return "";
    }
}

void PrintError(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

// Gives true and the value text, or false when the formula was rejected. Its
// cause (the module's own message for an unknown word) and the warnings of a
// formula that evaluates go to standard error.
bool EvaluateOne(bool raw, const ParamDataArray& params, const std::string& formula,
                 std::string& value) {
    double result = 0.0;
    if (raw) {
        kit_FormulaInterpretor(formula.c_str(), result);
    } else {
        const std::string refused = RefusalText(CheckFormulaWords(params, formula), formula);
        if (!refused.empty()) {
            PrintError(refused);
            return false;
        }
        if (!kit_GetExpVal(params, formula.c_str(), result)) return false;
        for (const std::string& mistake : FormulaMistakes(formula))
            PrintError("warning: Expression " + formula + " evaluates, but: " + mistake);
    }
    value = kit_FtoS(result, 10);
    return true;
}

int EvaluateLines(bool raw, const ParamDataArray& params) {
    int status = 0;
    auto one = [&](std::string& line) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string value;
        if (!EvaluateOne(raw, params, line, value)) {
            value = "error";
            status = 1;
        }
        value += '\n';
        std::fwrite(value.data(), 1, value.size(), stdout);
        std::fflush(stdout);
        line.clear();
    };
    std::string line;
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
        if (c == '\n')
            one(line);
        else
            line += static_cast<char>(c);
    }
    if (!line.empty()) one(line);
    return status;
}

int RunEval(bool raw, const std::vector<std::string>& args) {
    if (args.empty()) throw EvalUsageError(raw ? "--raw needs a TEXT" : "a FORMULA is needed");
    if (raw && args.size() > 1) throw EvalUsageError("--raw takes one TEXT and no parameters");

    ParamDataArray params;
    for (size_t k = 1; k < args.size(); ++k) {
        ParamData param;
        const std::string error = ParseParameter(args[k], param);
        if (!error.empty()) throw EvalUsageError(error);
        params.push_back(param);
    }

    if (args[0] == "-") return EvaluateLines(raw, params);
    std::string value;
    if (!EvaluateOne(raw, params, args[0], value)) return 1;
    std::printf("%s\n", value.c_str());
    return 0;
}

}  // namespace

void AddEvalCommand(CLI::App& tool, int& status) {
    CLI::App* eval = tool.add_subcommand("eval", "evaluate a formula over NAME=VALUE parameters");
    // A formula may begin with "-" ("-W+600"): every argument from the first one
    // that is no option of eval's goes to the formula and its parameters as given.
    eval->prefix_command();
    eval->set_help_flag();  // eval's help is its own text
    auto help = std::make_shared<bool>(false);
    auto raw = std::make_shared<bool>(false);
    eval->add_flag("-h,--help", *help, "this text");
    eval->add_flag("--raw", *raw, "evaluate TEXT alone");
    AddCodePageOption(*eval);
    eval->callback([eval, help, raw, &status] {
        if (*help) {
            std::fputs(kEvalHelp, stdout);
            status = 0;
            return;
        }
        status = RunEval(*raw, eval->remaining());
    });
}
