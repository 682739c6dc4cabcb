// Formulas over parameters: the check that every word is known, the replacement
// of parameter names by their values, and kit_GetExpVal, the one entry through
// which every formula of every record is evaluated. "PI" (3.141592653589793) is
// always known, behind the caller's parameters. A formula is a zero-terminated
// text: it ends at its first zero byte.
#pragma once

#include <string>

#include "formula/param_data.h"
#include "frame/platform/exported.h"

// 1 and result set when the formula was accepted; 0 and result untouched when not
// (after the invalid-parameter message for an unknown word).
SELFPARAM_API int kit_GetExpVal(const ParamDataArray& params, const char* formula, double& result);
SELFPARAM_API int kit_ParamFormulaInterpretor(const ParamDataArray& params, const char* formula, double& result);

// kit_GetExpVal by the rules as written: the check, the substitution of value texts
// and the text-rewriting evaluator. kit_GetExpVal gives exactly what this gives; it
// takes a compiled form from the calling thread's cache (formula/formula_cache.h)
// where the formula compiles, and this path elsewhere.
SELFPARAM_API int kit_GetExpValByRewriting(const ParamDataArray& params, const char* formula, double& result);

// 1 when every word is a number, a parameter name, a function name or "PI".
// Words are cut at the operators after the unit texts are replaced; a number is
// digits with at most one "." (1e3 is a word). An empty formula, a blank one or one
// of operators only gives 0 without a message (a blank one too, though a word of
// blanks between operators counts as a number: "( )+1" passes); an unknown word shows
// "Expression " + t + " has invalid parameter: " + word (t after the unit texts)
// and gives 0.
SELFPARAM_API int kit_CheckParam(const ParamDataArray& params, std::string formula);

// What kit_CheckParam finds, without a message: the formula passes (kNone), or is
// refused as empty, as blank (after the unit texts are replaced), as holding no
// word at all (operators only, ")" or "()"), or for its first word that is no
// number, parameter, function or "PI", which word then holds.
enum class FormulaWordProblem { kNone, kEmpty, kBlank, kNoWord, kUnknownWord };
struct FormulaWordCheck {
    FormulaWordProblem problem = FormulaWordProblem::kNone;
    std::string word;
};
SELFPARAM_API FormulaWordCheck CheckFormulaWords(const ParamDataArray& params, std::string formula);

// 1 with out the upper-case formula whose parameter names are replaced by
// kit_FtoS(value, 10) where they stand as whole words; longer names are tried first,
// names of one length in the array's order. 0 and out untouched when the check fails.
// A parameter with an empty name replaces nothing. A negative value's digits can
// begin a word again behind the "-" it inserts; a name that is exactly those digits
// (a parameter "5" worth -5) is replaced once there rather than again and again.
SELFPARAM_API int kit_ChangeParamToRealValue(const ParamDataArray& params, std::string formula, std::string& out);

// Word boundaries of substitution: the text's ends, operators, and blanks and tabs
// between. p is the first character of the name (Before) or its last (After);
// a place outside the text counts as the nearest end.
SELFPARAM_API bool IsNameBoundaryBefore(const std::string& text, long p);
SELFPARAM_API bool IsNameBoundaryAfter(const std::string& text, long p);
