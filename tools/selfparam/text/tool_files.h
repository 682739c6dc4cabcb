// Files as the tool's commands read and write them: a whole file at once, and an
// output that replaces the old file only when it is complete; the standard output.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// False when the file cannot be read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);

// Writes the bytes to a temporary file beside path and renames it over path; on
// failure gives false and the message, and the old file stays as it was.
bool WriteReplacingFile(const std::string& path, const std::vector<uint8_t>& bytes,
                        std::string& message);

// Writes each file (a path relative to folder, and its bytes) under folder, making
// the folders it needs, each file replaced whole; a Failure naming the file or
// folder that cannot be written.
void WriteFilesInto(const std::string& folder,
                    const std::vector<std::pair<std::string, std::string>>& files);
// Writes text to standard output; a Failure when that fails.
void PrintOut(const std::string& text);
// Replaces the file at path with text (WriteReplacingFile); a Failure naming the
// file when that fails.
void WriteOut(const std::string& path, const std::string& text);
