// Callers on several threads asking for the process-wide unit library at once:
// one load of the file, one library for all of them.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include "library/global_param_unit_lib.h"
#include "support/unit_library.h"

namespace {

using Strings = std::vector<std::string>;
using Global = CGlobalCabinetSelfDefParamUnitLib;

// Counts the opens of the files of a folder, as the kernel reports them
// (inotify): what the library does to its file, not what it says it does.
class FileOpenCounter {
public:
    explicit FileOpenCounter(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
        EXPECT_GE(fd_, 0);
        EXPECT_GE(inotify_add_watch(fd_, folder.c_str(), IN_OPEN), 0);
    }
    ~FileOpenCounter() { close(fd_); }
    // The opens of name reported so far.
    int Opens(const std::string& name) {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->len && name == event->name) ++opens_;
                p += sizeof(inotify_event) + event->len;
            }
        }
        return opens_;
    }

private:
    int fd_;
    int opens_ = 0;
};

TEST_F(UnitLibraryTest, EightCallersAtOnceLoadTheFileOnceAndShareOneLibrary) {
    MakeLibraryFile({UnitNamed("A")});
    FileOpenCounter counter(folder.path);
    constexpr int kCallers = 8;
    const CabinetSelfDefParamUnitLib* seen[kCallers] = {};
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (auto& s : seen) {
        threads.emplace_back([&s, &ready] {
            ready.fetch_add(1);
            while (ready.load() < kCallers) std::this_thread::yield();  // all start together
            s = Global::GetGlobalPtr();
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(counter.Opens("SelfParamUnit.lib"), 1);
    ASSERT_NE(seen[0], nullptr);
    for (auto* s : seen) EXPECT_EQ(s, seen[0]);
    EXPECT_EQ(UnitNames(seen[0]->m_arrParamUnit), Strings{"A"});
    EXPECT_FALSE(Global::IsReading());
}

}  // namespace
