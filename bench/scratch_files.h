// Files the library benchmarks make: a scratch folder of their own under /tmp,
// and a whole file's bytes read at once (which also puts the file in the page cache).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

inline std::string MakeScratchFolder() {
    char pattern[] = "/tmp/selfparam-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "/tmp";
}

inline std::vector<char> ReadWholeFile(const std::string& path) {
    std::vector<char> bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fseek(f, 0, SEEK_END);
        bytes.resize(std::ftell(f));
        std::fseek(f, 0, SEEK_SET);
        if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
        std::fclose(f);
    }
    return bytes;
}

// One fread of a file's bytes into a buffer of its size: the limit a load is set against.
inline bool FreadWholeFile(const std::string& path, std::vector<char>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    const bool read = f && std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f) std::fclose(f);
    return read;
}
