#include "tool_files.h"

#include <fstream>
#include <iterator>

#include "frame/platform/archive_error.h"
#include "frame/platform/files.h"

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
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
