// Formulas over parameters: the check that every word is known, the replacement
// of parameter names by their values, and kit_GetExpVal, the one entry through
// which every formula of every record is evaluated.
#pragma once

#include <string>

#include "formula/param_data.h"

// 1 and result set when the formula was accepted; 0 and result untouched when not
// (after the invalid-parameter message for an unknown word).
int kit_GetExpVal(const ParamDataArray& params, const char* formula, double& result);
int kit_ParamFormulaInterpretor(const ParamDataArray& params, const char* formula, double& result);

// 1 when every word is a number, a parameter name, a function name or "PI".
int kit_CheckParam(const ParamDataArray& params, std::string formula);

// 1 with out the upper-case formula whose parameter names are replaced by values.
int kit_ChangeParamToRealValue(const ParamDataArray& params, std::string formula, std::string& out);

// Word boundaries of substitution: the text's ends, operators, and blanks between.
bool IsNameBoundaryBefore(const std::string& text, long p);
bool IsNameBoundaryAfter(const std::string& text, long p);
