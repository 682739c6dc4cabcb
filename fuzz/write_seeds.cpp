// Writes the fuzz seeds made from the project's own records: every archived
// record filled (tests/support/filled_records.h) and at its defaults, as archive
// bytes behind the byte that picks its class, and as its JSON document; and the
// demo's sources (examples/kitdat/**/*.json), packed as the demo packs them.
//   fuzz_seeds OUT_FOLDER KITDAT_FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <type_traits>

#include "archive_classes.h"
#include "records/record_document.h"
#include "support/bytes.h"
#include "support/filled_records.h"

namespace fs = std::filesystem;

namespace {

fs::path g_out;

void WriteSeed(const std::string& target, const std::string& name, const std::string& bytes) {
    fs::create_directories(g_out / target);
    std::ofstream(g_out / target / name, std::ios::binary) << bytes;
}

void WriteArchiveSeed(const std::string& className, const std::string& name, const Bytes& bytes) {
    const uint8_t classByte = ClassByte(className);
    if (classByte == 0xFF) return;  // not a registered class
    WriteSeed("archive", name, std::string(1, static_cast<char>(classByte)) + std::string(bytes.begin(), bytes.end()));
}

template <class Record>
void WriteRecordSeeds() {
    const RecordForm* form = FindRecordForm(typeid(Record));
    if (!form) return;
    Record filled;
    Fill(filled);
    const Bytes bytes = StoreBytes(filled);
    auto fresh = std::make_unique<Record>();
    WriteArchiveSeed(form->name, form->name + "-filled", bytes);
    WriteArchiveSeed(form->name, form->name + "-default", StoreBytes(*fresh));
    WriteSeed("pack_json", form->name + "-filled.json", DumpDocument(*form, bytes, 936).dump(2));
    if constexpr (std::is_same_v<Record, DoorStyleSelect>) WriteSeed("text", "door-style", filled.DoorStyle);
}

template <class... Records>
struct RecordSeeds {
    static void Write() { (WriteRecordSeeds<Records>(), ...); }
};

void WriteDemoSeeds(const fs::path& kitdat) {
    int n = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kitdat)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string name = "demo-" + std::to_string(++n);
        WriteSeed("pack_json", name + ".json", text);
        const Json document = Json::parse(text);
        const Bytes bytes = PackDocument(document);
        const RecordForm* form = document.contains("library")
                                     ? FindLibraryByFileName(document["library"].get<std::string>())
                                     : FindRecordClass(document["class"].get<std::string>());
        if (form) WriteArchiveSeed(form->name, name, bytes);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds OUT_FOLDER KITDAT_FOLDER\n");
        return 2;
    }
    g_out = argv[1];
    ArchivedRecordsIn<RecordSeeds>::Write();
    WriteDemoSeeds(argv[2]);
    return 0;
}
