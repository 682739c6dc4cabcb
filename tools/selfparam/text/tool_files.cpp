#include "text/tool_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "frame/platform/archive_error.h"
#include "frame/platform/files.h"
#include "text/tool_error.h"

namespace {

std::string SystemError(int error) { return std::strerror(error); }

// Writes bytes from done on into fd; 0, or the error that stopped it.
int WriteAll(int fd, const std::string& bytes, size_t& done) {
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR)
            return errno;
        else if (n == 0)
            return EIO;
    }
    return 0;
}

// The same, and closes fd: 0, or the first error.
int WriteAllAndClose(int fd, const std::string& bytes) {
    size_t done = 0;
    int error = WriteAll(fd, bytes, done);
    if (close(fd) != 0 && !error) error = errno;
    return error;
}

std::string KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no file";
}

// Opens an input without waiting (a FIFO would wait for a writer) and checks what
// it is; -1 and the cause, or the descriptor.
int OpenInput(const std::string& path, std::string& problem, uint64_t& size) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        problem = SystemError(errno);
        return -1;
    }
    struct stat info;
    if (fstat(fd, &info) != 0) {
        problem = SystemError(errno);
    } else if (S_ISDIR(info.st_mode)) {
        problem = "it is a folder";
    } else if (!S_ISREG(info.st_mode)) {
        problem = "it is no regular file (" + KindOf(info.st_mode) + ")";
    } else if (static_cast<uint64_t>(info.st_size) > kInputFileLimit) {
        problem =
            std::string("it is larger than ") + kInputFileLimitText + ", the most the tool reads";
    } else {
        size = static_cast<uint64_t>(info.st_size);
        return fd;
    }
    close(fd);
    return -1;
}

template <class Bytes>
bool ReadInput(const std::string& path, Bytes& bytes, std::string& problem) {
    uint64_t size = 0;
    const int fd = OpenInput(path, problem, size);
    if (fd < 0) return false;
    bytes.clear();
    bytes.reserve(static_cast<size_t>(size));
    uint8_t buffer[65536];
    while (true) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) problem = SystemError(errno);
        if (n <= 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);  // uint8_t into char as well
        if (bytes.size() > kInputFileLimit) {           // it grew while read
            problem = std::string("it is larger than ") + kInputFileLimitText +
                      ", the most the tool reads";
            break;
        }
    }
    close(fd);
    return problem.empty();
}

// The file a path ends in, its symbolic links followed (a dangling one to the
// file it names); at most 40 of them, as the system follows.
std::string FollowLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info;
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::string target(static_cast<size_t>(info.st_size) + 256, '\0');
        const ssize_t n = readlink(path.c_str(), &target[0], target.size());
        if (n <= 0) return path;
        target.resize(static_cast<size_t>(n));
        if (target[0] != '/') {
            const size_t slash = path.rfind('/');
            target = (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + target;
        }
        path = target;
    }
    throw Failure(path + ": too many symbolic links");
}

// Into a device or FIFO, as `cat > path` writes: the bytes in order, no file made.
void WriteInto(const std::string& shown, const std::string& path, const char* data, size_t size) {
    const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) throw Failure(shown + ": cannot be written: " + SystemError(errno));
    size_t written = 0;
    while (written < size) {
        const ssize_t n = write(fd, data + written, size - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = errno;
            close(fd);
            throw Failure(shown + ": cannot be written: " + SystemError(error));
        }
        written += static_cast<size_t>(n);
    }
    if (close(fd) != 0) throw Failure(shown + ": cannot be written: " + SystemError(errno));
}

void WriteOutBytes(const std::string& path, const char* data, size_t size) {
    if (path == "-") {
        if (std::fwrite(data, 1, size, stdout) != size || std::fflush(stdout) != 0)
            throw Failure("cannot write the standard output: " + SystemError(errno));
        return;
    }
    const std::string target = FollowLinks(path);
    struct stat info;
    if (stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        if (S_ISDIR(info.st_mode)) throw Failure(path + ": is a folder");
        return WriteInto(path, target, data, size);
    }
    try {
        CReplacingFile file(target);
        file.Write(data, size);
        file.Commit();
    } catch (const CArchiveException& e) {
        throw Failure(path + ": " + e.what());
    }
}

}  // namespace

std::string InputFileProblem(const std::string& path) {
    std::string problem;
    uint64_t size = 0;
    const int fd = OpenInput(path, problem, size);
    if (fd >= 0) close(fd);
    return problem;
}

std::vector<uint8_t> ReadInputFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::string problem;
    if (!ReadInput(path, bytes, problem)) throw Failure("cannot read " + path + ": " + problem);
    return bytes;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
    std::string problem;
    return ReadInput(path, bytes, problem);
}

bool ReadWholeFile(const std::string& path, std::string& text) {
    std::string problem;
    return ReadInput(path, text, problem);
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

bool WriteRenamingFile(const std::string& path, const std::string& bytes, std::string& message) {
    // A name of this process's own beside path; the file gets the mode any new file gets.
    static std::atomic<unsigned long> made{0};
    const std::string temporary =
        path + ".selfparam-" + std::to_string(getpid()) + "-" + std::to_string(made++);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        message = std::string("cannot make a file beside it: ") + std::strerror(errno);
        return false;
    }
    const int error = WriteAllAndClose(fd, bytes);
    if (error) {
        message = std::string("cannot write it: ") + std::strerror(error);
        unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        message = std::string("cannot replace it: ") + std::strerror(errno);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool WriteNewFile(const std::string& path, const std::string& bytes, std::string& message) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = open(folder.c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
    if (fd < 0) return WriteRenamingFile(path, bytes, message);
    size_t done = 0;
    int error = WriteAll(fd, bytes, done);
    const std::string unnamed = "/proc/self/fd/" + std::to_string(fd);
    const bool named =
        !error && linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
    if (close(fd) != 0 && !error) error = errno;
    if (error) {
        if (named) unlink(path.c_str());  // the close says its bytes may not all be there
        message = std::string("cannot write it: ") + std::strerror(error);
        return false;
    }
    // Unnamed, the file goes with its descriptor.
    return named || WriteRenamingFile(path, bytes, message);
}

void PrintOut(const std::string& text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        throw Failure("cannot write the standard output: " + SystemError(errno));
}

void WriteOut(const std::string& path, const std::string& text) {
    WriteOutBytes(path, text.data(), text.size());
}

void WriteOut(const std::string& path, const std::vector<uint8_t>& bytes) {
    WriteOutBytes(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void FinishStandardOutput() {
    std::cout.flush();
    const bool lost = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
    if (lost) throw Failure("cannot write the standard output: " + SystemError(errno));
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
