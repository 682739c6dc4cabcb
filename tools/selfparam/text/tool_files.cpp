#include "text/tool_files.h"

#include <fcntl.h>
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
    // A name of this process's own beside path; the file gets the mode any new file gets.
    static unsigned long made = 0;
    const std::string temporary =
        path + ".selfparam-" + std::to_string(getpid()) + "-" + std::to_string(made++);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        message = std::string("cannot make a file beside it: ") + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    int error = 0;
    while (done < bytes.size() && !error) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR)
            error = errno;
        else if (n == 0)
            error = EIO;
    }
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

void PrintOut(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0) throw Failure("cannot write the standard output");
}

void WriteOut(const std::string& path, const std::string& text) {
    std::string message;
    if (!WriteReplacingFile(path, std::vector<uint8_t>(text.begin(), text.end()), message))
        throw Failure(path + ": " + message);
}
