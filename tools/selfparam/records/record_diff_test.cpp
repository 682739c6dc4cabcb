#include "records/record_diff.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "support/filled_records.h"
#include "support/seg_door_fixtures.h"

namespace {

// The records' own equality, as the host knows it: operator== where a record has
// one, else every field by its own equality (texts byte for byte, numbers bit for bit).
template <class T>
bool RecordsEqual(const T& a, const T& b);
template <class T>
bool Equal(const std::vector<T>& a, const std::vector<T>& b);
template <class A, class B>
bool Equal(const std::pair<A, B>& a, const std::pair<A, B>& b);

template <class T>
bool ListsEqual(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!RecordsEqual(a[i], b[i])) return false;
    return true;
}

template <class T>
bool RecordsEqual(const T& a, const T& b) {
    if constexpr (std::is_arithmetic<T>::value || std::is_same<T, std::string>::value) {
        return record_diff::Same(a, b);
    } else if constexpr (std::is_array<T>::value) {
        for (size_t i = 0; i < std::extent<T>::value; ++i)
            if (!RecordsEqual(a[i], b[i])) return false;
        return true;
    } else if constexpr (HasOperatorEquals<T>::value && json_fields::HasFields<T>::value) {
        return a == b;
    } else if constexpr (json_fields::HasFields<T>::value) {
        bool equal = true;
        record_diff::ForEachFieldPair(a, b, [&equal](const char*, const auto& fa, const auto& fb) {
            equal = equal && RecordsEqual(fa, fb);
        });
        return equal;
    } else {
        return Equal(a, b);
    }
}
template <class T>
bool Equal(const std::vector<T>& a, const std::vector<T>& b) {
    return ListsEqual(a, b);
}
template <class A, class B>
bool Equal(const std::pair<A, B>& a, const std::pair<A, B>& b) {
    return RecordsEqual(a.first, b.first) && RecordsEqual(a.second, b.second);
}

// Every scalar and every list of a record, found again in a copy in the same order.
struct Leaf {
    enum Kind { kInt, kDouble, kFloat, kText, kList } kind;
    void* at;
    std::string path;    // only when the walk names them
    bool own;            // not within a field record that has an equality of its own
    bool firstOfRecord;  // the first leaf within such a field record
    std::function<void(int edit)>
        list;         // for a list: 0 append, 1 drop the last, 2 swap the first two
    size_t size = 0;  // of a list
};

class Leaves {
public:
    explicit Leaves(bool named) : m_named(named) {}
    std::vector<Leaf> found;

    template <class T>
    void Walk(T& record) {
        Add("", record, true);
    }

private:
    void Push(Leaf::Kind kind, void* at, const std::string& path, bool own) {
        found.push_back({kind, at, m_named ? path : "", own, m_first, nullptr, 0});
        m_first = false;
    }
    void Add(const std::string& path, int& v, bool own) { Push(Leaf::kInt, &v, path, own); }
    void Add(const std::string& path, double& v, bool own) { Push(Leaf::kDouble, &v, path, own); }
    void Add(const std::string& path, float& v, bool own) { Push(Leaf::kFloat, &v, path, own); }
    void Add(const std::string& path, std::string& v, bool own) {
        Push(Leaf::kText, &v, path, own);
    }
    template <class T>
    void Add(const std::string& path, std::vector<T>& list, bool own) {
        Push(Leaf::kList, &list, path, own);
        found.back().size = list.size();
        found.back().list = [&list](int edit) {
            if (edit == 0) list.emplace_back();
            if (edit == 1) list.pop_back();
            if (edit == 2) std::swap(list[0], list[1]);
        };
        for (size_t i = 0; i < list.size(); ++i) Add(Element(path, i), list[i], own);
    }
    template <class T, size_t N>
    void Add(const std::string& path, T (&array)[N], bool own) {
        for (size_t i = 0; i < N; ++i) Add(Element(path, i), array[i], own);
    }
    template <class A, class B>
    void Add(const std::string& path, std::pair<A, B>& pair, bool own) {
        Add(Element(path, 0), pair.first, own);
        Add(Element(path, 1), pair.second, own);
    }
    template <class T, class = std::enable_if_t<json_fields::HasFields<T>::value>>
    void Add(const std::string& path, T& record, bool own) {
        const bool nested = m_depth > 0 && HasEqualityRules<T>::value;
        if (nested && own) m_first = true;
        ++m_depth;
        auto visit = [&](const char* name, auto& field) {
            Add(m_named ? json_fields::FieldPath(path, name) : "", field, own && !nested);
        };
        record.VisitFields(visit);
        --m_depth;
    }
    std::string Element(const std::string& path, size_t i) const {
        return m_named ? json_fields::ElementPath(path, i) : "";
    }

    bool m_named;
    bool m_first = false;
    int m_depth = 0;
};

template <class T>
std::vector<Leaf> LeavesOf(T& record, bool named) {
    Leaves leaves(named);
    leaves.Walk(record);
    return leaves.found;
}

// What an edit was: its path, what was done, whether to one scalar.
struct EditMade {
    std::string path, what;
    bool scalar;
};

// Calls fn with the scalar at a leaf, as its type.
template <class Fn>
void WithScalar(const Leaf& leaf, Fn&& fn) {
    switch (leaf.kind) {
        case Leaf::kInt:
            return fn(*static_cast<int*>(leaf.at));
        case Leaf::kDouble:
            return fn(*static_cast<double*>(leaf.at));
        case Leaf::kFloat:
            return fn(*static_cast<float*>(leaf.at));
        case Leaf::kText:
            return fn(*static_cast<std::string*>(leaf.at));
        default:
            return;
    }
}

// A scalar leaf's value, kept while it is edited and put back after.
class KeptLeaf {
public:
    explicit KeptLeaf(const Leaf& leaf) : m_leaf(leaf) {
        WithScalar(leaf, [this](auto& value) { m_value = value; });
    }
    ~KeptLeaf() {
        WithScalar(m_leaf, [this](auto& value) {
            value = std::get<std::decay_t<decltype(value)>>(m_value);
        });
    }
    KeptLeaf(const KeptLeaf&) = delete;
    KeptLeaf& operator=(const KeptLeaf&) = delete;

private:
    const Leaf& m_leaf;
    std::variant<int, double, float, std::string> m_value;
};

enum class Edited { kMade, kSkipped, kNoMore };

// Makes the edit-th edit of the scalar at leaf: +1 for an integer; steps across
// every tolerance for a number; letter case, then one more letter, for a text.
Edited EditScalar(const Leaf& leaf, int edit, std::string& what) {
    static const double kDeltas[] = {1e-12, 1e-9, 5e-7, 2e-6, 5e-4, 2e-3, 1, 1000};
    switch (leaf.kind) {
        case Leaf::kInt: {
            if (edit > 0) return Edited::kNoMore;
            int& v = *static_cast<int*>(leaf.at);
            v += 1;
            what = "+1";
            return Edited::kMade;
        }
        case Leaf::kDouble:
        case Leaf::kFloat: {
            if (edit >= static_cast<int>(sizeof kDeltas / sizeof kDeltas[0]))
                return Edited::kNoMore;
            what = "+" + std::to_string(kDeltas[edit]);
            if (leaf.kind == Leaf::kDouble) {
                *static_cast<double*>(leaf.at) += kDeltas[edit];
            } else {
                float& v = *static_cast<float*>(leaf.at);
                const float before = v;
                v = static_cast<float>(v + kDeltas[edit]);
                if (record_diff::Same(before, v)) return Edited::kSkipped;  // too small for a float
            }
            return Edited::kMade;
        }
        case Leaf::kText: {
            std::string& v = *static_cast<std::string*>(leaf.at);
            if (edit == 0) {
                std::string flipped = v;
                for (char& c : flipped)
                    if (c >= 'a' && c <= 'z')
                        c = static_cast<char>(c - 32);
                    else if (c >= 'A' && c <= 'Z')
                        c = static_cast<char>(c + 32);
                if (flipped == v) return Edited::kSkipped;
                v = flipped;
                what = "letter case";
                return Edited::kMade;
            }
            if (edit == 1) {
                v += "x";
                what = "one more letter";
                return Edited::kMade;
            }
            return Edited::kNoMore;
        }
        default:
            return Edited::kNoMore;
    }
}

// The edit that changes a scalar most, to tell "equal under" from "not compared".
void EditScalarMost(const Leaf& leaf) {
    WithScalar(leaf, [](auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same<Value, std::string>::value)
            value += "x";
        else
            value += std::is_same<Value, int>::value ? 1 : 1000;
    });
}

std::string Shown(const std::vector<FieldDifference>& differences) {
    std::ostringstream out;
    for (const FieldDifference& d : differences)
        out << "  " << d.path << ": " << d.a.dump() << " -> " << d.b.dump() << " "
            << DifferenceMarkName(d.mark) << " (" << d.judge << "; " << d.why << ")\n";
    return out.str();
}

// Holds the diff against the records' own equality for one pair: the diff finds
// the edit, at its path, and sees a difference exactly when the equality does,
// from either side. Gives the differences.
template <class T>
std::vector<FieldDifference> ExpectDiffAgrees(const T& before, const T& after, const EditMade& edit,
                                              const std::string& base, size_t& checked) {
    const JsonForms forms{936};
    std::vector<FieldDifference> forward = DiffRecords(before, after, forms);
    const std::string what = base + " " + edit.path + " (" + edit.what + ")";
    EXPECT_FALSE(forward.empty()) << "the diff misses " << what;
    for (const FieldDifference& d : forward) {
        EXPECT_EQ(d.path.compare(0, edit.path.size(), edit.path), 0) << what << "\n"
                                                                     << Shown(forward);
    }
    if (edit.scalar) {
        EXPECT_EQ(forward.size(), 1u) << what << "\n" << Shown(forward);
    }
    EXPECT_EQ(AnySeen(forward), !RecordsEqual(before, after)) << what << "\n" << Shown(forward);
    const std::vector<FieldDifference> backward = DiffRecords(after, before, forms);
    EXPECT_EQ(AnySeen(backward), !RecordsEqual(after, before)) << what << ", the other way\n"
                                                               << Shown(backward);
    ++checked;
    return forward;
}

// Every edit of every leaf of base (or, with ownOnly, of the leaves outside its
// field records that have an equality of their own and the first leaf of each).
// Scalars are edited in place in a copy and put back; a third copy takes the
// largest change of a leaf, to tell a field the equality does not look at (it
// stays equal) from one it finds equal.
template <class T>
void CheckEdits(const T& base, const std::string& name, bool ownOnly, size_t& checked) {
    T named = base, before = base, after = base, most = base;
    const std::vector<Leaf> leaves = LeavesOf(named, true);
    const std::vector<Leaf> beforeLeaves = LeavesOf(before, false),
                            afterLeaves = LeavesOf(after, false),
                            mostLeaves = LeavesOf(most, false);
    for (size_t i = 0; i < leaves.size(); ++i) {
        const Leaf& leaf = leaves[i];
        if (ownOnly && !leaf.own && !leaf.firstOfRecord) continue;
        if (leaf.kind == Leaf::kList) {
            for (int edit = 0; edit < 3; ++edit) {
                if ((edit == 1 && leaf.size == 0) || (edit == 2 && leaf.size < 2)) continue;
                T listed = base;
                LeavesOf(listed, false)[i].list(edit);
                if (SameRecords(base, listed)) continue;  // two equal elements swapped
                const char* what = edit == 0 ? "append" : edit == 1 ? "drop" : "swap";
                ExpectDiffAgrees(base, listed, {leaf.path, what, false}, name, checked);
            }
            continue;
        }
        for (int edit = 0;; ++edit) {
            EditMade made{leaf.path, "", true};
            const KeptLeaf kept(afterLeaves[i]);
            const Edited edited = EditScalar(afterLeaves[i], edit, made.what);
            if (edited == Edited::kNoMore) break;
            if (edited == Edited::kSkipped) continue;
            const std::vector<FieldDifference> d =
                ExpectDiffAgrees(before, after, made, name, checked);
            // The mark tells why the equality finds no difference.
            if (d.size() != 1 || d[0].mark == DifferenceMark::kSeen) continue;
            if (d[0].why.find("as a set") != std::string::npos) continue;
            const KeptLeaf keptMost(mostLeaves[i]);
            EditScalarMost(mostLeaves[i]);
            EXPECT_EQ(d[0].mark == DifferenceMark::kNotCompared, RecordsEqual(base, most))
                << name << " " << leaf.path << " (" << made.what << ") marked "
                << DifferenceMarkName(d[0].mark);
        }
        // A double-byte character whose trail byte is a letter is never folded:
        // such texts differ for an equality without regard to case.
        if (leaf.kind == Leaf::kText) {
            const KeptLeaf keptBefore(beforeLeaves[i]), keptAfter(afterLeaves[i]);
            *static_cast<std::string*>(beforeLeaves[i].at) = "\xB0\x41";
            *static_cast<std::string*>(afterLeaves[i].at) = "\xB0\x61";
            ExpectDiffAgrees(before, after, {leaf.path, "trail byte case", true}, name, checked);
        }
        if (::testing::Test::HasFailure()) return;
    }
}

template <class T>
T Filled() {
    T record;
    Fill(record);
    return record;
}
template <>
KitDoorAsse Filled<KitDoorAsse>() {
    return FilledSegDoor().m_arrDoorAsse[0];
}

// The bases of a record: new and filled, and each of those with every integer
// outside its field records with equalities of their own at 0, 1, 2 and 3 in turn,
// so that every condition of its equality holds and fails.
template <class T>
std::vector<std::pair<std::string, T>> BasesOf() {
    std::vector<std::pair<std::string, T>> bases;
    for (const T& start : {T(), Filled<T>()}) {
        const std::string name = bases.empty() ? "new" : "filled";
        bases.push_back({name, start});
        T named = start;
        const std::vector<Leaf> leaves = LeavesOf(named, true);
        for (size_t i = 0; i < leaves.size(); ++i) {
            if (leaves[i].kind != Leaf::kInt || !leaves[i].own) continue;
            for (int value : {0, 1, 2, 3}) {
                T variant = start;
                int& at = *static_cast<int*>(LeavesOf(variant, false)[i].at);
                if (at == value) continue;
                at = value;
                bases.push_back(
                    {name + " with " + leaves[i].path + " " + std::to_string(value), variant});
            }
        }
    }
    return bases;
}

template <class T>
class RecordDiffAgrees : public ::testing::Test {};

using RecordsWithEquality =
    ::testing::Types<CabinetParamBoard, ParamPoint, PtSegProp, ParamPtWithSegProp, CDimZone,
                     CParamTexture, tagBoardEdge, ParamBoardEdgeMaterial, CabinetDoor, SegDoor,
                     CFrameDoor, CParamDrawerBody, CSelfDefParamDrDrw, CSelfDefDrDrwBoard,
                     KitDoorAsse, tagCabPartsMaterial, tagMaterialInfo, tagRGBColorInfo,
                     QuotationData, QuoAsseData, CabinetShelfData>;
TYPED_TEST_SUITE(RecordDiffAgrees, RecordsWithEquality);

// Each rule names each field of the record once, for every state of the record.
TYPED_TEST(RecordDiffAgrees, TheRulesNameEveryFieldOnce) {
    for (const auto& [name, base] : BasesOf<TypeParam>()) {
        std::vector<std::string> fields;
        TypeParam copy = base;
        auto visit = [&fields](const char* field, auto&) { fields.push_back(field); };
        copy.VisitFields(visit);
        const FieldRules rules = EqualityRules<TypeParam>::Of(base);
        std::multiset<std::string> named;
        for (const FieldRule& rule : rules.fields) named.insert(rule.field);
        EXPECT_EQ(named, std::multiset<std::string>(fields.begin(), fields.end())) << name;
    }
}

// The generated single-field edits of every record with an equality of its own,
// in every state of its conditions.
TYPED_TEST(RecordDiffAgrees, OnEverySingleFieldEdit) {
    size_t checked = 0;
    bool first = true;
    for (const auto& [name, base] : BasesOf<TypeParam>()) {
        CheckEdits(base, name, !first && name != "filled", checked);
        first = false;
        if (this->HasFailure()) break;
    }
    EXPECT_GT(checked, 0u);
}

// The unit and what it holds, whose own fields have no equality but their records'.
TEST(RecordDiffAgreesInAUnit, OnEverySingleFieldEditOfAFilledUnit) {
    CabinetSelfDefParamUnit unit = Filled<CabinetSelfDefParamUnit>();
    unit.m_arrBoard[0].m_nUcsType = 0;  // one board whose points its equality skips
    unit.m_arrDoorDiv[0].m_Door.m_arrSegDoor[1].m_nPanelType = 0;
    size_t checked = 0;
    CheckEdits(unit, "unit", false, checked);
    EXPECT_GT(checked, 1000u);
}

// Golden marks: what a reviewer reads beside each change.
TEST(RecordDiff, MarksNameTheEqualityThatJudgedAndWhy) {
    CabinetSelfDefParamUnit a = Filled<CabinetSelfDefParamUnit>(), b = a;
    a.m_arrBoard[0].m_nUcsType = 1;
    b.m_arrBoard[0].m_nUcsType = 1;
    b.m_arrBoard[0].m_ptOrigin.m_strX = "W";    // not compared: not the three-point kind
    b.m_arrBoard[1].m_strDim1 = "w";            // equal: letter case
    b.m_arrBoard[1].m_Texture.m_Ang += 0.0005;  // equal: within 0.001
    std::swap(b.m_arrBoard[1].m_arrDimCheck[0], b.m_arrBoard[1].m_arrDimCheck[1]);  // equal: a set
    b.m_arrBoard[1].m_nCode = 9;                                                    // seen
    b.m_strInfo1 = "changed";  // seen, field by field
    b.m_arrParam.pop_back();   // a parameter fewer
    const std::vector<FieldDifference> d = DiffRecords(a, b, JsonForms{936});
    const std::string shown = Shown(d);
    EXPECT_EQ(
        shown,
        "  m_strInfo1: \"i1\" -> \"changed\" seen (; )\n"
        "  m_arrParam[3]: " +
            Json(FieldsToJson(a.m_arrParam[3], JsonForms{936})).dump() +
            " -> null seen (; )\n"
            "  m_arrBoard[0].m_ptOrigin.m_strX: \"0\" -> \"W\" not compared "
            "(CabinetParamBoard::operator==; m_nUcsType is not 3)\n"
            "  m_arrBoard[1].m_nCode: 3 -> 9 seen (CabinetParamBoard::operator==; )\n"
            "  m_arrBoard[1].m_strDim1: \"W\" -> \"w\" equal (CabinetParamBoard::operator==; "
            "letter case)\n"
            "  m_arrBoard[1].m_arrDimCheck[0].m_csLeft: \"W\" -> \"\" equal (CDimZone::operator==; "
            "compared as a set: each element has an equal on the other side)\n"
            "  m_arrBoard[1].m_arrDimCheck[0].m_csOperator: \">=\" -> \"\" equal "
            "(CDimZone::operator==; "
            "compared as a set: each element has an equal on the other side)\n"
            "  m_arrBoard[1].m_arrDimCheck[0].m_csRight: \"300\" -> \"0\" equal "
            "(CDimZone::operator==; "
            "compared as a set: each element has an equal on the other side)\n"
            "  m_arrBoard[1].m_arrDimCheck[1].m_csLeft: \"\" -> \"W\" equal (CDimZone::operator==; "
            "compared as a set: each element has an equal on the other side)\n"
            "  m_arrBoard[1].m_arrDimCheck[1].m_csOperator: \"\" -> \">=\" equal "
            "(CDimZone::operator==; "
            "compared as a set: each element has an equal on the other side)\n"
            "  m_arrBoard[1].m_arrDimCheck[1].m_csRight: \"0\" -> \"300\" equal "
            "(CDimZone::operator==; "
            "compared as a set: each element has an equal on the other side)\n"
            "  m_arrBoard[1].m_Texture.m_Ang: 45.0 -> 45.0005 equal (CParamTexture::operator==; "
            "within the tolerance)\n");
    EXPECT_TRUE(SameRecords(a, a));
    EXPECT_FALSE(SameRecords(a, b));
}

}  // namespace
