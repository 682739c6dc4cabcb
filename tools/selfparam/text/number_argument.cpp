#include "text/number_argument.h"

#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <cmath>

#include "frame/platform/decimal.h"
#include "text/tool_error.h"

std::string ReadNumberArgument(const std::string& text, double& value) {
    size_t used = 0;
    const double number = text.empty() ? 0.0 : ReadDecimal(text, &used);
    // The reading skips every blank it begins with (a line break too); a whole
    // argument begins with its number.
    const bool blankFirst =
        !text.empty() && std::string(" \t\r\n\v\f").find(text[0]) != std::string::npos;
    if (text.empty() || blankFirst || used != text.size()) return "is not a decimal number";
    // The module's reading clamps an overflow to the largest double; the C library's
    // tells it apart (in the C locale, whatever the process has set).
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    errno = 0;
    const double exact = strtod_l(text.c_str(), nullptr, c);
    if (errno == ERANGE && std::isinf(exact)) return "is beyond the range of a double";
    value = number;
    return "";
}

std::vector<double> ReadNumberList(const std::string& option, const std::string& text) {
    std::vector<double> values;
    if (text.empty()) return values;
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        const std::string item =
            text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        double value = 0.0;
        const std::string problem = ReadNumberArgument(item, value);
        if (!problem.empty()) throw UsageError(option + " " + text + ": '" + item + "' " + problem);
        values.push_back(value);
        if (comma == std::string::npos) return values;
        from = comma + 1;
    }
}
