#include "review/library_diff.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "frame/archive_fields.h"
#include "frame/platform/archive.h"
#include "frame/platform/text.h"
#include "review/library_folder.h"
#include "store/store_edits.h"
#include "store/store_path.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "text/tool_text.h"

namespace {

const char kServerPrefix[] = "db:";
constexpr size_t kLongestValueShown = 200;

// One library of the diff: a store read whole, or a folder whose unit files are
// read as far as the other side makes that needed.
struct Side {
    std::string given, shown;
    bool folder = false;
    StorePath store;
    FolderIndex index;                    // of a folder: its own fields, each unit's file
    CabinetSelfDefParamUnitLib library;   // of a store: all of it
    std::vector<std::string> fileOfUnit;  // each unit's file, as the library's order
    std::map<std::string, std::vector<CabinetSelfDefParamUnit>> files;  // a folder's files read
    std::vector<const CabinetSelfDefParamUnit*> compared;               // in the library's order
};

bool IsFolderPath(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// What a command-line argument names; a folder's index is read now (it tells the
// code page), a store later, once the code page is known.
Side Classify(const std::string& given) {
    Side side;
    side.given = side.shown = given;
    if (given.compare(0, sizeof kServerPrefix - 1, kServerPrefix) == 0) {
        side.store = ResolveStore(given);
    } else if (IsLibraryFolder(given)) {
        side.folder = true;
        side.index = ReadFolderIndex(given);
        side.fileOfUnit = side.index.fileOfUnit;
    } else if (IsFolderPath(given)) {
        StoreChoice choice;
        choice.kitdat = given;
        side.store = ChosenStore(choice);
    } else {
        side.store = ResolveStore(given.find('/') == std::string::npos ? "./" + given : given);
    }
    return side;
}

void LoadStore(Side& side) {
    CabinetSelfDefParamUnitLib read = ReadStore(side.store);  // assigning a library copies it
    side.library.m_arrText.swap(read.m_arrText);
    side.library.m_arrParamUnit.swap(read.m_arrParamUnit);
    side.shown = side.store.Shown();
    for (const CabinetSelfDefParamUnit& unit : side.library.m_arrParamUnit)
        side.compared.push_back(&unit);
}

// What tells a unit in the order: its file between two folders, else its name
// (without regard to case; every unit is compared then).
std::vector<std::string> OrderKeys(const Side& side, bool files) {
    if (files) return side.fileOfUnit;
    std::vector<std::string> keys;
    for (const CabinetSelfDefParamUnit* unit : side.compared)
        keys.push_back(MakeUpperMultibyte(unit->m_strName));
    return keys;
}

bool PlainFileText(const std::string& path, std::string& text) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ReadWholeFile(path, text);
}

// Reads the unit files of a folder that are not among same, and lists its units
// from those files for comparing.
void ReadFolderUnits(Side& side, const std::set<std::string>& same, int codePage) {
    std::map<std::string, size_t> taken;
    for (const std::string& path : side.fileOfUnit) {
        if (same.count(path)) continue;
        auto found = side.files.find(path);
        if (found == side.files.end())
            found = side.files.emplace(path, ReadUnitFile(side.given, path, codePage)).first;
        const size_t at = taken[path]++;
        if (at >= found->second.size())
            throw Failure(side.given + "/" + kLibraryFolderIndex + " lists " + path +
                          " more often than it holds units");
        side.compared.push_back(&found->second[at]);
    }
}

// The unit files of two folders that hold the same bytes on both sides.
std::set<std::string> SameFiles(const Side& a, const Side& b) {
    const std::set<std::string> inA(a.fileOfUnit.begin(), a.fileOfUnit.end());
    const std::set<std::string> inB(b.fileOfUnit.begin(), b.fileOfUnit.end());
    std::set<std::string> same;
    std::string textA, textB;
    for (const std::string& path : inA)
        if (inB.count(path) && PlainFileText(a.given + "/" + path, textA) &&
            PlainFileText(b.given + "/" + path, textB) && textA == textB)
            same.insert(path);
    return same;
}

// Whether the units both sides hold (by their keys, the n-th of a key with its n-th)
// stand in another order.
bool OrderChanged(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    auto keys = [](const std::vector<std::string>& files) {
        std::vector<std::pair<std::string, size_t>> keyed;
        std::map<std::string, size_t> seen;
        for (const std::string& file : files) keyed.push_back({file, seen[file]++});
        return keyed;
    };
    std::vector<std::pair<std::string, size_t>> inA = keys(a), inB = keys(b);
    const std::set<std::pair<std::string, size_t>> setA(inA.begin(), inA.end()),
        setB(inB.begin(), inB.end());
    inA.erase(std::remove_if(inA.begin(), inA.end(), [&](const auto& k) { return !setB.count(k); }),
              inA.end());
    inB.erase(std::remove_if(inB.begin(), inB.end(), [&](const auto& k) { return !setA.count(k); }),
              inB.end());
    return inA != inB;
}

UnitName NameOf(const CabinetSelfDefParamUnit& unit) { return {unit.m_strFolder, unit.m_strName}; }

// The unit without its name and folder, as archive bytes: units of the same bytes
// are looked at for a rename.
std::string ContentKey(const CabinetSelfDefParamUnit& unit) {
    CabinetSelfDefParamUnit copy = unit;
    copy.m_strName.clear();
    copy.m_strFolder.clear();
    CMemFile file;
    {
        CArchive ar(file, CArchive::store);
        copy.Serialize(ar);
        ar.Flush();
    }
    const std::vector<uint8_t> bytes = file.TakeBytes();
    return std::string(bytes.begin(), bytes.end());
}

bool SameButNamed(const CabinetSelfDefParamUnit& a, const CabinetSelfDefParamUnit& b) {
    CabinetSelfDefParamUnit renamed = b;
    renamed.m_strName = a.m_strName;
    renamed.m_strFolder = a.m_strFolder;
    return SameRecords(a, renamed);
}

void Compare(Side& a, Side& b, LibraryDiff& diff) {
    const JsonForms forms{diff.codePage};
    std::unordered_map<std::string, std::vector<size_t>> ofName;  // b's units by folded name
    for (size_t i = b.compared.size(); i-- > 0;)
        ofName[MakeUpperMultibyte(b.compared[i]->m_strName)].push_back(i);
    std::vector<const CabinetSelfDefParamUnit*> removed;
    std::vector<bool> matched(b.compared.size(), false);
    for (const CabinetSelfDefParamUnit* unit : a.compared) {
        std::vector<size_t>& same = ofName[MakeUpperMultibyte(unit->m_strName)];
        if (same.empty()) {
            removed.push_back(unit);
            continue;
        }
        const CabinetSelfDefParamUnit& other = *b.compared[same.back()];
        matched[same.back()] = true;
        same.pop_back();
        if (!SameRecords(*unit, other))
            diff.changed.push_back({NameOf(*unit), DiffRecords(*unit, other, forms)});
    }
    // A unit only in a and one only in b of the same content: a rename.
    std::unordered_map<std::string, std::vector<size_t>> added;
    std::vector<const CabinetSelfDefParamUnit*> onlyB;
    for (size_t i = 0; i < b.compared.size(); ++i)
        if (!matched[i]) onlyB.push_back(b.compared[i]);
    std::vector<bool> renamedB(onlyB.size(), false);
    if (!removed.empty())
        for (size_t i = onlyB.size(); i-- > 0;) added[ContentKey(*onlyB[i])].push_back(i);
    for (const CabinetSelfDefParamUnit* unit : removed) {
        std::vector<size_t>* same = nullptr;
        if (!added.empty()) {
            const auto found = added.find(ContentKey(*unit));
            if (found != added.end()) same = &found->second;
        }
        bool renamed = false;
        for (size_t k = same ? same->size() : 0; k-- > 0 && !renamed;) {
            const size_t at = (*same)[k];
            if (renamedB[at] || !SameButNamed(*unit, *onlyB[at])) continue;
            renamedB[at] = renamed = true;
            diff.renamed.push_back({NameOf(*unit), NameOf(*onlyB[at])});
        }
        if (!renamed) diff.removed.push_back(NameOf(*unit));
    }
    for (size_t i = 0; i < onlyB.size(); ++i)
        if (!renamedB[i]) diff.added.push_back(NameOf(*onlyB[i]));
    // The libraries' own fields, their units aside.
    CabinetSelfDefParamUnitLib& libA = a.folder ? a.index.library : a.library;
    CabinetSelfDefParamUnitLib& libB = b.folder ? b.index.library : b.library;
    std::vector<CabinetSelfDefParamUnit> unitsA, unitsB;
    unitsA.swap(libA.m_arrParamUnit);
    unitsB.swap(libB.m_arrParamUnit);
    diff.library = DiffRecords(libA, libB, forms);
    unitsA.swap(libA.m_arrParamUnit);
    unitsB.swap(libB.m_arrParamUnit);
    const bool files = a.folder && b.folder;
    diff.orderChanged = OrderChanged(OrderKeys(a, files), OrderKeys(b, files));
}

std::string Shown(const UnitName& unit) {
    return ForPeople(unit.folder) + "/" + ForPeople(unit.name);
}

std::string ValueText(const Json& value) {
    if (value.is_null()) return "(none)";
    std::string text = value.dump();
    if (text.size() > kLongestValueShown) {
        size_t cut = kLongestValueShown;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;  // whole characters
        text = text.substr(0, cut) + "...";
    }
    return text;
}

std::string MarkText(const FieldDifference& d) {
    const std::string why = d.why.empty() ? "" : " (" + d.why + ")";
    switch (d.mark) {
        case DifferenceMark::kEqualUnder:
            return "equal under " + d.judge + why;
        case DifferenceMark::kNotCompared:
            return "not compared by " + d.judge + why;
        default:
            return d.judge.empty() ? "seen (field by field)" : "seen by " + d.judge;
    }
}

void DifferenceLines(const std::vector<FieldDifference>& differences, std::string& text) {
    for (const FieldDifference& d : differences)
        text += "  " + d.path + ": " + ValueText(d.a) + " -> " + ValueText(d.b) + "  " +
                MarkText(d) + "\n";
}

Json NameJson(const UnitName& unit, const JsonForms& forms) {
    Json name = Json::object();
    name["folder"] = forms.Text(unit.folder);
    name["name"] = forms.Text(unit.name);
    return name;
}

Json DifferencesJson(const std::vector<FieldDifference>& differences) {
    Json list = Json::array();
    for (const FieldDifference& d : differences) {
        Json item = Json::object();
        item["path"] = d.path;
        item["a"] = d.a;
        item["b"] = d.b;
        item["mark"] = DifferenceMarkName(d.mark);
        item["by"] = d.judge;
        item["why"] = d.why;
        list.push_back(std::move(item));
    }
    return list;
}

}  // namespace

bool LibraryDiff::Any() const {
    return !added.empty() || !removed.empty() || !renamed.empty() || !changed.empty() ||
           !library.empty() || orderChanged;
}

bool LibraryDiff::AnySeen() const {
    if (!added.empty() || !removed.empty() || !renamed.empty() || orderChanged ||
        ::AnySeen(library))
        return true;
    return std::any_of(changed.begin(), changed.end(),
                       [](const ChangedUnit& unit) { return ::AnySeen(unit.differences); });
}

LibraryDiff DiffLibraries(const std::string& a, const std::string& b, int codePage) {
    Side sideA = Classify(a), sideB = Classify(b);
    for (const Side* side : {&sideA, &sideB}) {
        if (!side->folder) continue;
        if (codePage && side->index.codePage != codePage)
            throw Failure(side->given + " holds texts of code page " +
                          std::to_string(side->index.codePage) + ", not " +
                          std::to_string(codePage));
        codePage = side->index.codePage;
    }
    if (!codePage) codePage = GetActiveCodePage();
    SetActiveCodePage(codePage);
    LibraryDiff diff;
    diff.codePage = codePage;
    for (Side* side : {&sideA, &sideB})
        if (!side->folder) LoadStore(*side);
    const std::set<std::string> same =
        sideA.folder && sideB.folder ? SameFiles(sideA, sideB) : std::set<std::string>();
    for (Side* side : {&sideA, &sideB})
        if (side->folder) ReadFolderUnits(*side, same, codePage);
    diff.a = sideA.shown;
    diff.b = sideB.shown;
    Compare(sideA, sideB, diff);
    return diff;
}

std::string LibraryDiffText(const LibraryDiff& diff) {
    if (!diff.Any()) return "";
    std::string text = "--- " + diff.a + "\n+++ " + diff.b + "\n";
    for (const UnitName& unit : diff.removed) text += "removed " + Shown(unit) + "\n";
    for (const UnitName& unit : diff.added) text += "added " + Shown(unit) + "\n";
    for (const auto& [from, to] : diff.renamed)
        text += "renamed " + Shown(from) + " -> " + Shown(to) + "\n";
    size_t fields = 0;
    for (const ChangedUnit& unit : diff.changed) {
        text += "changed " + Shown(unit.unit) + "\n";
        DifferenceLines(unit.differences, text);
        fields += unit.differences.size();
    }
    if (!diff.library.empty()) {
        text += "library\n";
        DifferenceLines(diff.library, text);
    }
    if (diff.orderChanged) text += "the units stand in another order\n";
    text += Counted(diff.added.size(), "unit") + " added, " + std::to_string(diff.removed.size()) +
            " removed, " + std::to_string(diff.renamed.size()) + " renamed, " +
            std::to_string(diff.changed.size()) + " changed (" + Counted(fields, "field") + "); " +
            (diff.AnySeen() ? "the records' equality sees a difference"
                            : "the records' equality sees none of the differences") +
            "\n";
    return text;
}

Json LibraryDiffJson(const LibraryDiff& diff) {
    const JsonForms forms{diff.codePage};
    Json json = Json::object();
    json["a"] = diff.a;
    json["b"] = diff.b;
    json["codePage"] = diff.codePage;
    auto names = [&forms](const std::vector<UnitName>& units) {
        Json list = Json::array();
        for (const UnitName& unit : units) list.push_back(NameJson(unit, forms));
        return list;
    };
    json["added"] = names(diff.added);
    json["removed"] = names(diff.removed);
    Json& renamed = json["renamed"] = Json::array();
    for (const auto& [from, to] : diff.renamed) {
        Json pair = Json::object();
        pair["from"] = NameJson(from, forms);
        pair["to"] = NameJson(to, forms);
        renamed.push_back(std::move(pair));
    }
    Json& changed = json["changed"] = Json::array();
    for (const ChangedUnit& unit : diff.changed) {
        Json item = NameJson(unit.unit, forms);
        item["differences"] = DifferencesJson(unit.differences);
        changed.push_back(std::move(item));
    }
    json["library"] = DifferencesJson(diff.library);
    json["orderChanged"] = diff.orderChanged;
    json["seenByRecords"] = diff.AnySeen();
    return json;
}
