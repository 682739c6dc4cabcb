// Files as the tool's commands read and write them: an input read whole (a
// regular file of at most 1 GiB), and an output written as a user expects of
// "-o OUT": "-" is the standard output, a device or FIFO is written into as
// `cat > OUT` would, a symbolic link's target is replaced, and a file is replaced
// only when the new one is complete; the standard output itself.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The most an input file may hold.
constexpr uint64_t kInputFileLimit = uint64_t(1) << 30;
constexpr const char kInputFileLimitText[] = "1 GiB";

// What keeps path from being read as an input: "" when nothing does; else the
// cause ("it is a folder", "it is no regular file (a FIFO)", "it is larger than
// 1 GiB, the most the tool reads", "Permission denied").
std::string InputFileProblem(const std::string& path);
// The bytes of an input file; a Failure "cannot read FILE: CAUSE" when it is no
// regular file, is larger than kInputFileLimit or cannot be read.
std::vector<uint8_t> ReadInputFile(const std::string& path);
// The same as a flag: false when the file cannot be read as an input.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);
bool ReadWholeFile(const std::string& path, std::string& text);

// Writes the bytes to a temporary file beside path and renames it over path; on
// failure gives false and the message, and the old file stays as it was.
bool WriteReplacingFile(const std::string& path, const std::vector<uint8_t>& bytes,
                        std::string& message);

// The same for a batch of files: written to a temporary file beside path and
// renamed over it, without waiting for the disk after each (the batch is a copy
// that can be made again, as an exported library folder).
bool WriteRenamingFile(const std::string& path, const std::string& bytes, std::string& message);
// The same for a path where no file is yet: the file is made without a name in its
// folder and given the name once whole, which spares the rename that threads writing
// into one folder would wait on each other for; where that cannot be done (no such
// files on the file system, or the name taken meanwhile), as WriteRenamingFile.
bool WriteNewFile(const std::string& path, const std::string& bytes, std::string& message);

// Writes each file (a path relative to folder, and its bytes) under folder, making
// the folders it needs, each file replaced whole; a Failure naming the file or
// folder that cannot be written.
void WriteFilesInto(const std::string& folder,
                    const std::vector<std::pair<std::string, std::string>>& files);
// Writes text to standard output; a Failure when that fails.
void PrintOut(const std::string& text);
// Writes an output to OUT as -o OUT asks for (see above); a Failure naming OUT
// and the cause when it cannot be written, OUT as it was if it was a file.
void WriteOut(const std::string& path, const std::string& text);
void WriteOut(const std::string& path, const std::vector<uint8_t>& bytes);
// Exits the process's use of the standard output: flushes it, and a Failure when
// anything written to it was lost (a full disk, a closed pipe).
void FinishStandardOutput();
