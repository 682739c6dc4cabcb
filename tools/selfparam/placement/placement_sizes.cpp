#include "placement/placement_sizes.h"

#include "frame/platform/text.h"
#include "text/code_page.h"
#include "text/number_argument.h"
#include "text/tool_error.h"
#include "text/tool_text.h"
#include "units/param_unit.h"

const SizeSource kCommandLineSizes = {"--size", "--extra", "--set "};
const SizeSource kQuerySizes = {"size", "extra", ""};

namespace {

NamedSize ReadNamedSize(const std::string& pair, const std::string& before) {
    const size_t equals = pair.find('=');
    const std::string shown = before + pair;
    if (equals == std::string::npos) throw UsageError(shown + ": expected NAME=VALUE");
    if (equals == 0) throw UsageError(shown + ": no parameter's name before '='");
    NamedSize named;
    named.name = pair.substr(0, equals);
    named.given = pair;
    const std::string value = pair.substr(equals + 1);
    const std::string problem = ReadNumberArgument(value, named.value);
    if (!problem.empty()) throw UsageError(shown + ": '" + value + "' " + problem);
    return named;
}

// The values of every parameter of a unit and where each given one came from.
class Values {
public:
    Values(const CabinetSelfDefParamUnit& unit, const std::string& shown)
        : m_params(unit.m_arrParam), m_shown(shown), m_from(unit.m_arrParam.size()) {
        for (const ParamData& p : m_params) m_values.push_back(p.m_dValue);
    }

    // The value for the parameter at position, given as from.
    void Give(size_t position, double value, const std::string& from, bool byName) {
        const ParamData& p = m_params[position];
        const std::string name = ForPeople(p.m_strName);
        if (p.IsInnerRelativeParam())
            throw UsageError(
                from + ": " + (byName ? "" : "the value " + NumberText(value) + " is for ") + name +
                (byName ? " is" : ",") + " a relative parameter, which follows its formula " +
                ForPeople(p.m_strRelFormula));
        if (!m_from[position].empty())
            throw UsageError(from + ": " + name + " is given twice (by " + m_from[position] +
                             " too)");
        if (position < 3 && !(value > 0))
            throw UsageError(from + ": " + name + " must be above 0 (" + NumberText(value) +
                             " given)");
        m_from[position] = from;
        m_values[position] = value;
    }

    // The position of the parameter of that name (in the active code page).
    size_t Find(const std::string& name, const std::string& from) const {
        for (size_t i = 0; i < m_params.size(); ++i)
            if (EqualNoCase(m_params[i].m_strName, name)) return i;
        std::string names;
        for (const ParamData& p : m_params)
            names += (names.empty() ? "" : ", ") + ForPeople(p.m_strName);
        throw UsageError(from + ": unit '" + m_shown + "' has no parameter '" + ForPeople(name) +
                         "' (its parameters: " + (names.empty() ? "none" : names) + ")");
    }

    PlacementSizes Sizes() const {
        PlacementSizes sizes;
        sizes.size.assign(m_values.begin(), m_values.begin() + 3);
        sizes.extras.assign(m_values.begin() + 3, m_values.end());
        return sizes;
    }

private:
    const ParamDataArray& m_params;
    const std::string& m_shown;
    std::vector<std::string> m_from;  // empty where not given
    std::vector<double> m_values;
};

}  // namespace

GivenSizes ParseSizes(const SizeTexts& texts, const SizeSource& source) {
    GivenSizes sizes;
    sizes.size = ReadNumberList(source.size, texts.size);
    if (sizes.size.size() > 3)
        throw UsageError(source.size + " " + texts.size + ": at most three sizes, W,D,H");
    sizes.extras = ReadNumberList(source.extra, texts.extra);
    for (const std::string& pair : texts.sets)
        sizes.named.push_back(ReadNamedSize(pair, source.set));
    return sizes;
}

PlacementSizes ResolveSizes(const CabinetSelfDefParamUnit& unit, const GivenSizes& given,
                            const std::string& shown, const SizeSource& source) {
    const size_t count = unit.m_arrParam.size();
    const bool any = !given.size.empty() || !given.extras.empty() || !given.named.empty();
    if (count < 3) {
        if (any)
            throw UsageError("unit '" + shown +
                             "' has fewer than three parameters (W, D, H), so it takes no values");
        return PlacementSizes();
    }
    if (given.extras.size() > count - 3)
        throw UsageError(source.extra + ": unit '" + shown + "' has " + std::to_string(count - 3) +
                         " parameters after W, D, H");
    Values values(unit, shown);
    auto listed = [](const std::string& option, const std::vector<double>& list) {
        std::string text;
        for (double v : list) text += (text.empty() ? "" : ",") + NumberText(v);
        return option + " " + text;
    };
    for (size_t i = 0; i < given.size.size(); ++i)
        values.Give(i, given.size[i], listed(source.size, given.size), false);
    for (size_t i = 0; i < given.extras.size(); ++i)
        values.Give(3 + i, given.extras[i], listed(source.extra, given.extras), false);
    for (const NamedSize& named : given.named) {
        const std::string from = source.set + named.given;
        values.Give(values.Find(ToCodePage(named.name, from), from), named.value, from, true);
    }
    return values.Sizes();
}
