// Numbers given as arguments (on the command line or in a query): a whole
// argument is one decimal number, nothing before or after it.
#pragma once

#include <string>
#include <vector>

// "" and the value, or why the text is no number ("is not a decimal number",
// "is beyond the range of a double") with value untouched.
std::string ReadNumberArgument(const std::string& text, double& value);
// The numbers of a comma-separated list (none for an empty text); a UsageError
// naming the option, the list and the item that is no number.
std::vector<double> ReadNumberList(const std::string& option, const std::string& text);
