// A zip archive made in memory (through libzip), for answers that carry a folder
// of files at once (the DXF files of a job).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The archive of the files, each a path inside it ("Oak/18/P1.dxf") and its bytes,
// deflated; a std::runtime_error when libzip fails.
std::vector<uint8_t> ZipFiles(const std::vector<std::pair<std::string, std::string>>& files);
