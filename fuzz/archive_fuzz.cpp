// Fuzzes the archive loader of every registered class: the first byte picks the
// class (archive_classes.h), the rest is its archive. Whatever loads is stored;
// that store must load whole and store the same bytes again, a load through a
// small buffer (reads that span refills) must give what the plain load gives, and
// a library is also loaded from a file of its name, as its reader loads it.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "archive_classes.h"
#include "frame/library_file.h"
#include "frame/platform/archive.h"
#include "fuzz_check.h"
#include "support/bytes.h"
#include "support/message_recorder.h"
#include "records/record_forms.h"

namespace {

// The store of what the bytes load into, or nothing when loading raised the
// archive error.
std::optional<Bytes> LoadAndStore(const CRuntimeClass& cls, const uint8_t* data, size_t size,
                                  size_t bufferSize, uint64_t* remaining = nullptr) {
    std::unique_ptr<CObject> object(cls.CreateObject());
    try {
        CMemReader reader(data, size);
        CArchive ar(reader, CArchive::load, bufferSize);
        object->Serialize(ar);
        if (remaining) *remaining = ar.Remaining();
    } catch (const CArchiveException&) {
        return std::nullopt;
    }
    return StoreBytes(*object);
}

std::optional<Bytes> LoadLibraryFileAndStore(const CRuntimeClass& cls, const std::string& path) {
    std::unique_ptr<CObject> object(cls.CreateObject());
    try {
        if (!ReadLibraryFile(path, [&object](CArchive& ar) { object->Serialize(ar); })) return std::nullopt;
    } catch (const CArchiveException&) {
        return std::nullopt;
    }
    return StoreBytes(*object);
}

// A folder of this run for the library files, removed when the run ends.
const std::string& TemporaryFolder() {
    static char name[] = "/tmp/selfparam-fuzz-XXXXXX";  // outlives the handler below
    static const std::string folder = [] {
        if (!mkdtemp(name)) FuzzFail("no temporary folder");
        std::atexit([] { std::filesystem::remove_all(name); });
        return std::string(name);
    }();
    return folder;
}

// The library's file name when the class is a library kept in a file, else empty.
std::string LibraryFileName(const CRuntimeClass& cls) {
    const std::unique_ptr<CObject> object(cls.CreateObject());
    const CObject& record = *object;
    const RecordForm* form = FindRecordForm(typeid(record));
    return form ? form->fileName : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_fuzzInput = {data, size};
    if (size == 0) return 0;
    static const std::vector<std::string> fileNames = [] {
        std::vector<std::string> names;
        for (const CRuntimeClass* cls : FuzzedClasses()) names.push_back(LibraryFileName(*cls));
        return names;
    }();
    const size_t index = data[0] % FuzzedClasses().size();
    const CRuntimeClass& cls = *FuzzedClasses()[index];
    const std::string className = cls.m_lpszClassName;
    MessageRecorder messages;  // kept, not printed

    const std::optional<Bytes> stored = LoadAndStore(cls, data + 1, size - 1, 4096);
    const std::optional<Bytes> spanning = LoadAndStore(cls, data + 1, size - 1, 7);
    FuzzCheck(stored == spanning, className + ": a load through a 7-byte buffer differs");
    if (!fileNames[index].empty()) {
        const std::string path = TemporaryFolder() + "/" + fileNames[index];
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
        // (an empty file loads nothing, as empty bytes raise the archive error)
        const std::optional<Bytes> fromFile = LoadLibraryFileAndStore(cls, path);
        FuzzCheck(stored == fromFile, className + ": the library file loads otherwise than its bytes");
    }
    if (!stored) return 0;

    uint64_t left = 0;
    const std::optional<Bytes> again = LoadAndStore(cls, stored->data(), stored->size(), 4096, &left);
    FuzzCheck(again.has_value(), className + ": its own store does not load");
    FuzzCheck(left == 0, className + ": " + std::to_string(left) + " bytes of its own store are left unread");
    FuzzCheck(*again == *stored, className + ": a fresh load of its store stores other bytes");
    return 0;
}
