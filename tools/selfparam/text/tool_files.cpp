#include "text/tool_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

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

bool WriteRenamingFile(const std::string& path, const std::string& bytes, std::string& message) {
    std::string temporary = path + ".selfparam-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        message = std::string("cannot make a file beside it: ") + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // mkstemp makes the file for its owner alone; a written file is as any other.
    const mode_t mask = umask(0);
    umask(mask);
    int error = done == bytes.size() ? 0 : (errno ? errno : EIO);
    if (!error && fchmod(fd, 0666 & ~mask) != 0) error = errno;
    if (close(fd) != 0 && !error) error = errno;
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

bool SyncFileSystem(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = syncfs(fd) == 0;
    close(fd);
    return synced;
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
