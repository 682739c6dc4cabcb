#include "review/library_folder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "frame/platform/text.h"
#include "records/record_document.h"
#include "review/file_names.h"
#include "text/json_fields.h"
#include "text/json_lines.h"
#include "text/json_record_reader.h"
#include "text/parallel_work.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "text/tool_text.h"

namespace {

const char kUnitClass[] = "CabinetSelfDefParamUnit";
const char kUnitsKey[] = "units";
const char kVersionKey[] = "version";
const char kUnitsField[] = "m_arrParamUnit";
const char kJson[] = ".json";
constexpr size_t kLongestFileName = 255;
constexpr size_t kMistakesShown = 100;

// The mistakes found in a folder's files, each "FILE:LINE: PATH: problem".
class Mistakes {
public:
    void Add(const std::string& file, size_t line, const std::string& path,
             const std::string& problem) {
        m_lines.push_back(file + ":" + std::to_string(line) + ": " +
                          (path.empty() ? "" : path + ": ") + problem);
    }
    bool Any() const { return !m_lines.empty(); }
    void Add(const Mistakes& more) {
        m_lines.insert(m_lines.end(), more.m_lines.begin(), more.m_lines.end());
    }
    // A Failure naming the place, then each mistake on a line of its own.
    [[noreturn]] void Raise(const std::string& place) const {
        std::string message = place + ": " + Counted(m_lines.size(), "mistake");
        for (size_t i = 0; i < m_lines.size() && i < kMistakesShown; ++i)
            message += "\n  " + m_lines[i];
        if (m_lines.size() > kMistakesShown)
            message += "\n  and " + std::to_string(m_lines.size() - kMistakesShown) + " more";
        throw Failure(message);
    }

private:
    std::vector<std::string> m_lines;
};

enum class Entry { kMissing, kFile, kFolder, kOther };  // other: a link, a device, ...

Entry EntryAt(const std::string& path) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) return Entry::kMissing;
    if (S_ISREG(info.st_mode)) return Entry::kFile;
    return S_ISDIR(info.st_mode) ? Entry::kFolder : Entry::kOther;
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

struct FolderEntry {
    std::string name;
    Entry entry;
    bool operator<(const FolderEntry& other) const { return name < other.name; }
};

// The entries of a folder, dot files left out, in the order of their names, each as
// lstat tells it (the folder's listing mostly tells it without asking).
std::vector<FolderEntry> EntriesIn(const std::string& folder) {
    std::vector<FolderEntry> entries;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* found = readdir(dir)) {
            if (found->d_name[0] == '.') continue;
            const Entry entry = found->d_type == DT_REG   ? Entry::kFile
                                : found->d_type == DT_DIR ? Entry::kFolder
                                : found->d_type == DT_UNKNOWN
                                    ? EntryAt(folder + "/" + found->d_name)
                                    : Entry::kOther;
            entries.push_back({found->d_name, entry});
        }
        closedir(dir);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool EndsWith(const std::string& text, const char* end) {
    const size_t n = std::strlen(end);
    return text.size() >= n && text.compare(text.size() - n, n, end) == 0;
}

// Whether a path from library.json names a place where a unit file may lie,
// FOLDER/NAME.json inside the folder.
bool IsUnitFilePath(const std::string& path) {
    const size_t slash = path.find('/');
    if (slash == std::string::npos || path.find('/', slash + 1) != std::string::npos) return false;
    const std::string folder = path.substr(0, slash), name = path.substr(slash + 1);
    return !folder.empty() && folder[0] != '.' && name.size() > std::strlen(kJson) &&
           name[0] != '.' && EndsWith(name, kJson) && path.find('\0') == std::string::npos;
}

// What nlohmann says of a text that is no JSON, without its place (the line is
// given as the mistake's own).
std::string ParseProblem(const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    const size_t column = what.find("column ");
    const size_t colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
    if (colon != std::string::npos) return what.substr(colon + 2);
    const size_t bracket = what.find("] ");
    return bracket == std::string::npos ? what : what.substr(bracket + 2);
}

// A file's text as JSON; false when it is none. Keys given twice are mistakes too.
bool ParseJson(const std::string& file, const std::string& text, Json& document,
               Mistakes& mistakes) {
    try {
        document = Json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        mistakes.Add(file, LineOfOffset(text, e.byte > 0 ? e.byte - 1 : 0), "",
                     "not JSON: " + ParseProblem(e));
        return false;
    }
    for (const DuplicateKey& key : DuplicateJsonKeys(text))
        mistakes.Add(file, key.line, key.path,
                     "given twice (a parser would keep one of them unseen)");
    return true;
}

// Reads fields into a record, each field that does not fit a mistake at its line.
template <class Record>
void ReadFields(const std::string& file, const std::string& text, const Json& fields,
                const std::string& path, Record& record, int codePage, Mistakes& mistakes) {
    std::vector<JsonFieldError> errors;
    JsonForms forms{codePage};
    forms.errors = &errors;
    try {
        FieldsFromJson(fields, record, forms);
    } catch (const JsonFieldError& e) {  // the record itself is no object
        errors.push_back(e);
    } catch (const nlohmann::json::exception& e) {
        errors.emplace_back("", e.what());
    }
    for (const JsonFieldError& e : errors) {
        const std::string at = e.Path().empty() ? path : path + "." + e.Path();
        mistakes.Add(file, LineOfJsonPath(text, at), at, e.Problem());
    }
}

// The code page a document names: false after a mistake when it is no known one.
bool DocumentCodePage(const std::string& file, const std::string& text, const Json& value,
                      int& codePage, Mistakes& mistakes) {
    try {
        codePage = IntFromJson(value, kDocumentCodePageKey);
    } catch (const JsonFieldError& e) {
        mistakes.Add(file, LineOfJsonPath(text, kDocumentCodePageKey), kDocumentCodePageKey,
                     e.Problem());
        return false;
    }
    if (IsKnownCodePage(codePage)) return true;
    mistakes.Add(file, LineOfJsonPath(text, kDocumentCodePageKey), kDocumentCodePageKey,
                 "code page " + std::to_string(codePage) + " is not known");
    return false;
}

// Keys of a document that are none of the known ones, each a mistake.
void UnknownKeys(const std::string& file, const std::string& text, const Json& document,
                 const std::vector<const char*>& known, Mistakes& mistakes) {
    std::string names;
    for (const char* key : known)
        names += std::string(names.empty() ? "" : ", ") + "\"" + key + "\"";
    for (const auto& item : document.items())
        if (std::none_of(known.begin(), known.end(),
                         [&](const char* k) { return item.key() == k; }))
            mistakes.Add(file, LineOfJsonPath(text, item.key()), item.key(),
                         "no such key here (" + names + ")");
}

// The units of a unit document: "fields" for one, "units" for several.
std::vector<CabinetSelfDefParamUnit> DocumentUnits(const std::string& file, const std::string& text,
                                                   const Json& document, int codePage,
                                                   Mistakes& mistakes) {
    std::vector<CabinetSelfDefParamUnit> units;
    if (!document.is_object()) {
        mistakes.Add(file, 1, "", "expected an object with \"class\", \"codePage\" and \"fields\"");
        return units;
    }
    UnknownKeys(file, text, document,
                {kDocumentClassKey, kDocumentCodePageKey, kDocumentFieldsKey, kUnitsKey}, mistakes);
    const auto className = document.find(kDocumentClassKey);
    if (className == document.end())
        mistakes.Add(file, 1, kDocumentClassKey,
                     std::string("missing; a unit file names its class, \"") + kUnitClass + "\"");
    else if (!className->is_string() || className->get<std::string>() != kUnitClass)
        mistakes.Add(file, LineOfJsonPath(text, kDocumentClassKey), kDocumentClassKey,
                     std::string("expected \"") + kUnitClass + "\"");
    const auto page = document.find(kDocumentCodePageKey);
    int named = codePage;
    if (page != document.end() && DocumentCodePage(file, text, *page, named, mistakes) &&
        named != codePage)
        mistakes.Add(file, LineOfJsonPath(text, kDocumentCodePageKey), kDocumentCodePageKey,
                     "the texts are in code page " + std::to_string(named) + ", the library's in " +
                         std::to_string(codePage));
    const auto fields = document.find(kDocumentFieldsKey);
    const auto list = document.find(kUnitsKey);
    if ((fields == document.end()) == (list == document.end())) {
        mistakes.Add(file, 1, "",
                     "expected either \"fields\" (one unit) or \"units\" (a list of them)");
        return units;
    }
    if (fields != document.end()) {
        units.emplace_back();
        ReadFields(file, text, *fields, kDocumentFieldsKey, units.back(), codePage, mistakes);
        return units;
    }
    if (!list->is_array() || list->empty()) {
        mistakes.Add(file, LineOfJsonPath(text, kUnitsKey), kUnitsKey, "expected a list of units");
        return units;
    }
    units.resize(list->size());
    for (size_t i = 0; i < units.size(); ++i)
        ReadFields(file, text, (*list)[i], json_fields::ElementPath(kUnitsKey, i), units[i],
                   codePage, mistakes);
    return units;
}

// The units of a unit file read straight from its text, when it holds them as a
// file without mistakes does; false, and nothing read, for any other text.
bool QuickDocumentUnits(const std::string& text, int codePage,
                        std::vector<CabinetSelfDefParamUnit>& units) {
    using GiveUp = JsonTextReader::GiveUp;
    const JsonForms forms{codePage};
    JsonTextReader in(text, forms);
    std::vector<CabinetSelfDefParamUnit> read;
    try {
        const unsigned kClass = 1, kCodePage = 2, kFields = 4, kUnits = 8;
        unsigned given = 0;
        in.Object([&](std::string_view key) {
            const unsigned k = key == kDocumentClassKey      ? kClass
                               : key == kDocumentCodePageKey ? kCodePage
                               : key == kDocumentFieldsKey   ? kFields
                               : key == kUnitsKey            ? kUnits
                                                             : 0;
            if (!k || (given & k)) throw GiveUp{};
            given |= k;
            if (k == kClass && in.String() != kUnitClass) throw GiveUp{};
            if (k == kCodePage && (in.Int() != codePage || !IsKnownCodePage(codePage)))
                throw GiveUp{};
            if (k == kFields) FieldsFromJsonText(in, read.emplace_back());
            if (k == kUnits) {
                in.Array([&](size_t) { FieldsFromJsonText(in, read.emplace_back()); });
                if (read.empty()) throw GiveUp{};
            }
        });
        in.ExpectEnd();
        if (!(given & kClass) || !(given & kFields) == !(given & kUnits)) throw GiveUp{};
    } catch (const GiveUp&) {
        return false;
    }
    units = std::move(read);
    return true;
}

// The units of a unit file's text: read straight from it when that can be, else
// through its JSON tree, which names every mistake.
std::vector<CabinetSelfDefParamUnit> UnitsOfText(const std::string& file, const std::string& text,
                                                 int codePage, Mistakes& mistakes) {
    std::vector<CabinetSelfDefParamUnit> units;
    if (QuickDocumentUnits(text, codePage, units)) return units;
    Json document;
    if (ParseJson(file, text, document, mistakes))
        units = DocumentUnits(file, text, document, codePage, mistakes);
    return units;
}

// The path within its file of a unit's field: where a mistake of the unit points.
std::string UnitFieldPath(size_t unitsInFile, size_t index, const char* field) {
    return json_fields::FieldPath(unitsInFile == 1 ? std::string(kDocumentFieldsKey)
                                                   : json_fields::ElementPath(kUnitsKey, index),
                                  field);
}

// library.json read and checked; its text is kept for the lines of later mistakes.
FolderIndex ReadIndex(const std::string& folder, std::string& text, Mistakes& mistakes) {
    const std::string file = kLibraryFolderIndex, path = folder + "/" + file;
    const Entry entry = EntryAt(path);
    if (entry == Entry::kMissing)
        throw Failure(folder + ": no " + file + " (a folder lib export wrote holds one)");
    FolderIndex index;
    if (entry != Entry::kFile) {
        mistakes.Add(file, 1, "", "no plain file (a symbolic link?)");
        return index;
    }
    if (!ReadWholeFile(path, text)) throw Failure("cannot read " + path);
    Json document;
    if (!ParseJson(file, text, document, mistakes)) return index;
    if (!document.is_object()) {
        mistakes.Add(file, 1, "", "expected an object");
        return index;
    }
    UnknownKeys(
        file, text, document,
        {kDocumentLibraryKey, kVersionKey, kDocumentCodePageKey, kDocumentFieldsKey, kUnitsKey},
        mistakes);
    auto line = [&text](const std::string& at) { return LineOfJsonPath(text, at); };
    const auto library = document.find(kDocumentLibraryKey);
    if (library == document.end() || !library->is_string() ||
        library->get<std::string>() != CabinetSelfDefParamUnitLib::kFileName)
        mistakes.Add(file, line(kDocumentLibraryKey), kDocumentLibraryKey,
                     std::string("expected \"") + CabinetSelfDefParamUnitLib::kFileName + "\"");
    const auto version = document.find(kVersionKey);
    if (version == document.end() || *version != kLibraryFolderVersion)
        mistakes.Add(file, line(kVersionKey), kVersionKey,
                     "expected " + std::to_string(kLibraryFolderVersion) +
                         " (the layout of the folder that this tool reads)");
    const auto page = document.find(kDocumentCodePageKey);
    if (page == document.end())
        mistakes.Add(file, 1, kDocumentCodePageKey,
                     "missing: the code page of the library's texts");
    else if (DocumentCodePage(file, text, *page, index.codePage, mistakes))
        SetActiveCodePage(index.codePage);  // names are matched in it
    const auto fields = document.find(kDocumentFieldsKey);
    if (fields != document.end()) {
        if (fields->is_object() && fields->contains(kUnitsField)) {
            const std::string at = json_fields::FieldPath(kDocumentFieldsKey, kUnitsField);
            mistakes.Add(file, line(at), at,
                         "the units are files of their own, listed in \"units\"");
        } else {
            ReadFields(file, text, *fields, kDocumentFieldsKey, index.library, index.codePage,
                       mistakes);
        }
    }
    const auto units = document.find(kUnitsKey);
    if (units == document.end() || !units->is_array()) {
        mistakes.Add(file, line(kUnitsKey), kUnitsKey,
                     "expected the list of the unit files, one per unit");
        return index;
    }
    for (size_t i = 0; i < units->size(); ++i) {
        const Json& unit = (*units)[i];
        if (unit.is_string() && IsUnitFilePath(unit.get<std::string>())) {
            index.fileOfUnit.push_back(unit.get<std::string>());
            continue;
        }
        const std::string at = json_fields::ElementPath(kUnitsKey, i);
        mistakes.Add(file, line(at), at, "expected the path of a unit file, \"FOLDER/NAME.json\"");
    }
    return index;
}

// The unit files that lie in the folder, "FOLDER/NAME.json"; links where unit
// files or folders would lie are mistakes.
std::set<std::string> UnitFilesIn(const std::string& folder, Mistakes& mistakes) {
    std::set<std::string> files;
    for (const FolderEntry& named : EntriesIn(folder)) {
        const std::string path = folder + "/" + named.name;
        if (named.entry == Entry::kOther && IsFolder(path))
            mistakes.Add(named.name, 1, "",
                         "a symbolic link to a folder: unit folders are folders of their own");
        if (named.entry != Entry::kFolder) continue;
        for (const FolderEntry& file : EntriesIn(path)) {
            if (!EndsWith(file.name, kJson)) continue;
            const std::string unit = named.name + "/" + file.name;
            if (file.entry == Entry::kFile)
                files.insert(files.end(), unit);
            else
                mistakes.Add(unit, 1, "", "no plain file (a symbolic link?)");
        }
    }
    return files;
}

// A unit file: the units of its name as record documents, their fields that are
// those of a new unit left out (a reader starts from a new unit).
std::string UnitFileText(const CabinetSelfDefParamUnitLib& library, const UnitFile& file,
                         const JsonForms& forms) {
    const CabinetSelfDefParamUnit& fresh = json_lines::Fresh<CabinetSelfDefParamUnit>();
    std::string text = "{\n  \"";
    text += kDocumentClassKey;
    text += "\": \"";
    text += kUnitClass;
    text += "\",\n  \"";
    text += kDocumentCodePageKey;
    text += "\": " + std::to_string(forms.codePage) + ",\n  \"";
    if (file.units.size() == 1) {
        text += kDocumentFieldsKey;
        text += "\": ";
        AppendFieldsAsJsonLines(library.m_arrParamUnit[file.units[0]], fresh, forms, 2,
                                std::strlen(kDocumentFieldsKey) + 6, text);
    } else {
        text += kUnitsKey;
        text += "\": [\n";
        for (size_t i = 0; i < file.units.size(); ++i) {
            text += i ? ",\n    " : "    ";
            AppendFieldsAsJsonLines(library.m_arrParamUnit[file.units[i]], fresh, forms, 4, 4,
                                    text);
        }
        text += "\n  ]";
    }
    return text + "\n}\n";
}

}  // namespace

FolderLayout LayoutOf(const CabinetSelfDefParamUnitLib& library, int codePage) {
    FolderLayout layout;
    std::unordered_map<std::string, size_t> fileOfName;           // names folded
    std::unordered_map<std::string, std::string> folderOfFolder;  // folded to its file name
    auto longest = [](const std::string& fileName, const CabinetSelfDefParamUnit& unit) {
        if (fileName.size() <= kLongestFileName) return;
        throw Failure("unit '" + ForPeople(unit.m_strName) + "' (folder '" +
                      ForPeople(unit.m_strFolder) + "'): its file name would be " +
                      std::to_string(fileName.size()) + " bytes long; a file system takes " +
                      std::to_string(kLongestFileName));
    };
    for (size_t i = 0; i < library.m_arrParamUnit.size(); ++i) {
        const CabinetSelfDefParamUnit& unit = library.m_arrParamUnit[i];
        const auto [named, isNew] =
            fileOfName.emplace(MakeUpperMultibyte(unit.m_strName), layout.files.size());
        layout.fileOfUnit.push_back(named->second);
        if (!isNew) {
            layout.files[named->second].units.push_back(i);
            continue;
        }
        auto [folder, isNewFolder] =
            folderOfFolder.emplace(MakeUpperMultibyte(unit.m_strFolder), "");
        if (isNewFolder) {
            folder->second = FileNameOf(unit.m_strFolder, codePage);
            // A folder of that name would stand where the folder's own file does.
            if (EqualNoCase(folder->second, kLibraryFolderIndex)) {
                char escaped[4];
                std::snprintf(escaped, sizeof escaped, "%%%02X",
                              static_cast<unsigned char>(folder->second[0]));
                folder->second = escaped + folder->second.substr(1);
            }
            longest(folder->second, unit);
        }
        const std::string fileName = FileNameOf(unit.m_strName, codePage) + kJson;
        longest(fileName, unit);
        const std::string path = folder->second + "/" + fileName;
        layout.files.push_back({path, {i}});
    }
    return layout;
}

std::vector<std::string> CaseBlindCollisions(const FolderLayout& layout) {
    std::vector<std::string> warnings;
    std::map<std::string, std::string> folded;  // case-blind form to a path
    for (const UnitFile& file : layout.files) {
        const auto [same, alone] = folded.emplace(FoldedFileName(file.path), file.path);
        if (!alone)
            warnings.push_back(same->second + " and " + file.path +
                               " differ in letter case alone: a file system that ignores case "
                               "keeps one of them");
    }
    return warnings;
}

std::vector<FolderText> LibraryFolderTexts(CabinetSelfDefParamUnitLib& library, int codePage,
                                           std::vector<std::string>& warnings) {
    const FolderLayout layout = LayoutOf(library, codePage);
    const std::vector<std::string> collisions = CaseBlindCollisions(layout);
    warnings.insert(warnings.end(), collisions.begin(), collisions.end());
    const JsonForms forms{codePage};
    std::vector<FolderText> texts(layout.files.size());
    texts.reserve(layout.files.size() + 1);
    ForEachItem(layout.files.size(), [&](size_t i) {
        texts[i] = {layout.files[i].path, UnitFileText(library, layout.files[i], forms)};
    });
    // The library's own fields, its units aside.
    std::vector<CabinetSelfDefParamUnit> units;
    units.swap(library.m_arrParamUnit);
    Json fields = FieldsToJson(library, forms);
    units.swap(library.m_arrParamUnit);
    fields.erase(kUnitsField);
    Json index;
    index[kDocumentLibraryKey] = CabinetSelfDefParamUnitLib::kFileName;
    index[kVersionKey] = kLibraryFolderVersion;
    index[kDocumentCodePageKey] = codePage;
    index[kDocumentFieldsKey] = std::move(fields);
    Json& order = index[kUnitsKey] = Json::array();
    for (size_t file : layout.fileOfUnit) order.push_back(layout.files[file].path);
    texts.push_back({kLibraryFolderIndex, JsonLinesText(index)});
    return texts;
}

FolderWritten WriteLibraryFolder(const std::string& folder, const std::vector<FolderText>& texts) {
    if (EntryAt(folder) == Entry::kMissing && mkdir(folder.c_str(), 0777) != 0)
        throw Failure("cannot make the folder " + folder + ": " + std::strerror(errno));
    if (!IsFolder(folder)) throw Failure(folder + " is no folder");
    const std::string index = folder + "/" + kLibraryFolderIndex;
    const bool exported = EntryAt(index) == Entry::kFile;
    if (!exported && !EntriesIn(folder).empty())
        throw Failure(folder + " holds files but no " + kLibraryFolderIndex +
                      ": lib export writes into an empty folder or one it wrote before");
    // The unit files the former export listed: those gone now are removed.
    std::set<std::string> former;
    std::string text;
    if (exported && ReadWholeFile(index, text)) {
        const Json document = Json::parse(text, nullptr, false);
        if (document.is_object() && document.contains(kUnitsKey) && document[kUnitsKey].is_array())
            for (const Json& unit : document[kUnitsKey])
                if (unit.is_string() && IsUnitFilePath(unit.get<std::string>()))
                    former.insert(unit.get<std::string>());
    }
    std::set<std::string> folders, written;
    for (const FolderText& file : texts) {
        const size_t slash = file.path.find('/');
        if (slash != std::string::npos) folders.insert(file.path.substr(0, slash));
        written.insert(file.path);
    }
    for (const std::string& name : folders) {
        const std::string path = folder + "/" + name;
        const Entry entry = EntryAt(path);
        if (entry != Entry::kMissing && entry != Entry::kFolder)
            throw Failure(path + " is no folder of its own (a file or a symbolic link)");
    }
    // The folders first; then the unit files, by a few threads at once (a failure is
    // that of the first file in order that fails); the files of the folder itself,
    // library.json among them, last, so that it lists no file not written yet.
    std::vector<size_t> unitFiles, ownFiles;
    std::set<std::string> made;
    for (size_t i = 0; i < texts.size(); ++i) {
        const size_t slash = texts[i].path.find('/');
        (slash == std::string::npos ? ownFiles : unitFiles).push_back(i);
        if (slash == std::string::npos || !made.insert(texts[i].path.substr(0, slash)).second)
            continue;
        const std::string path = folder + "/" + texts[i].path.substr(0, slash);
        if (EntryAt(path) == Entry::kMissing && mkdir(path.c_str(), 0777) != 0)
            throw Failure("cannot make the folder " + path + ": " + std::strerror(errno));
    }
    std::vector<char> unchanged(texts.size(), 0);
    const auto write = [&](size_t i) {
        const FolderText& file = texts[i];
        const std::string path = folder + "/" + file.path;
        const Entry entry = EntryAt(path);
        std::string held;
        if (entry == Entry::kFile && ReadWholeFile(path, held) && held == file.text) {
            unchanged[i] = 1;
            return;
        }
        std::string message;
        if (!(entry == Entry::kMissing ? WriteNewFile(path, file.text, message)
                                       : WriteRenamingFile(path, file.text, message)))
            throw Failure(path + ": " + message);
    };
    ForEachItem(unitFiles.size(), [&](size_t k) { write(unitFiles[k]); });
    for (size_t i : ownFiles) write(i);
    FolderWritten result;
    result.unchanged = static_cast<size_t>(std::count(unchanged.begin(), unchanged.end(), 1));
    result.written = texts.size() - result.unchanged;
    for (const std::string& gone : former) {
        if (written.count(gone)) continue;
        const std::string path = folder + "/" + gone;
        if (EntryAt(path) == Entry::kFile && unlink(path.c_str()) == 0) ++result.removed;
        rmdir(path.substr(0, path.rfind('/')).c_str());  // only when emptied
    }
    return result;
}

FolderIndex ReadFolderIndex(const std::string& folder) {
    Mistakes mistakes;
    std::string text;
    FolderIndex index = ReadIndex(folder, text, mistakes);
    if (mistakes.Any()) mistakes.Raise(folder);
    return index;
}

std::vector<CabinetSelfDefParamUnit> ReadUnitFile(const std::string& folder,
                                                  const std::string& path, int codePage) {
    Mistakes mistakes;
    std::string text;
    std::vector<CabinetSelfDefParamUnit> units;
    if (EntryAt(folder + "/" + path) != Entry::kFile) {
        mistakes.Add(path, 1, "", "no plain file in the folder");
    } else if (!ReadWholeFile(folder + "/" + path, text)) {
        throw Failure("cannot read " + folder + "/" + path);
    } else {
        units = UnitsOfText(path, text, codePage, mistakes);
    }
    if (mistakes.Any()) mistakes.Raise(folder);
    return units;
}

LibraryFolder ReadLibraryFolder(const std::string& folder) {
    Mistakes mistakes;
    std::string indexText;
    FolderIndex index = ReadIndex(folder, indexText, mistakes);
    const std::set<std::string> present = UnitFilesIn(folder, mistakes);
    // Each listed file once, with how often it is listed and where first; those that
    // are there read and checked by a few threads at once, each with mistakes of its
    // own, which then come in the order of the files.
    struct Listed {
        size_t count = 0, first = 0;
        bool present = false, unreadable = false;
        std::string text;
        std::vector<CabinetSelfDefParamUnit> units;
        Mistakes mistakes;
        size_t taken = 0;  // units put into the library
    };
    std::map<std::string, Listed> listed;
    std::vector<Listed*> listingOfUnit;
    for (size_t i = 0; i < index.fileOfUnit.size(); ++i) {
        auto [entry, isNew] = listed.try_emplace(index.fileOfUnit[i]);
        if (isNew) entry->second.first = i;
        ++entry->second.count;
        listingOfUnit.push_back(&entry->second);
    }
    std::vector<std::pair<const std::string, Listed>*> reads;
    for (auto& listing : listed) {
        listing.second.present = present.count(listing.first) != 0;
        if (listing.second.present) reads.push_back(&listing);
    }
    ForEachItem(reads.size(), [&](size_t i) {
        const std::string& path = reads[i]->first;
        Listed& file = reads[i]->second;
        file.unreadable = !ReadWholeFile(folder + "/" + path, file.text);
        if (!file.unreadable)
            file.units = UnitsOfText(path, file.text, index.codePage, file.mistakes);
    });
    bool whole = true;  // every listed file holds its units: the library can be put together
    for (const auto& [path, file] : listed) {
        const std::string at = json_fields::ElementPath(kUnitsKey, file.first);
        if (!file.present) {
            whole = false;
            mistakes.Add(kLibraryFolderIndex, LineOfJsonPath(indexText, at), at,
                         "no file " + path + " in the folder");
            continue;
        }
        if (file.unreadable) throw Failure("cannot read " + folder + "/" + path);
        mistakes.Add(file.mistakes);
        const bool holds = file.units.size() == file.count;
        whole = whole && holds;
        if (!file.units.empty() && !holds)
            mistakes.Add(kLibraryFolderIndex, LineOfJsonPath(indexText, at), at,
                         "lists " + path + " " + Counted(file.count, "time") + ", and it holds " +
                             Counted(file.units.size(), "unit"));
    }
    for (const std::string& path : present)
        if (!listed.count(path))
            mistakes.Add(
                path, 1, "",
                std::string("not listed in ") + kLibraryFolderIndex +
                    " (list it in \"units\" where the unit stands in the library's order)");
    if (!whole) mistakes.Raise(folder);

    LibraryFolder read;
    read.codePage = index.codePage;
    read.library.m_arrText = index.library.m_arrText;
    std::vector<size_t> placeInFile;
    read.library.m_arrParamUnit.reserve(index.fileOfUnit.size());
    for (Listed* file : listingOfUnit) {
        placeInFile.push_back(file->taken++);
        read.library.m_arrParamUnit.push_back(std::move(file->units[placeInFile.back()]));
    }
    // Each unit lies where export puts it, so that export gives this folder back.
    const FolderLayout layout = LayoutOf(read.library, read.codePage);
    for (size_t i = 0; i < index.fileOfUnit.size(); ++i) {
        const std::string& file = index.fileOfUnit[i];
        const std::string& belongs = layout.files[layout.fileOfUnit[i]].path;
        if (file == belongs) continue;
        const CabinetSelfDefParamUnit& unit = read.library.m_arrParamUnit[i];
        const std::string at = UnitFieldPath(listingOfUnit[i]->count, placeInFile[i], "m_strName");
        mistakes.Add(file, LineOfJsonPath(listingOfUnit[i]->text, at), at,
                     "the unit '" + ForPeople(unit.m_strName) + "' of folder '" +
                         ForPeople(unit.m_strFolder) + "' belongs in " + belongs +
                         " (a unit's file follows its name and folder; names that differ in "
                         "letter case alone share one file)");
    }
    if (mistakes.Any()) mistakes.Raise(folder);
    read.fileOfUnit = std::move(index.fileOfUnit);
    return read;
}

bool IsLibraryFolder(const std::string& folder) {
    return IsFolder(folder) && EntryAt(folder + "/" + kLibraryFolderIndex) != Entry::kMissing;
}

CabinetSelfDefParamUnit ReadUnitDocument(const std::string& file, int codePage) {
    std::string text;
    if (!ReadWholeFile(file, text)) throw Failure("cannot read " + file);
    Mistakes mistakes;
    const std::vector<CabinetSelfDefParamUnit> units = UnitsOfText(file, text, codePage, mistakes);
    if (!mistakes.Any() && units.size() != 1)
        mistakes.Add(file, LineOfJsonPath(text, kUnitsKey), kUnitsKey,
                     "holds " + Counted(units.size(), "unit") + "; give a file of one");
    if (mistakes.Any()) mistakes.Raise(file);
    return units[0];
}
