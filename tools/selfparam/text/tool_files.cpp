#include "text/tool_files.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "frame/platform/archive_error.h"
#include "frame/platform/files.h"
#include "text/tool_error.h"

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    bytes.clear();
    uint8_t buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    const bool ok = !std::ferror(file);  // a folder opens, but reading it fails
    std::fclose(file);
    return ok;
}

bool WriteReplacingFile(const std::string& path, const std::vector<uint8_t>& bytes,
                        std::string& message) {
    try {
        CReplacingFile file(path);
        file.Write(bytes.data(), bytes.size());
        file.Commit();
        return true;
    } catch (const CArchiveException& e) {
        message = e.what();
        return false;
    }
}

void PrintOut(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0) throw Failure("cannot write the standard output");
}

void WriteOut(const std::string& path, const std::string& text) {
    std::string message;
    if (!WriteReplacingFile(path, std::vector<uint8_t>(text.begin(), text.end()), message))
        throw Failure(path + ": " + message);
}

void WriteFilesInto(const std::string& folder,
                    const std::vector<std::pair<std::string, std::string>>& files) {
    namespace fs = std::filesystem;
    for (const auto& [name, text] : files) {
        const fs::path path = fs::path(folder) / name;
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        if (error) throw Failure(path.parent_path().string() + ": " + error.message());
        WriteOut(path.string(), text);
    }
}
