// Test support: a fresh folder under /tmp, removed with the files it holds.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

struct TempFolder {
    std::string path;
    TempFolder() {
        char name[] = "/tmp/selfparam-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempFolder() {
        chmod(path.c_str(), 0700);
        for (const std::string& name : Names()) {
            chmod((path + "/" + name).c_str(), 0600);
            unlink((path + "/" + name).c_str());
        }
        rmdir(path.c_str());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return path + "/" + name; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        if (DIR* dir = opendir(path.c_str())) {
            while (dirent* entry = readdir(dir))
                if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..") names.push_back(entry->d_name);
            closedir(dir);
        }
        return names;
    }
};
