// The differences of two records of one type, field by field (walked through their
// field lists, VisitFields), each with both values in the JSON form of the field
// and marked by what the records' own equality makes of it (record_equality.h):
// seen by it, equal under it (letter case, a tolerance, the order of a list it
// compares as a set) or not compared by it. Every difference is listed, whatever
// its mark; values that are the same (texts byte for byte, numbers bit for bit)
// are no difference, even a NaN that an equality with a tolerance calls unequal to
// itself.
//
// A field is judged by the nearest record around it that has an equality of its
// own, as if every other field were the same, its conditions read from side a (the
// side the equality is called on). A record without an equality of its own (the
// unit, a door division) is the same when every field is: a difference there is
// seen, and its judge is "".
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/list_compare.h"
#include "frame/platform/text.h"
#include "records/record_equality.h"
#include "text/json_fields.h"

enum class DifferenceMark { kSeen, kEqualUnder, kNotCompared };
// "seen", "equal", "not compared": the names the diff shows.
const char* DifferenceMarkName(DifferenceMark mark);

struct FieldDifference {
    std::string path;  // "m_arrBoard[3].m_strDim1", as json_fields names fields
    Json a, b;         // the values; null on the side a list element is missing from
    DifferenceMark mark = DifferenceMark::kSeen;
    std::string
        judge;  // the equality that judged it ("CabinetParamBoard::operator=="), "" field by field
    std::string why;  // for equal and not compared: "letter case", "m_nUcsType is not 3", ...
};

namespace record_diff {

using json_fields::ForEachFieldPair;
using json_fields::Same;

// What the records around a field make of every difference within it.
struct Context {
    DifferenceMark cap = DifferenceMark::kSeen;  // equal: a list equal as a set; not compared
    std::string judge;
    const char* why = nullptr;  // the reason of the cap
};

class Walker {
public:
    Walker(const JsonForms& forms, std::vector<FieldDifference>& out)
        : m_forms(forms), m_out(out) {}

    template <class T>
    void Field(const std::string& path, const T& a, const T& b, const FieldRule& rule,
               const Context& context) {
        if (Same(a, b)) return;
        Walk(path, a, b, rule, context);
    }

private:
    template <class T>
    Json Value(const T& value) {
        return json_fields::Write(const_cast<T&>(value), m_forms);
    }

    void Leaf(const std::string& path, Json a, Json b, DifferenceMark mark, const char* why,
              const Context& context) {
        if (context.cap == DifferenceMark::kNotCompared) {
            mark = DifferenceMark::kNotCompared;
            why = context.why;
        } else if (context.cap == DifferenceMark::kEqualUnder && mark == DifferenceMark::kSeen) {
            mark = DifferenceMark::kEqualUnder;
            why = context.why;
        }
        m_out.push_back({path, std::move(a), std::move(b), mark, context.judge, why ? why : ""});
    }

    // A scalar's mark under its rule.
    static DifferenceMark NumberMark(double a, double b, const FieldRule& rule, const char*& why) {
        const double gap = std::fabs(a - b);
        if ((rule.comparison == FieldComparison::kWithin && gap < rule.tolerance) ||
            (rule.comparison == FieldComparison::kWithinOrAt && gap <= rule.tolerance)) {
            why = rule.comparison == FieldComparison::kWithin ? "within the tolerance"
                                                              : "within or at the tolerance";
            return DifferenceMark::kEqualUnder;
        }
        return DifferenceMark::kSeen;
    }
    static DifferenceMark RuleMark(const FieldRule& rule, const char*& why) {
        if (rule.comparison != FieldComparison::kNotCompared) return DifferenceMark::kSeen;
        why = rule.when;
        return DifferenceMark::kNotCompared;
    }

    void Walk(const std::string& path, int a, int b, const FieldRule& rule,
              const Context& context) {
        const char* why = nullptr;
        const DifferenceMark mark = RuleMark(rule, why);
        Leaf(path, a, b, mark, why, context);
    }
    template <class Real, class = std::enable_if_t<std::is_floating_point<Real>::value>>
    void Walk(const std::string& path, Real a, Real b, const FieldRule& rule,
              const Context& context) {
        const char* why = nullptr;
        DifferenceMark mark = RuleMark(rule, why);
        if (mark == DifferenceMark::kSeen) mark = NumberMark(a, b, rule, why);
        Leaf(path, Value(a), Value(b), mark, why, context);
    }
    void Walk(const std::string& path, const std::string& a, const std::string& b,
              const FieldRule& rule, const Context& context) {
        const char* why = nullptr;
        DifferenceMark mark = RuleMark(rule, why);
        if (mark == DifferenceMark::kSeen && rule.comparison == FieldComparison::kNoCase &&
            EqualNoCase(a, b)) {
            mark = DifferenceMark::kEqualUnder;
            why = "letter case";
        }
        Leaf(path, Value(a), Value(b), mark, why, context);
    }

    template <class T, class = std::enable_if_t<json_fields::HasFields<T>::value>>
    void Walk(const std::string& path, const T& a, const T& b, const FieldRule& rule,
              const Context& context) {
        static_assert(!HasOperatorEquals<T>::value || HasEqualityRules<T>::value,
                      "a record with an operator== needs its rules in record_equality.cpp");
        Context inner = context;
        FieldRules rules;
        bool ruled = false;
        if (rule.comparison == FieldComparison::kNotCompared) {
            if (inner.cap != DifferenceMark::kNotCompared) {
                inner.cap = DifferenceMark::kNotCompared;
                inner.why = rule.when;
            }
        } else if (rule.comparison == FieldComparison::kByRule) {
            rules = rule.rules(&a);
            ruled = true;
        } else if constexpr (HasEqualityRules<T>::value) {
            rules = EqualityRules<T>::Of(a);
            ruled = true;
            inner.judge = rules.judge;
        }
        ForEachFieldPair(a, b, [&](const char* name, const auto& fa, const auto& fb) {
            const FieldRule* found = ruled ? rules.Find(name) : nullptr;
            if (ruled && !found)
                throw std::logic_error(std::string(rules.judge) + " has no rule for " + name);
            const FieldRule own{name, FieldComparison::kOwn};
            Field(json_fields::FieldPath(path, name), fa, fb, found ? *found : own, inner);
        });
    }

    // The rule of each element of a list or array under the list's rule.
    static FieldRule ElementRule(const FieldRule& rule) {
        FieldRule element = rule;
        if (rule.comparison == FieldComparison::kAsSet) element.comparison = FieldComparison::kOwn;
        return element;
    }

    template <class T>
    void Walk(const std::string& path, const std::vector<T>& a, const std::vector<T>& b,
              const FieldRule& rule, const Context& context) {
        Context inner = context;
        if constexpr (HasOperatorEquals<T>::value) {
            if (rule.comparison == FieldComparison::kAsSet && inner.cap == DifferenceMark::kSeen &&
                EachFoundIn(a, b)) {
                inner.cap = DifferenceMark::kEqualUnder;
                inner.why = "compared as a set: each element has an equal on the other side";
            }
        }
        const FieldRule element = ElementRule(rule);
        const size_t common = std::min(a.size(), b.size());
        for (size_t i = 0; i < common; ++i)
            Field(json_fields::ElementPath(path, i), a[i], b[i], element, inner);
        const char* why = nullptr;
        const DifferenceMark mark = RuleMark(rule, why);
        for (size_t i = common; i < a.size(); ++i)
            Leaf(json_fields::ElementPath(path, i), Value(a[i]), Json(), mark, why, inner);
        for (size_t i = common; i < b.size(); ++i)
            Leaf(json_fields::ElementPath(path, i), Json(), Value(b[i]), mark, why, inner);
    }
    template <class T, size_t N>
    void Walk(const std::string& path, const T (&a)[N], const T (&b)[N], const FieldRule& rule,
              const Context& context) {
        for (size_t i = 0; i < N; ++i)
            Field(json_fields::ElementPath(path, i), a[i], b[i], ElementRule(rule), context);
    }
    template <class A, class B>
    void Walk(const std::string& path, const std::pair<A, B>& a, const std::pair<A, B>& b,
              const FieldRule& rule, const Context& context) {
        Field(json_fields::ElementPath(path, 0), a.first, b.first, rule, context);
        Field(json_fields::ElementPath(path, 1), a.second, b.second, rule, context);
    }

    const JsonForms& m_forms;
    std::vector<FieldDifference>& m_out;
};

}  // namespace record_diff

// Whether two records are the same in every field (texts byte for byte, numbers bit
// for bit): no difference to list.
template <class T>
bool SameRecords(const T& a, const T& b) {
    return record_diff::Same(a, b);
}

// Every difference of b from a, in field order, texts shown in the code page of forms.
template <class T>
std::vector<FieldDifference> DiffRecords(const T& a, const T& b, const JsonForms& forms) {
    std::vector<FieldDifference> differences;
    record_diff::Walker(forms, differences)
        .Field("", a, b, FieldRule{"", FieldComparison::kOwn}, {});
    return differences;
}

// Whether the records' own equality sees any of the differences.
bool AnySeen(const std::vector<FieldDifference>& differences);
